/*
 * Draws a chess piece and animates it between two centres: its resting place on the square and a
 * raised one above it. setXY() and moveTo() set both centres together with the square, and
 * chance() then swings between them while the piece is selected. A square must therefore be set
 * before setSelected() is called. Touches are disabled on both the view and its picture.
 */
#include "games/covua/ui/PieceView.h"

#include "app/PlaySound.h"
#include "app/Util.h"
#include "games/covua/ui/CoVuaGeometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

// The code picks both picture and side: 21 and above sets m_isColor, so 25 loads "qc_25.png" with
// the flag true, and 15 leaves it false.
PieceView::PieceView(int8_t chessId, const CoVuaGeometry& geometry)
    : platform::View(platform::Rect { 0, 0, static_cast<double>(geometry.CHESSSIZE()),
        static_cast<double>(geometry.CHESSSIZE()) })
    , m_geometry(geometry)
    , m_chessId(chessId)
    , m_isColor(chessId >= 21)
{
    const double size = geometry.CHESSSIZE();
    m_picture = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, size, size });
    m_picture->setImage(platform::Image::namedOrStandIn(Util::format("qc_%d.png", { int32_t { chessId } })));
    m_picture->setContentMode(platform::ContentMode::ScaleToFill);
    m_picture->setUserInteractionEnabled(false);
    addSubview(m_picture);
    setBackgroundColor(platform::Color::clear());
    // Taps go through to the table, which turns them into squares.
    setUserInteractionEnabled(false);
    // A provisional position by device type, replaced by the first setXY() or moveTo().
    setCenter(Util::isPad() ? platform::Point { 512, 369 } : platform::Point { 240, 145 });
}

void PieceView::setXY(int32_t row, int32_t column)
{
    const platform::Point centre = m_geometry.pieceCentre(row, column);
    setCenter(centre);
    m_oldCenter = centre;
    // y grows downwards, so subtracting raise() lifts the piece.
    m_newCenter = { centre.x, centre.y - m_geometry.raise() };
    m_X = row;
    m_Y = column;
}

void PieceView::moveTo(int32_t row, int32_t column, platform::View* lastMoveMarker)
{
    const platform::Point centre = m_geometry.pieceCentre(row, column);
    platform::View::beginAnimations("selectedCard");
    platform::View::setAnimationDuration(kMoveSeconds);
    setCenter(centre);
    platform::View::commitAnimations();
    // Both bob centres follow the piece, or a later chance() would pull it back to the square it
    // left.
    m_oldCenter = centre;
    m_newCenter = { centre.x, centre.y - m_geometry.raise() };
    m_X = row;
    m_Y = column;
    if (lastMoveMarker) {
        lastMoveMarker->setCenter(centre);
        lastMoveMarker->setHidden(false);
    }
    PlaySound::playSoundMove();
}

void PieceView::setSelected()
{
    m_isSelected = true;
    // chance() flips this flag first, so the first step goes to the resting centre and the first
    // rise comes half a second later.
    m_isUp = true;
    // One bob at a time, however often the piece is picked up again.
    cancelPreviousPerformRequests("chance");
    chance();
    PlaySound::playSoundClick();
}

void PieceView::unSetSelected()
{
    m_isSelected = false;
    // With the flag cleared, this step returns the piece to its square and schedules nothing. A
    // step still pending from the bob does the same once more and ends there.
    chance();
}

void PieceView::chance()
{
    platform::View::beginAnimations("selectedCard");
    platform::View::setAnimationDuration(kBobSeconds);
    if (!m_isSelected) {
        setCenter(m_oldCenter);
        platform::View::commitAnimations();
        return;
    }
    m_isUp = !m_isUp;
    setCenter(m_isUp ? m_newCenter : m_oldCenter);
    platform::View::commitAnimations();
    // The interval exceeds the 0.45 s animation, so a step finishes before the next begins; a full
    // rise and fall takes two steps, one second.
    performAfterDelay("chance", kBobInterval, [this] { chance(); });
}
