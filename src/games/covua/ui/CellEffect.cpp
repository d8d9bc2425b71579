/*
 * A picture of a piece's size, centred on its square's highlight point; it takes no touches, so
 * that a tap on it is left to the table screen.
 */
#include "games/covua/ui/CellEffect.h"

#include "games/covua/ui/CoVuaGeometry.h"
#include "platform/ui/Image.h"

CellEffect::CellEffect(int32_t row, int32_t column, const CoVuaGeometry& geometry)
    : platform::ImageView(platform::Rect { 0, 0, static_cast<double>(geometry.CHESSSIZE()),
        static_cast<double>(geometry.CHESSSIZE()) })
    , m_X(row)
    , m_Y(column)
{
    setImage(platform::Image::namedOrStandIn("ov.png"));
    setContentMode(platform::ContentMode::ScaleToFill);
    setUserInteractionEnabled(false);
    setCenter(geometry.highlightCentre(row, column));
}
