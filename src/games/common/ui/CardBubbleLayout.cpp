#include "games/common/ui/CardBubbleLayout.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/ChatBubbles.h"
#include "games/common/ui/SeatRotation.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace {

constexpr int kBubbleLeftCap = 24;
constexpr int kBubbleTopCap = 15;
// The seats' bubble pictures, by the bottom corner their tail leaves from.
constexpr const char* kTailLeftBubble = "friend_chat.png";
constexpr const char* kTailRightBubble = "me_chat1.png";
// The widest text a seat's bubble shows, and how far the right seat's bubble
// stands from the right edge. On the phone the side seats' bubbles share one
// row, so they stand nearer the edges and stay narrow enough never to meet.
constexpr double kBubbleTextWidthPhone = 194;
constexpr double kBubbleTextWidthTablet = 360;
constexpr double kRightBubbleMarginPhone = 4;
// The system bubble stands alone in the middle of the table: its widest text
// takes most of the window, so that the table's own notices show whole.
constexpr double kSystemBubbleTextWidthPhone = 400;
constexpr double kSystemBubbleTextWidthTablet = 760;
constexpr double kRightBubbleMarginTablet = 55;
// A bubble's height: on the phone it fits the row under the user's hand.
constexpr double kBubbleHeightPhone = 32;
constexpr double kBubbleHeightTablet = 52;
// The system bubble on the phone fits between the cards played and the hand.
constexpr double kSystemBubbleHeightPhone = 24;
constexpr double kSystemBubbleFontPhone = 12;
// The bubbles' text: on the tablet in proportion to its seats' names.
constexpr double kBubbleFontPhone = 14;
constexpr double kBubbleFontTablet = 20;

} // namespace

void CardBubbleLayout::draw(int32_t bubble, const std::string& text)
{
    auto chat = m_table.bubble(bubble);
    if (!chat)
        return;
    const bool system = bubble == kSystemBubble;
    const char* picture = system ? "admin_chat.png" : (bubble == 1 ? kTailRightBubble : kTailLeftBubble);
    chat->setImage(platform::Image::namedOrStandIn(picture)->stretchable(kBubbleLeftCap, kBubbleTopCap));
    const bool pad = Util::isPad();
    const double fontSize = pad ? kBubbleFontTablet : (system ? kSystemBubbleFontPhone : kBubbleFontPhone);
    auto label = ChatBubbles::labelOf(*chat,
        { platform::Font::systemFont(fontSize),
            bubble == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center, true, false });
    label->setText(text);
    const double widest = system ? (pad ? kSystemBubbleTextWidthTablet : kSystemBubbleTextWidthPhone)
                                 : (pad ? kBubbleTextWidthTablet : kBubbleTextWidthPhone);
    const platform::Size size = platform::Font::boldSystemFont(fontSize).sizeOf(text, { widest, 10000 });
    const double w = std::min(widest, size.width + 8.0 * label->numOfEmos());
    const double height = pad ? kBubbleHeightTablet : (system ? kSystemBubbleHeightPhone : kBubbleHeightPhone);
    label->setFrame({ 20, 0, w + 40, height });
    platform::Rect frame = chat->frame();
    frame.size = { w + 40, height };
    const double screenWidth = pad ? 1024 : 480;
    if (bubble == 1)
        frame.origin.x = screenWidth - (w + 40 + (pad ? kRightBubbleMarginTablet : kRightBubbleMarginPhone));
    // A long line keeps its bubble inside the window.
    frame.origin.x = std::min(frame.origin.x, screenWidth - frame.size.width);
    if (system)
        frame.origin = { 0, 0 };
    chat->setFrame(frame);
    if (system) {
        chat->setCenter(pad ? platform::Point { 512, 384 } : platform::Point { 240, 140 });
        // The text keeps the bubble's rounded ends clear on both sides.
        label->setFrame({ 20, 0, w, height });
    } else if (bubble >= 1) {
        label->setCenter({ (w + 100) / 2, height / 2 });
    }
    m_home[static_cast<size_t>(bubble)] = chat->frame().origin;
    chat->setHidden(false);
    placeClearOfTable(bubble);
    if (bubble == 0 || system)
        m_table.view().bringSubviewToFront(*chat);
}

