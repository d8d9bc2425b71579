#include "games/common/ui/CardBubbleLayout.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/BubblePlacement.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/ChatBubbles.h"
#include "games/common/ui/SeatRotation.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kBubbleLeftCap = 24;
constexpr int kBubbleTopCap = 15;
// The seats' bubble pictures, by the bottom corner their tail leaves from.
constexpr const char* kTailLeftBubble = "friend_chat.png";
constexpr const char* kTailRightBubble = "me_chat1.png";
// A bubble level with its seat, beside it, points at it from its side.
constexpr const char* kSideTailLeftBubble = "side_chat_left.png";
constexpr const char* kSideTailRightBubble = "side_chat_right.png";
// A bubble below its seat points up at it from a top corner. Its body starts
// under the tail, so it stretches by a row between its rounded corners.
constexpr const char* kUpTailLeftBubble = "up_chat_left.png";
constexpr const char* kUpTailRightBubble = "up_chat_right.png";
constexpr int kUpBubbleTopCap = 24;
// The bubble pictures' height, and how far above their foot a side tail points.
constexpr double kBubblePictureHeight = 40;
constexpr double kSideTailAboveFoot = 15;
// The widest text a seat's bubble usually shows. On the phone the side seats'
// bubbles stand in one row from either edge: at 260 two full ones would
// overlap by more than a third of their width.
constexpr double kBubbleTextWidthPhone = 260;
constexpr double kBubbleTextWidthTablet = 260;
// The right seat's bubble grows leftward from this far off the right edge.
constexpr double kRightBubbleMargin = 15;
// The system bubble stands alone in the middle of the table: its widest text
// takes most of the window, so that the table's own notices show whole.
constexpr double kSystemBubbleTextWidthPhone = 400;
constexpr double kSystemBubbleTextWidthTablet = 760;
// Every bubble speaks in one font. On the tablet every bubble is one line of
// text high; on the phone a 40-point bubble finds no spot clear of the user's
// hand and the cards played mid-game, so the phone's are lower: the seats'
// fit the row under the hand, the system one between the cards played and the hand.
constexpr double kBubbleFont = 14;
constexpr double kBubbleHeightTablet = 40;
constexpr double kBubbleHeightPhone = 32;
constexpr double kSystemBubbleHeightPhone = 26;
// How much taller than its two lines a system bubble broken in two stands.
constexpr double kWrappedMargin = 14;
// How near a seat its cards lie, and how near a bubble stands to a seat or
// its cards to read as that seat's, in gaps.
constexpr double kCardsReach = 10;
constexpr double kTouchReach = 4;
// The last of the spots beside a seat that lie above it.
constexpr std::ptrdiff_t kSpotsAbove = 3;
// The table's rim, as thick as drawn and a little more.
constexpr double kRimTablet = 8;
constexpr double kRimPhone = 6;
// How far the text stands off the bubble's rounded ends.
constexpr double kBubblePadPhone = 20;
constexpr double kBubblePadTablet = 20;

bool pointsUp(std::string_view picture)
{
    return picture == kUpTailLeftBubble || picture == kUpTailRightBubble;
}

// A seat's bubble picture, stretched where its shape allows.
std::shared_ptr<const platform::Image> bubblePicture(const char* picture)
{
    return platform::Image::namedOrStandIn(picture)->stretchable(
        kBubbleLeftCap, pointsUp(picture) ? kUpBubbleTopCap : kBubbleTopCap);
}

// How far apart two rects stand (0 when they touch or overlap).
double distanceBetween(const platform::Rect& a, const platform::Rect& b)
{
    const double dx = std::max({ 0.0, a.minX() - b.maxX(), b.minX() - a.maxX() });
    const double dy = std::max({ 0.0, a.minY() - b.maxY(), b.minY() - a.maxY() });
    // Side by side or one above the other, as most are: the same figure without the root.
    if (dx == 0 || dy == 0)
        return dx + dy;
    return std::hypot(dx, dy);
}

// The first and last steps of a grid from `from` in `step`s whose cell of
// `length` may lie within `reach` of [low, high] and inside `to`.
std::pair<double, double> gridSpan(double from, double to, double length, double step, double low, double high, double reach)
{
    const double first = std::max(0.0, std::floor((low - reach - length - from) / step) - 1);
    const double last = std::min(std::floor((to - length - from) / step) + 1, std::ceil((high + reach - from) / step) + 1);
    return { first, last };
}

