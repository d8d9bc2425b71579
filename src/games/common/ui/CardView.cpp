/*
 * Builds a card as a view with one picture, and raises or lowers it when toggled. Both
 * constructors end in build(), which sets frame, picture, tag and position. A toggle changes the
 * flag and starts the movement before the callback runs, so the table's callback already sees the
 * new selection.
 */
#include "games/common/ui/CardView.h"

#include "app/GameRegistry.h"
#include "app/Util.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <string>

namespace {

std::shared_ptr<const platform::Image> tienLenFace(int8_t cardID)
{
    return platform::Image::namedOrStandIn(std::to_string(games::CardId::pictureNumber(cardID)) + ".png");
}

} // namespace

CardView::CardView(int8_t cardID, bool withRankTable) : games::Card(cardID)
{
    build(tienLenFace(cardID), 1.0, withRankTable);
}

CardView::CardView(int8_t cardID, std::shared_ptr<const platform::Image> picture, double scale, bool withRankTable)
    : games::Card(cardID)
{
    build(std::move(picture), scale, withRankTable);
}

void CardView::build(std::shared_ptr<const platform::Image> picture, double scale, bool withRankTable)
{
    // The full size is used because the scale already carries Poker's half: 60 becomes 30 on a
    // phone, where starting from cardSize() would give 15.
    const platform::Size size = fullSize();
    const platform::Rect frame { 0, 0, size.width * scale, size.height * scale };
    setFrame(frame);
    m_picture = std::move(picture);
    // Without a picture the card still has its frame, id and place, but no image subview.
    if (m_picture) {
        auto face = std::make_shared<platform::ImageView>(frame);
        face->setImage(m_picture);
        addSubview(std::move(face));
    }
    setTag(cardID());
    if (withRankTable)
        m_cardMapping = games::CardId::cardMapping();
    // This follows setFrame(), whose origin of 0, 0 would otherwise undo the centring.
    setCenter(tableCentre());
}

platform::Size CardView::fullSize() { return Util::isPad() ? platform::Size { 120, 160 } : platform::Size { 60, 80 }; }

platform::Size CardView::cardSize()
{
    const platform::Size size = fullSize();
    if (GameRegistry::currentIsFamily(GameFamily::Poker))
        return { size.width * kPokerScale, size.height * kPokerScale };
    return size;
}

platform::Point CardView::tableCentre()
{
    return Util::isPad() ? platform::Point { 512, 369 } : platform::Point { 240, 145 };
}

void CardView::moveForToggle()
{
    const bool raise = !isSelected();
    setIsSelected(raise);
    platform::View::beginAnimations("selectedCard");
    platform::View::setAnimationDuration(kToggleSeconds);
    platform::Point c = center();
    // Y grows downwards, so raising subtracts: a card at y 145 goes to 130, and the next toggle
    // brings it back to 145.
    c.y += raise ? -kRaise : kRaise;
    setCenter(c);
    platform::View::commitAnimations();
}

void CardView::setSelected()
{
    moveForToggle();
    didToggle();
}

void CardView::didToggle()
{
    if (m_onToggle)
        m_onToggle();
}