// What a bubble must not cover besides the cards: the seats' avatars, the
// text of their names, money and bets, the buttons, the turn bar and the other
// bubbles shown. The table picture, the clear information buttons over the
// names, the flying amounts and any popup over the whole table do not count.
CardBubbleLayout::Kinds CardBubbleLayout::kinds() const
{
    Kinds kinds;
    platform::View& view = m_table.view();
    const platform::Rect window = view.bounds();
    std::vector<std::shared_ptr<platform::View>> bubbles;
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = m_table.bubble(bubble))
            bubbles.push_back(std::move(chat));
    }
    const auto buttonBar = m_table.buttonBar();
    for (const auto& subview : view.subviews()) {
        if (std::find(bubbles.begin(), bubbles.end(), subview) != bubbles.end()) {
            kinds.bubbles.push_back(subview);
            continue;
        }
        if (subview->isHidden() || subview->alpha() <= 0)
            continue;
        if (std::dynamic_pointer_cast<CardView>(subview)) {
            kinds.cards.push_back(subview->frame());
            continue;
        }
        if (m_table.mayCover(subview))
            continue;
        const platform::Rect frame = subview->frame();
        if (frame.width() >= window.width() && frame.height() >= window.height())
            continue;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview)) {
            if (!label->text().empty())
                kinds.fixed.push_back(textExtent(*label));
            continue;
        }
        if (subview == buttonBar) {
            for (const auto& child : subview->subviews()) {
                if (!child->isHidden())
                    kinds.fixed.push_back(child->frame().offsetBy(frame.minX(), frame.minY()));
            }
            continue;
        }
        kinds.fixed.push_back(frame);
    }
    return kinds;
}

std::vector<platform::Rect> CardBubbleLayout::obstacles(int32_t bubble, const Kinds& kinds) const
{
    std::vector<platform::Rect> frames = kinds.fixed;
    const platform::Rect window = m_table.view().bounds();
    const auto own = m_table.bubble(bubble);
    for (const auto& other : kinds.bubbles) {
        if (other == own || other->isHidden() || other->alpha() <= 0 || m_table.mayCover(other))
            continue;
        const platform::Rect frame = other->frame();
        if (frame.width() < window.width() || frame.height() < window.height())
            frames.push_back(frame);
    }
    return frames;
}

platform::Rect CardBubbleLayout::textExtent(const platform::Label& label)
{
    const platform::Rect frame = label.frame();
    const double width = std::min(frame.width(), label.textSize().width);
    switch (label.textAlignment()) {
    case platform::TextAlignment::Center: return { frame.midX() - width / 2, frame.minY(), width, frame.height() };
    case platform::TextAlignment::Right: return { frame.maxX() - width, frame.minY(), width, frame.height() };
    default: return { frame.minX(), frame.minY(), width, frame.height() };
    }
}

// The seat's avatar with its mark (ready, owner) and the text of its name and money.
std::optional<platform::Rect> CardBubbleLayout::seatBlock(int32_t seat) const
{
    std::optional<platform::Rect> block;
    const auto add = [&block](const platform::Rect& rect) { block = block ? block->unionWith(rect) : rect; };
    const TableSeats::Seat widgets = m_table.seat(seat);
    if (widgets.avatar && !widgets.avatar->isHidden())
        add(widgets.avatar->frame());
    if (widgets.mark && !widgets.mark->isHidden() && widgets.mark->image())
        add(widgets.mark->frame());
    for (const auto& label : { widgets.name, widgets.money }) {
        if (label && !label->isHidden() && !label->text().empty())
            add(textExtent(*label));
    }
    return block;
}

void CardBubbleLayout::placeClearOfTable(int32_t bubble) { placeClearOfTable(bubble, kinds()); }

void CardBubbleLayout::placeClearOfTable(int32_t bubble, const Kinds& kinds)
{
    if (placeOnce(bubble, kinds))
        return;
    // Every spot is taken: the other bubbles move aside where they can, to a
    // free spot of their own, and this one looks again.
    for (int32_t other = 0; other < kBubbles; ++other) {
        if (other != bubble)
            placeOnce(other, kinds);
    }
    placeOnce(bubble, kinds);
}

void CardBubbleLayout::placeAllClearOfTable()
{
    const Kinds sorted = kinds();
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble)
        placeClearOfTable(bubble, sorted);
}