// Every spot of a grid over the window where a bubble of `size` lies within
// `reach` of `around`, nearest first, of those `wanted` takes. Only the part
// of the grid within reach is looked at, and only the spots taken are sorted.
std::vector<platform::Point> spotsNear(const platform::Rect& around, platform::Size size, const platform::Rect& window,
    double step, double reach, const std::function<bool(platform::Point)>& wanted)
{
    std::vector<std::pair<double, platform::Point>> found;
    const auto [firstRow, lastRow]
        = gridSpan(window.minY(), window.maxY(), size.height, step, around.minY(), around.maxY(), reach);
    const auto [firstColumn, lastColumn]
        = gridSpan(window.minX(), window.maxX(), size.width, step, around.minX(), around.maxX(), reach);
    for (double row = firstRow; row <= lastRow; ++row) {
        const double y = window.minY() + row * step;
        if (y + size.height > window.maxY())
            break;
        for (double column = firstColumn; column <= lastColumn; ++column) {
            const double x = window.minX() + column * step;
            if (x + size.width > window.maxX())
                break;
            const platform::Rect frame { x, y, size.width, size.height };
            const double distance = distanceBetween(frame, around);
            if (distance > reach || (wanted && !wanted(frame.origin)))
                continue;
            // Level spots first among equals: the tail then reads best.
            const double off = std::abs(frame.midX() - around.midX()) + std::abs(frame.midY() - around.midY());
            found.emplace_back(distance * 1000 + off / 100, platform::Point { x, y });
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<platform::Point> spots;
    spots.reserve(found.size());
    for (const auto& spot : found)
        spots.push_back(spot.second);
    return spots;
}

} // namespace

void CardBubbleLayout::draw(int32_t bubble, const std::string& text)
{
    auto chat = m_table.bubble(bubble);
    if (!chat)
        return;
    const bool system = bubble == kSystemBubble;
    const char* picture = system ? "admin_chat.png" : (bubble == 1 ? kTailRightBubble : kTailLeftBubble);
    chat->setImage(bubblePicture(picture));
    const bool pad = Util::isPad();
    auto label = ChatBubbles::labelOf(*chat,
        { platform::Font::systemFont(kBubbleFont),
            bubble == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center, true, false });
    label->setText(text);
    fit(bubble, styles().front());
    platform::Rect frame = chat->frame();
    const double screenWidth = pad ? 1024 : 480;
    if (bubble == 1)
        frame.origin.x = screenWidth - (frame.width() + kRightBubbleMargin);
    // A long line keeps its bubble inside the window.
    frame.origin.x = std::min(frame.origin.x, screenWidth - frame.size.width);
    chat->setFrame(frame);
    if (system)
        chat->setCenter(pad ? platform::Point { 512, 384 } : platform::Point { 240, 140 });
    m_home[static_cast<size_t>(bubble)] = chat->frame().origin;
    chat->setHidden(false);
    placeClearOfTable(bubble);
    if (bubble == 0 || system)
        m_table.view().bringSubviewToFront(*chat);
    // While a bubble shows, any change on the table looks whether what lies under the bubbles moved.
    m_table.view().setChangeHandler([this, alive = std::weak_ptr<bool>(m_alive)] {
        if (alive.lock())
            placeAgainIfTableChanged();
    });
}

std::vector<CardBubbleLayout::Style> CardBubbleLayout::styles()
{
    // Every bubble of the table speaks in one size: a tight spot takes the
    // text nearer the rounded ends, never a smaller font.
    if (Util::isPad())
        return { { kBubbleFont, kBubblePadTablet }, { kBubbleFont, 16 }, { kBubbleFont, 13 } };
    return { { kBubbleFont, kBubblePadPhone }, { kBubbleFont, 14 }, { kBubbleFont, 11 } };
}

void CardBubbleLayout::fit(int32_t bubble, Style style)
{
    auto chat = m_table.bubble(bubble);
    if (!chat || chat->subviews().empty())
        return;
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    if (!label)
        return;
    const bool system = bubble == kSystemBubble;
    const bool pad = Util::isPad();
    const double fontSize = style.font;
    const platform::Font font = platform::Font::systemFont(fontSize);
    label->setFont(font);
    // A seat's line longer than its bubble's usual widest takes a wider bubble,
    // up to the window: the bubble holds its whole line, inside the window.
    const double widest = system ? (pad ? kSystemBubbleTextWidthTablet : kSystemBubbleTextWidthPhone)
                                 : std::max(pad ? kBubbleTextWidthTablet : kBubbleTextWidthPhone,
                                       area().width() - 2 * (pad ? kBubblePadTablet : kBubblePadPhone)
                                           - 8.0 * label->numOfEmos());
    // Every size of a bubble speaks in one font: its line is measured once.
    Measured& measured = m_measured[static_cast<size_t>(bubble)];
    if (measured.text != label->text() || measured.font != fontSize || measured.widest != widest)
        measured = { label->text(), fontSize, widest, font.sizeOf(label->text(), { widest, 10000 }) };
    const platform::Size size = measured.size;
    const double height = pad ? kBubbleHeightTablet : (system ? kSystemBubbleHeightPhone : kBubbleHeightPhone);
    if (style.wrap > 0) {
        // Two lines, each from the label's top, the two standing in the middle of the bubble.
        const double textHeight = m_twoLines ? m_twoLines->height : label->wrappedHeight(style.wrap);
        const double twoLines = std::max(height, textHeight + kWrappedMargin);
        label->setNumberOfLines(0);
        label->setFrame({ style.pad, (twoLines - textHeight) / 2, style.wrap, textHeight });
        chat->setFrame({ chat->frame().origin, { style.wrap + 2 * style.pad, twoLines } });
        return;
    }
    label->setNumberOfLines(1);
    const double w = std::min(widest, std::ceil(size.width) + 8.0 * label->numOfEmos());
    // The text stands the same way off both rounded ends.
    label->setFrame({ style.pad, 0, w + style.pad, height });
    chat->setFrame({ chat->frame().origin, { w + 2 * style.pad, height } });
}

std::vector<CardBubbleLayout::Style> CardBubbleLayout::twoLineStyles(int32_t bubble)
{
    auto chat = m_table.bubble(bubble);
    if (bubble != kSystemBubble || !chat || chat->subviews().empty())
        return {};
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    if (!label)
        return {};
    // Measured once a text: the bubble is placed again each time the table changes under it.
    if (!m_twoLines || m_twoLines->text != label->text()) {
        m_twoLines = TwoLines { label->text(), 0, 0 };
        label->setFont(platform::Font::systemFont(kBubbleFont));
        const double line = label->wrappedHeight(area().width());
        const double whole = std::ceil(label->font().sizeOf(label->text()).width) + 8.0 * label->numOfEmos();
        // The narrowest width, from half the line up, whose words break into two lines.
        for (double wrap = std::ceil(whole / 2); wrap < whole; wrap += 2) {
            if (const double height = label->wrappedHeight(wrap); height <= 2 * line) {
                m_twoLines = TwoLines { label->text(), wrap, height };
                break;
            }
        }
    }
    if (m_twoLines->wrap <= 0)
        return {};
    std::vector<Style> found;
    for (Style style : styles()) {
        style.wrap = m_twoLines->wrap;
        found.push_back(style);
    }
    return found;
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
        if (auto card = std::dynamic_pointer_cast<CardView>(subview)) {
            // A card of the user's hand, along the foot of the window, rises
            // when he picks it and drops back when he lets it go: the bubble
            // keeps clear of both places, so a pick moves no bubble.
            platform::Rect frame = card->frame();
            if (frame.maxY() > window.minY() + window.height() * 3 / 4) {
                const double top = card->isSelected() ? frame.minY() : frame.minY() - CardView::kRaise;
                frame = { frame.minX(), top, frame.width(), frame.height() + CardView::kRaise };
            }
            kinds.cards.push_back(frame);
            continue;
        }
        if (m_table.mayCover(subview))
            continue;
        const platform::Rect frame = subview->frame();
        if (frame.width() >= window.width() && frame.height() >= window.height())
            continue;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview)) {
            if (!label->text().empty())
                kinds.kept.push_back(textExtent(*label));
            continue;
        }
        if (auto control = std::dynamic_pointer_cast<platform::Control>(subview); control && control->isEnabled()) {
            kinds.kept.push_back(frame);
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
    // A bubble lies on the felt or off the table, never across its rim: the
    // rim's four sides count as fixed.
    if (const auto table = m_table.table ? m_table.table() : std::nullopt) {
        const double rim = Util::isPad() ? kRimTablet : kRimPhone;
        kinds.rim.push_back({ table->minX(), table->minY(), table->width(), rim });
        kinds.rim.push_back({ table->minX(), table->maxY() - rim, table->width(), rim });
        kinds.rim.push_back({ table->minX(), table->minY(), rim, table->height() });
        kinds.rim.push_back({ table->maxX() - rim, table->minY(), rim, table->height() });
        kinds.fixed.insert(kinds.fixed.end(), kinds.rim.begin(), kinds.rim.end());
    }
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        SeatShape& shape = kinds.seats[static_cast<size_t>(seat)];
        shape = seatShape(seat);
        if (shape.block)
            shape.withCards = withCards(*shape.block, kinds.cards);
    }
    return kinds;
}

