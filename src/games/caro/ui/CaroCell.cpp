/*
 * Centres a stone's picture on its cell at a starting size: for a cell width of 28 the side is 66
 * points.
 */
#include "games/caro/ui/CaroCell.h"

#include "games/caro/ui/CaroUtils.h"
#include "platform/ui/ImageView.h"

const std::shared_ptr<platform::ImageView>& CaroCell::getImageInCellWithImage(
    const std::shared_ptr<platform::ImageView>& view) const
{
    const double side = 3.0 * realCellWidth() - 18;
    view->setFrame({ 0, 0, side, side });
    view->setCenter(CaroUtils::convertBoardPointToScreenPointWithX(m_x, m_y));
    return view;
}