// A seat's bubble stands by the seat it speaks for, else beside the seat with
// the cards laid next to it, else where the layout puts it. A spot over another
// seat's avatar or name would make the line look as if that player said it:
// such spots are left out, and when every spot is, the bubble stays where the
// layout puts it by its own seat.
std::vector<platform::Point> CardBubbleLayout::seatOrigins(int32_t bubble, platform::Size size, double gap,
    const std::vector<platform::Rect>& cards, const std::optional<platform::Rect>& block) const
{
    std::vector<platform::Point> origins;
    const platform::Point home = m_home[static_cast<size_t>(bubble)];
    if (block) {
        origins = BubblePlacement::besideBlock(*block, size, gap);
        platform::Rect withCards = *block;
        for (const auto& card : cards) {
            if (card.intersects(block->insetBy(-3 * gap, -3 * gap)))
                withCards = withCards.unionWith(card);
        }
        if (withCards != *block) {
            const auto beside = BubblePlacement::besideBlock(withCards, size, gap);
            origins.insert(origins.end(), beside.begin(), beside.end());
        }
    }
    origins.push_back(home);
    std::vector<platform::Rect> others;
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (seat == bubble)
            continue;
        if (const auto otherBlock = seatBlock(seat))
            others.push_back(*otherBlock);
    }
    const platform::Rect window = m_table.view().bounds();
    std::erase_if(origins, [&](platform::Point origin) {
        const platform::Rect frame = BubblePlacement::insideWindow(origin, size, window);
        return std::any_of(others.begin(), others.end(), [&](const platform::Rect& other) { return frame.intersects(other); });
    });
    if (origins.empty())
        origins.push_back(home);
    return origins;
}

bool CardBubbleLayout::placeOnce(int32_t bubble, const Kinds& kinds)
{
    auto chat = m_table.bubble(bubble);
    if (!chat || chat->isHidden())
        return true;
    const platform::Size size = chat->frame().size;
    const platform::Point home = m_home[static_cast<size_t>(bubble)];
    std::vector<platform::Point> origins;
    // Clear of the gold frame round each avatar picture.
    const double gap = Util::isPad() ? 10 : 5;
    const auto& cards = kinds.cards;
    const auto block = bubble == kSystemBubble ? std::nullopt : seatBlock(bubble);
    if (bubble == kSystemBubble) {
        // The system bubble keeps to the middle of the table: at its place, just
        // under or over the cards played there, or a little above or below.
        origins.push_back(home);
        std::optional<platform::Rect> played;
        const platform::Rect window = m_table.view().bounds();
        for (const auto& card : cards) {
            if (card.midY() < window.midY() && card.maxX() > home.x && card.minX() < home.x + size.width)
                played = played ? played->unionWith(card) : card;
        }
        if (played) {
            origins.push_back({ home.x, played->maxY() + gap });
            origins.push_back({ home.x, played->minY() - gap - size.height });
        }
        for (int step = 1; step <= 4; ++step) {
            origins.push_back({ home.x, home.y - step * (size.height + gap) / 2 });
            origins.push_back({ home.x, home.y + step * (size.height + gap) / 2 });
        }
        // Else beside the middle, left or right, level with its place or a step off it.
        for (int step = 1; step <= 3; ++step) {
            for (const double rows : { 0.0, -0.5, 0.5, -1.0, 1.0 }) {
                const double dy = rows * (size.height + gap);
                origins.push_back({ home.x - step * size.width / 2, home.y + dy });
                origins.push_back({ home.x + step * size.width / 2, home.y + dy });
            }
        }
    } else {
        origins = seatOrigins(bubble, size, gap, cards, block);
    }
    const BubblePlacement::Obstacles obstacles { cards, this->obstacles(bubble, kinds) };
    const platform::Rect frame = BubblePlacement::choose(origins, size, m_table.view().bounds(), obstacles);
    chat->setFrame(frame);
    // The tail, at a bottom corner of the picture, points at the seat that
    // speaks: its avatar, else its name.
    const auto avatar = block ? m_table.seat(bubble).avatar : nullptr;
    const double seatX = avatar && !avatar->isHidden() ? avatar->frame().midX() : (block ? block->midX() : 0);
    if (block && frame.midX() != seatX) {
        const char* picture = frame.midX() < seatX ? kTailRightBubble : kTailLeftBubble;
        if (!chat->image() || chat->image()->name() != picture)
            chat->setImage(platform::Image::namedOrStandIn(picture)->stretchable(kBubbleLeftCap, kBubbleTopCap));
    }
    return !BubblePlacement::coversAny(frame, obstacles);
}