std::vector<platform::Rect> CardBubbleLayout::obstacles(int32_t bubble, const Kinds& kinds) const
{
    std::vector<platform::Rect> frames = kinds.fixed;
    frames.insert(frames.end(), kinds.kept.begin(), kinds.kept.end());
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

// The window, less a margin that keeps a bubble's tail off its edges.
platform::Rect CardBubbleLayout::area() const
{
    const double margin = Util::isPad() ? 8 : 2;
    return m_table.view().bounds().insetBy(margin, margin);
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

std::optional<platform::Rect> CardBubbleLayout::Kinds::blockOf(int32_t seat) const
{
    if (seat < 0 || seat >= kSeats)
        return std::nullopt;
    return seats[static_cast<size_t>(seat)].block;
}

// The seat's avatar, its mark (ready, owner) and the text of its name and
// money; the block they make; and its own hand where the table lays it apart.
CardBubbleLayout::SeatShape CardBubbleLayout::seatShape(int32_t seat) const
{
    SeatShape shape;
    const TableSeats::Seat widgets = m_table.seat(seat);
    if (widgets.avatar && !widgets.avatar->isHidden()) {
        shape.avatar = widgets.avatar->frame();
        shape.parts.push_back(*shape.avatar);
    }
    if (widgets.mark && !widgets.mark->isHidden() && widgets.mark->image())
        shape.parts.push_back(widgets.mark->frame());
    for (const auto& label : { widgets.name, widgets.money }) {
        if (label && !label->isHidden() && !label->text().empty())
            shape.parts.push_back(textExtent(*label));
    }
    for (const auto& part : shape.parts)
        shape.block = shape.block ? shape.block->unionWith(part) : part;
    if (m_table.hand)
        shape.hand = m_table.hand(seat);
    return shape;
}

CardBubbleLayout::Kinds CardBubbleLayout::read()
{
    Kinds read = kinds();
    read.reading = ++m_readings;
    return read;
}

void CardBubbleLayout::placeClearOfTable(int32_t bubble)
{
    const Kinds sorted = read();
    m_allPlaced.reset();
    placeClearOfTable(bubble, sorted);
    placedAround(outline(sorted));
}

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
    const Kinds sorted = read();
    auto around = outline(sorted);
    // Nothing moved, came or went, under the bubbles or among them, since they were all placed.
    if (m_allPlaced && *m_allPlaced == shown() && around == m_placedAround)
        return;
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble)
        placeClearOfTable(bubble, sorted);
    m_allPlaced = shown();
    placedAround(std::move(around));
}

std::array<std::optional<platform::Rect>, CardBubbleLayout::kBubbles> CardBubbleLayout::shown() const
{
    std::array<std::optional<platform::Rect>, kBubbles> frames;
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = m_table.bubble(bubble); chat && !chat->isHidden())
            frames[static_cast<size_t>(bubble)] = chat->frame();
    }
    return frames;
}

void CardBubbleLayout::placedAround(std::vector<platform::Rect> around)
{
    m_placedAround = std::move(around);
    m_placedStamp = m_table.view().drawStamp();
}

bool CardBubbleLayout::anyShown() const
{
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = m_table.bubble(bubble); chat && !chat->isHidden())
            return true;
    }
    return false;
}

void CardBubbleLayout::placeAgainIfTableChanged()
{
    if (!anyShown()) {
        m_table.view().setChangeHandler({});
        return;
    }
    if (m_table.view().drawStamp() == m_placedStamp)
        return;
    if (outline(kinds()) != m_placedAround)
        placeAllClearOfTable();
    m_placedStamp = m_table.view().drawStamp();
}

std::vector<platform::Rect> CardBubbleLayout::outline(const Kinds& kinds)
{
    std::vector<platform::Rect> all = kinds.cards;
    all.insert(all.end(), kinds.kept.begin(), kinds.kept.end());
    all.insert(all.end(), kinds.fixed.begin(), kinds.fixed.end());
    for (const auto& seat : kinds.seats) {
        all.insert(all.end(), seat.parts.begin(), seat.parts.end());
        all.insert(all.end(), seat.hand.begin(), seat.hand.end());
    }
    return all;
}

// A seat's bubble stands by the seat it speaks for, else beside the seat with
// its cards, else at the nearest free spot touching the seat or its cards,
// else where the layout puts it. A spot over another seat's avatar or name, or
// nearer another seat than its own, would make the line look as if that player
// said it: such spots are left out (a spot off the seat's sides must be plainly
// nearer), and when every spot is, the bubble stays where the layout puts it by
// its own seat. Far spots (`near` false) are any within a third of the window.
std::vector<platform::Point> CardBubbleLayout::seatOrigins(
    int32_t bubble, platform::Size size, double gap, const Kinds& kinds, bool near, const Wanted& wanted) const
{
    const auto block = kinds.blockOf(bubble);
    const platform::Point home = m_home[static_cast<size_t>(bubble)];
    const platform::Rect window = area();
    std::vector<platform::Rect> others;
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (seat == bubble)
            continue;
        if (const auto otherBlock = kinds.blockOf(seat))
            others.push_back(*otherBlock);
    }
    const auto clearOfOthers = [&](platform::Point origin, const platform::Rect& own, double margin) {
        const platform::Rect frame = BubblePlacement::insideWindow(origin, size, window);
        const double distance = distanceBetween(frame, own);
        return std::none_of(others.begin(), others.end(), [&](const platform::Rect& other) {
            return frame.intersects(other) || distanceBetween(frame, other) < distance + margin;
        });
    };
    // Whether any spot was kept before `wanted` looked at them: with none the
    // bubble stays where the layout puts it.
    bool anyKept = false;
    const auto take = [&](platform::Point origin, const platform::Rect& own, double margin) {
        if (!clearOfOthers(origin, own, margin))
            return false;
        anyKept = true;
        return !wanted || wanted(origin);
    };
    const auto takeHome = [&](std::vector<platform::Point>& origins) {
        if (!wanted || wanted(home))
            origins.push_back(home);
    };
    std::vector<platform::Point> origins;
    if (block) {
        const platform::Rect withCards = *kinds.seats[static_cast<size_t>(bubble)].withCards;
        // Below and beside the seat, then beside its cards, then above either.
        const auto besideSeat = BubblePlacement::besideBlock(*block, size, gap);
        const auto besideCards = BubblePlacement::besideBlock(withCards, size, gap);
        const auto above = besideSeat.end() - kSpotsAbove;
        std::vector<platform::Point> beside(besideSeat.begin(), above);
        if (withCards != *block)
            beside.insert(beside.end(), besideCards.begin(), besideCards.end() - kSpotsAbove);
        beside.insert(beside.end(), above, besideSeat.end());
        if (withCards != *block)
            beside.insert(beside.end(), besideCards.end() - kSpotsAbove, besideCards.end());
        for (const auto origin : beside) {
            if (take(origin, withCards, 0))
                origins.push_back(origin);
        }
        const double reach = near ? kTouchReach * gap : std::min(window.width(), window.height()) / 3;
        const auto round = spotsNear(withCards, size, window, gap, reach,
            [&](platform::Point origin) { return take(origin, withCards, 2 * gap); });
        origins.insert(origins.end(), round.begin(), round.end());
    }
    if (!std::any_of(others.begin(), others.end(),
            [&](const platform::Rect& other) { return BubblePlacement::insideWindow(home, size, window).intersects(other); })) {
        anyKept = true;
        takeHome(origins);
    }
    if (!anyKept)
        takeHome(origins);
    return origins;
}

platform::Rect CardBubbleLayout::withCards(const platform::Rect& block, const std::vector<platform::Rect>& cards) const
{
    const double gap = Util::isPad() ? 10 : 5;
    platform::Rect withCards = block;
    for (const auto& card : cards) {
        if (card.intersects(block.insetBy(-kCardsReach * gap, -kCardsReach * gap)))
            withCards = withCards.unionWith(card);
    }
    return withCards;
}

bool CardBubbleLayout::tailRight(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const
{
    const auto block = kinds.blockOf(bubble);
    if (!block)
        return bubble == 1;
    const auto& avatar = kinds.seats[static_cast<size_t>(bubble)].avatar;
    const double seatX = avatar ? avatar->midX() : block->midX();
    return frame.midX() == seatX ? bubble == 1 : frame.midX() < seatX;
}

const char* CardBubbleLayout::tailPicture(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const
{
    const auto block = kinds.blockOf(bubble);
    if (!block)
        return bubble == 1 ? kTailRightBubble : kTailLeftBubble;
    const platform::Rect avatar = kinds.seats[static_cast<size_t>(bubble)].avatar.value_or(*block);
    // Beside the seat, its side tail level with the seat's avatar, name or money.
    const double tipY = frame.maxY() - kSideTailAboveFoot * std::min(1.0, frame.height() / kBubblePictureHeight);
    if (tipY >= block->minY() && tipY <= block->maxY()) {
        if (frame.minX() >= avatar.maxX())
            return kSideTailLeftBubble;
        if (frame.maxX() <= avatar.minX())
            return kSideTailRightBubble;
    }
    const bool right = tailRight(bubble, frame, kinds);
    // Hanging below the seat, it points up at it.
    if (frame.minY() >= block->midY())
        return right ? kUpTailRightBubble : kUpTailLeftBubble;
    return right ? kTailRightBubble : kTailLeftBubble;
}

platform::Point CardBubbleLayout::tailTip(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const
{
    const std::string_view picture = tailPicture(bubble, frame, kinds);
    const double tipY = frame.maxY() - kSideTailAboveFoot * std::min(1.0, frame.height() / kBubblePictureHeight);
    if (picture == kSideTailLeftBubble)
        return { frame.minX(), tipY };
    if (picture == kSideTailRightBubble)
        return { frame.maxX(), tipY };
    const bool right = picture == kTailRightBubble || picture == kUpTailRightBubble;
    return { right ? frame.maxX() - kBubbleLeftCap : frame.minX() + kBubbleLeftCap,
        pointsUp(picture) ? frame.minY() : frame.maxY() };
}

// The tail leaves a bottom corner: a bubble reaching below its seat points
// away from it, and one whose tail lies as near another seat seems that seat's.
bool CardBubbleLayout::nearerAnotherSeatsBubbleThanItsSeat(
    int32_t bubble, const platform::Rect& frame, const Kinds& kinds, double plainly) const
{
    if (bubble == kSystemBubble || !kinds.blockOf(bubble))
        return false;
    return nearerAnotherSeatsBubble(
        bubble, frame, distanceBetween(frame, *kinds.seats[static_cast<size_t>(bubble)].withCards), kinds, plainly);
}

bool CardBubbleLayout::readsAsSeats(int32_t bubble, const platform::Rect& frame, const Kinds& kinds) const
{
    if (bubble == kSystemBubble)
        return true;
    const auto block = kinds.blockOf(bubble);
    if (!block)
        return true;
    const double gap = Util::isPad() ? 10 : 5;
    // A side seat's bubble stands level with it, where the top seat's would not be taken for it.
    const bool side = bubble == 1 || bubble == 3;
    // Right under the seat its tail points up at it.
    const bool under = frame.minY() >= block->maxY() && frame.minY() <= block->maxY() + 2 * gap;
    if ((frame.maxY() > block->maxY() + gap && !under) || (side && frame.maxY() < block->minY()))
        return false;
    const platform::Point tip = tailTip(bubble, frame, kinds);
    const platform::Rect tail { tip, { 0, 0 } };
    const platform::Rect withCards = *kinds.seats[static_cast<size_t>(bubble)].withCards;
    const double own = distanceBetween(tail, withCards);
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (seat == bubble)
            continue;
        if (const auto other = kinds.blockOf(seat); other && distanceBetween(tail, *other) < own + 2 * gap)
            return false;
    }
    return true;
}

std::vector<platform::Point> CardBubbleLayout::origins(
    int32_t bubble, platform::Size size, const Kinds& kinds, bool near, const Wanted& wanted) const
{
    const platform::Point home = m_home[static_cast<size_t>(bubble)];
    // Clear of the gold frame round each avatar picture.
    const double gap = Util::isPad() ? 10 : 5;
    const auto& cards = kinds.cards;
    if (bubble != kSystemBubble)
        return seatOrigins(bubble, size, gap, kinds, near, wanted);
    // The system bubble keeps to the middle of the table: at its place, just
    // under or over the cards played there, or a little above or below.
    std::vector<platform::Point> origins { home };
    std::optional<platform::Rect> played;
    const platform::Rect window = area();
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
    if (wanted)
        std::erase_if(origins, [&](platform::Point origin) { return !wanted(origin); });
    // Else the nearest free spot round its place.
    const auto round
        = spotsNear({ home, size }, size, window, gap, std::min(window.width(), window.height()) / 3, wanted);
    origins.insert(origins.end(), round.begin(), round.end());
    return origins;
}

std::vector<platform::Point> CardBubbleLayout::anchors(int32_t bubble, platform::Size size, const Kinds& kinds) const
{
    const auto block = kinds.blockOf(bubble);
    if (!block)
        return {};
    const double gap = Util::isPad() ? 10 : 5;
    const SeatShape& seat = kinds.seats[static_cast<size_t>(bubble)];
    const platform::Rect avatar = seat.avatar.value_or(*block);
    const auto table = m_table.table ? m_table.table() : std::nullopt;
    const double rim = Util::isPad() ? kRimTablet : kRimPhone;
    const double w = size.width;
    const double h = size.height;
    std::vector<platform::Point> spots;
    switch (bubble) {
    case 2: {
        // Right of the name and money, level with them, then past the cards
        // beside them, then left of the seat, then on the felt under it.
        platform::Rect cards = *seat.withCards;
        // The whole of its own hand, where the table tells it.
        for (const auto& card : seat.hand)
            cards = cards.unionWith(card);
        for (const double x : { block->maxX() + gap, cards.maxX() + gap }) {
            spots.push_back({ x, block->maxY() - h });
            spots.push_back({ x, block->minY() });
            spots.push_back({ x, block->midY() - h / 2 });
        }
        for (const double x : { block->minX() - gap - w, cards.minX() - gap - w }) {
            spots.push_back({ x, block->maxY() - h });
            spots.push_back({ x, block->minY() });
        }
        const double below = table ? std::max(block->maxY() + gap, table->minY() + rim + 1) : block->maxY() + gap;
        spots.push_back({ block->maxX() - w / 2, below });
        spots.push_back({ block->minX(), below });
        break;
    }
    case 1:
    case 3: {
        // Toward the middle at the avatar's height, on the felt where the
        // table reaches the seat, then beside the money.
        const bool left = bubble == 3;
        double x = left ? avatar.maxX() + gap : avatar.minX() - gap - w;
        if (table)
            x = left ? std::max(x, table->minX() + rim + 1) : std::min(x, table->maxX() - rim - 1 - w);
        for (double y : { avatar.maxY() - h, avatar.midY() - h / 2, avatar.minY() }) {
            // Inside the rim, as near the avatar's height as the felt allows.
            if (table)
                y = std::clamp(y, table->minY() + rim + 1, std::max(table->minY() + rim + 1, table->maxY() - rim - 1 - h));
            spots.push_back({ x, y });
        }
        const double edge = left ? avatar.maxX() + gap : avatar.minX() - gap - w;
        for (const double y : { avatar.maxY() - h, avatar.midY() - h / 2, avatar.minY() })
            spots.push_back({ edge, y });
        // Past the seat's cards that lie level with its avatar, on the felt.
        const double reach = kCardsReach * gap;
        const platform::Rect strip { left ? avatar.maxX() : avatar.minX() - reach, avatar.minY(), reach, avatar.height() };
        std::optional<platform::Rect> level;
        for (const auto& card : kinds.cards) {
            if (card.intersects(strip))
                level = level ? level->unionWith(card) : card;
        }
        if (level) {
            const double past = left ? level->maxX() + gap : level->minX() - gap - w;
            for (const double y : { avatar.midY() - h / 2, avatar.minY(), avatar.maxY() - h })
                spots.push_back({ past, y });
        }
        // Above the seat, the tail over its avatar.
        spots.push_back({ left ? avatar.minX() : avatar.maxX() - w, block->minY() - gap - h });
        if (table)
            spots.push_back({ left ? table->minX() - gap - w : table->maxX() + gap, block->minY() - gap - h });
        const double money = left ? block->maxX() + gap : block->minX() - gap - w;
        spots.push_back({ money, block->maxY() - h });
        break;
    }
    default:
        // Above the user's avatar and name, then beside them.
        spots.push_back({ block->minX(), block->minY() - gap - h });
        spots.push_back({ avatar.minX(), avatar.minY() - gap - h });
        spots.push_back({ block->maxX() + gap, block->maxY() - h });
        spots.push_back({ block->maxX() - w, block->minY() - gap - h });
        spots.push_back({ block->minX() - gap - w, block->maxY() - h });
        break;
    }
    return spots;
}

// Touching no other seat, within a few gaps of its own, with its tail plainly
// nearer its own seat than any other: a mark or name of the next seat a gap
// off the bubble's far end does not make the line that seat's.
bool CardBubbleLayout::besideOwnSeat(int32_t bubble, const platform::Rect& frame, const Kinds& kinds, double plainly) const
{
    if (!kinds.blockOf(bubble))
        return true;
    const SeatShape& ownSeat = kinds.seats[static_cast<size_t>(bubble)];
    const double gap = Util::isPad() ? 10 : 5;
    const double own = distanceToSeat(frame, ownSeat);
    if (own > 3 * gap)
        return false;
    const platform::Point tip = tailTip(bubble, frame, kinds);
    const platform::Rect tail { tip, { 0, 0 } };
    const double ownTail = distanceToSeat(tail, ownSeat);
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        if (seat == bubble)
            continue;
        const SeatShape& other = kinds.seats[static_cast<size_t>(seat)];
        // The other seat's avatar, medal, name and money stand plainly further
        // off than its own seat: a bubble between the two reads as the nearer's.
        for (const auto& part : other.parts) {
            if (distanceBetween(frame, part) < own + 2 * gap || distanceBetween(tail, part) <= ownTail + 2 * gap)
                return false;
        }
        for (const auto& card : other.hand) {
            if (distanceBetween(frame, card) < gap || distanceBetween(tail, card) <= ownTail + 2 * gap)
                return false;
        }
    }
    return !nearerAnotherSeatsBubble(bubble, frame, own, kinds, plainly);
}

// Another seat's bubble nearer than `own`: two bubbles side by side read as one
// seat's lines, so this one would be taken for the other seat's. Where a spot
// is free that keeps `plainly` further off than either bubble's own seat, that
// one: on the phone the top and the right seat's bubbles often share the one
// strip of felt beside the cards played, one above the other, and a few points
// apart the top seat's line reads as the right seat's.
bool CardBubbleLayout::nearerAnotherSeatsBubble(
    int32_t bubble, const platform::Rect& frame, double own, const Kinds& kinds, double plainly) const
{
    for (int32_t seat = 0; seat < SeatRotation::kDisplaySeats; ++seat) {
        const auto& other = m_others[static_cast<size_t>(seat)];
        if (seat == bubble || !other)
            continue;
        double apart = own;
        if (plainly > 0) {
            const SeatShape& otherSeat = kinds.seats[static_cast<size_t>(seat)];
            apart = std::max(own, otherSeat.block ? distanceToSeat(*other, otherSeat) : 0) + plainly;
        }
        if (distanceBetween(frame, *other) < apart)
            return true;
    }
    return false;
}

double CardBubbleLayout::distanceToSeat(const platform::Rect& frame, const SeatShape& seat)
{
    double distance = distanceBetween(frame, *seat.block);
    for (const auto& card : seat.hand)
        distance = std::min(distance, distanceBetween(frame, card));
    return distance;
}

bool CardBubbleLayout::clearOfKept(const platform::Rect& spot, const Kinds& kinds)
{
    const auto covers = [&](const platform::Rect& kept) { return spot.intersects(kept); };
    return std::none_of(kinds.kept.begin(), kinds.kept.end(), covers)
        && std::none_of(kinds.cards.begin(), kinds.cards.end(), covers);
}

const std::vector<platform::Point>& CardBubbleLayout::spotsOf(
    int32_t bubble, platform::Size size, const Kinds& kinds, bool near)
{
    const bool system = bubble == kSystemBubble;
    // What the spots are worked out from: the seats, the seat's cards, the
    // bubble's place and size; for the system bubble the cards played; for the
    // far spots, which serve only where nothing nearer is clear of the cards,
    // names, money, bets and buttons, those too.
    SpotsKey key { bubble, size, near, Util::isPad(), m_home[static_cast<size_t>(bubble)], area(), {}, {}, {}, {} };
    for (int32_t seat = 0; seat < kSeats; ++seat)
        key.seats[static_cast<size_t>(seat)] = kinds.blockOf(seat);
    if (!system)
        key.withCards = kinds.seats[static_cast<size_t>(bubble)].withCards;
    if (system || !near)
        key.cards = kinds.cards;
    if (!near)
        key.kept = kinds.kept;
    for (const auto& spots : m_spots) {
        if (spots.first == key)
            return spots.second;
    }
    Wanted wanted;
    if (!near) {
        const platform::Rect window = area();
        wanted = [&kinds, size, window](platform::Point origin) {
            return clearOfKept(BubblePlacement::insideWindow(origin, size, window), kinds);
        };
    }
    auto origins = this->origins(bubble, size, kinds, near, wanted);
    // Each bubble's sizes, near and far, at most.
    constexpr size_t kKept = 6 * kBubbles;
    if (m_spots.size() >= kKept)
        m_spots.pop_front();
    return m_spots.emplace_back(std::move(key), std::move(origins)).second;
}

CardBubbleLayout::SpotsRead& CardBubbleLayout::spotsRead(int32_t bubble, platform::Size size, const Kinds& kinds, bool near)
{
    for (auto& read : m_spotsRead) {
        if (read.reading == kinds.reading && read.bubble == bubble && read.size == size && read.near == near)
            return read;
    }
    std::erase_if(m_spotsRead, [&](const SpotsRead& read) { return read.reading != kinds.reading; });
    const platform::Rect window = area();
    SpotsRead read { kinds.reading, bubble, size, near, { kinds.cards, kinds.fixed }, {}, {}, {}, {} };
    read.table.others.insert(read.table.others.end(), kinds.kept.begin(), kinds.kept.end());
    for (const auto origin : spotsOf(bubble, size, kinds, near))
        read.spots.push_back(BubblePlacement::insideWindow(origin, size, window));
    read.free.assign(read.spots.size(), kUnknown);
    read.clear.assign(read.spots.size(), kUnknown);
    read.readsAsSeats.assign(read.spots.size(), kUnknown);
    return m_spotsRead.emplace_back(std::move(read));
}

bool CardBubbleLayout::freeAt(SpotsRead& read, std::size_t spot) const
{
    if (read.free[spot] == kUnknown)
        read.free[spot] = !BubblePlacement::coversAny(read.spots[spot], read.table);
    return read.free[spot] != 0;
}

bool CardBubbleLayout::clearAt(SpotsRead& read, std::size_t spot, const Kinds& kinds) const
{
    if (read.clear[spot] == kUnknown)
        read.clear[spot] = clearOfKept(read.spots[spot], kinds);
    return read.clear[spot] != 0;
}

bool CardBubbleLayout::readsAsSeatsAt(SpotsRead& read, std::size_t spot, const Kinds& kinds) const
{
    if (read.readsAsSeats[spot] == kUnknown)
        read.readsAsSeats[spot] = readsAsSeats(read.bubble, read.spots[spot], kinds);
    return read.readsAsSeats[spot] != 0;
}

std::optional<platform::Rect> CardBubbleLayout::anchored(int32_t bubble, const Kinds& kinds, bool crossRim, double plainly)
{
    auto chat = m_table.bubble(bubble);
    const platform::Rect window = area();
    std::vector<platform::Rect> frames = obstacles(bubble, kinds);
    if (crossRim) {
        std::erase_if(frames, [&](const platform::Rect& frame) {
            return std::find(kinds.rim.begin(), kinds.rim.end(), frame) != kinds.rim.end();
        });
    }
    const BubblePlacement::Obstacles obstacles { kinds.cards, frames };
    for (const Style& style : styles()) {
        fit(bubble, style);
        const platform::Size size = chat->frame().size;
        for (const auto origin : anchors(bubble, size, kinds)) {
            const platform::Rect spot = BubblePlacement::insideWindow(origin, size, window);
            if (besideOwnSeat(bubble, spot, kinds, plainly) && !BubblePlacement::coversAny(spot, obstacles))
                return spot;
        }
    }
    return std::nullopt;
}

bool CardBubbleLayout::placeOnce(int32_t bubble, const Kinds& kinds)
{
    auto chat = m_table.bubble(bubble);
    if (!chat || chat->isHidden())
        return true;
    m_others = shown();
    m_others[static_cast<size_t>(bubble)].reset();
    LastPlaced& last = m_lastPlaced[static_cast<size_t>(bubble)];
    if (last.reading == kinds.reading && last.others == m_others)
        return last.clear;
    const platform::Rect window = area();
    const BubblePlacement::Obstacles obstacles { kinds.cards, this->obstacles(bubble, kinds) };
    const auto spotsOf = [&](platform::Size size, bool near) -> const std::vector<platform::Point>& {
        return this->spotsOf(bubble, size, kinds, near);
    };
    // The other bubbles shown: what else a spot the table leaves free may cover.
    const BubblePlacement::Obstacles bubbles { {},
        { obstacles.others.begin() + static_cast<std::ptrdiff_t>(kinds.fixed.size() + kinds.kept.size()),
            obstacles.others.end() } };
    const auto coversABubble = [&](const platform::Rect& spot) { return BubblePlacement::coversAny(spot, bubbles); };
    // The line at full size where a spot is free, else a step smaller.
    const auto styles = CardBubbleLayout::styles();
    // A spot right by the seat first, on the felt or off the table; else a
    // free one that reads as the seat's; else one across the rim by the seat.
    std::optional<platform::Rect> frame;
    // The first spot `spotFor` finds for the bubble fitted at each size in
    // turn, from the largest; the bubble keeps the size it was found at.
    const auto atLargestSize = [&](const auto& spotFor) -> std::optional<platform::Rect> {
        for (const Style& style : styles) {
            fit(bubble, style);
            if (auto found = spotFor(chat->frame().size))
                return found;
        }
        return std::nullopt;
    };
    // Else a free spot, at the largest size, that plainly reads as the seat's.
    // Both first plainly apart from the other seats' bubbles, then as near
    // them as the bubble stands to its own seat.
    const double gap = Util::isPad() ? 10 : 5;
    for (const double plainly : { 2 * gap, 0.0 }) {
        if (frame)
            break;
        if (bubble != kSystemBubble)
            frame = anchored(bubble, kinds, false, plainly);
        if (frame)
            break;
        frame = atLargestSize([&](platform::Size size) -> std::optional<platform::Rect> {
            std::vector<platform::Point> spots;
            SpotsRead& read = spotsRead(bubble, size, kinds, true);
            const auto& origins = spotsOf(size, true);
            for (size_t i = 0; i < origins.size(); ++i) {
                if (freeAt(read, i) && !coversABubble(read.spots[i]) && readsAsSeatsAt(read, i, kinds)
                    && !nearerAnotherSeatsBubbleThanItsSeat(bubble, read.spots[i], kinds, plainly))
                    spots.push_back(origins[i]);
            }
            if (spots.empty())
                return std::nullopt;
            // Under a side seat, below its money, only where no spot beside it is free.
            if (const auto block = kinds.blockOf(bubble); block && (bubble == 1 || bubble == 3)) {
                std::stable_partition(spots.begin(), spots.end(), [&](platform::Point origin) {
                    return BubblePlacement::insideWindow(origin, size, window).minY() < block->maxY();
                });
            }
            return BubblePlacement::choose(spots, size, window, obstacles);
        });
    }
    if (!frame && bubble != kSystemBubble)
        frame = anchored(bubble, kinds, true, 0);
    if (!frame) {
        frame = atLargestSize([&](platform::Size size) -> std::optional<platform::Rect> {
            // Spots whose tail still points up at the seat first, then the others.
            SpotsRead& read = spotsRead(bubble, size, kinds, true);
            const auto block = bubble == kSystemBubble ? std::nullopt : kinds.blockOf(bubble);
            std::optional<platform::Rect> later;
            // The first free one, as the least covered of them all would be.
            for (size_t i = 0; i < read.spots.size(); ++i) {
                const platform::Rect spot = read.spots[i];
                if (!freeAt(read, i) || coversABubble(spot))
                    continue;
                if (!block || spot.maxY() <= block->maxY() + gap)
                    return spot;
                if (!later)
                    later = spot;
            }
            return later;
        });
    }
    // No spot free at any size: the largest over no card, name, money, bet or
    // button, by the seat else further off; else the full size over the least.
    for (const bool near : { true, false }) {
        if (frame)
            break;
        frame = atLargestSize([&](platform::Size size) -> std::optional<platform::Rect> {
            std::vector<platform::Point> spots;
            SpotsRead& read = spotsRead(bubble, size, kinds, near);
            const auto& origins = spotsOf(size, near);
            for (size_t i = 0; i < origins.size(); ++i) {
                if (clearAt(read, i, kinds))
                    spots.push_back(origins[i]);
            }
            if (spots.empty())
                return std::nullopt;
            return BubblePlacement::choose(spots, size, window, obstacles);
        });
    }
    // The system's notice on a crowded phone table: no one-line spot is
    // clear between the cards played and the hand, so it breaks in two
    // lines and stands where that narrower bubble covers nothing of them.
    for (const Style& style : twoLineStyles(bubble)) {
        if (frame)
            break;
        fit(bubble, style);
        const platform::Size size = chat->frame().size;
        for (const bool near : { true, false }) {
            SpotsRead& read = spotsRead(bubble, size, kinds, near);
            const auto& origins = spotsOf(size, near);
            std::vector<platform::Point> spots;
            for (size_t i = 0; i < origins.size(); ++i) {
                if (clearAt(read, i, kinds) && !coversABubble(read.spots[i]))
                    spots.push_back(origins[i]);
            }
            if (!spots.empty()) {
                frame = BubblePlacement::choose(spots, size, window, obstacles);
                break;
            }
        }
    }
    if (!frame) {
        fit(bubble, styles.front());
        const platform::Size size = chat->frame().size;
        frame = BubblePlacement::choose(spotsOf(size, true), size, window, obstacles);
    }
    chat->setFrame(*frame);
    // The tail, at a bottom corner of the picture, points at the seat that
    // speaks: its avatar, else its name.
    const auto block = bubble == kSystemBubble ? std::nullopt : kinds.blockOf(bubble);
    if (block) {
        const char* picture = tailPicture(bubble, *frame, kinds);
        if (!chat->image() || chat->image()->name() != picture)
            chat->setImage(bubblePicture(picture));
    }
    last = { kinds.reading, m_others, !BubblePlacement::coversAny(*frame, obstacles) };
    return last.clear;
}
