#include "games/common/ui/TwoPlayerBubbleSpots.h"

#include "app/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A picture taking this share of the table or more is the board or the
// background, which a bubble may lie over.
constexpr double kLargeShare = 0.2;
// The step between the spots tried, a share of the bubble's height.
constexpr double kStepShare = 0.15;

std::optional<platform::Rect> intersection(const platform::Rect& a, const platform::Rect& b)
{
    const double x = std::max(a.minX(), b.minX());
    const double y = std::max(a.minY(), b.minY());
    const double right = std::min(a.maxX(), b.maxX());
    const double bottom = std::min(a.maxY(), b.maxY());
    if (right <= x || bottom <= y)
        return std::nullopt;
    return platform::Rect { x, y, right - x, bottom - y };
}

bool showsSomething(const platform::View& view)
{
    if (const auto* label = dynamic_cast<const platform::Label*>(&view))
        return !label->text().empty();
    if (dynamic_cast<const platform::Button*>(&view))
        return true;
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view))
        return image->image() != nullptr;
    return false;
}

struct Walk {
    const platform::View& table;
    const platform::View* bubble;
    const TwoPlayerBubbleSpots::IsPiece& isPiece;
    double largeArea;
    BubblePlacement::Obstacles found;

    void visit(const platform::View& view, std::optional<platform::Rect> clip, bool underPiece)
    {
        if (&view == bubble || view.isHidden() || view.alpha() <= 0.02)
            return;
        std::optional<platform::Rect> box = view.convertRectTo(view.bounds(), &table);
        if (clip)
            box = intersection(*box, *clip);
        if (!box)
            return;
        const bool piece = underPiece || (isPiece && isPiece(view));
        const bool leaf = dynamic_cast<const platform::Button*>(&view) || dynamic_cast<const platform::Label*>(&view);
        if (showsSomething(view) && box->size.width * box->size.height < largeArea)
            (piece ? found.cards : found.others).push_back(*box);
        if (leaf)
            return;
        if (view.clipsToBounds())
            clip = box;
        for (const auto& child : view.subviews())
            visit(*child, clip, piece);
    }
};

// Whether `frame` on `table` lies over a button that answers a touch, other
// than `bubble` itself.
bool coversLiveButton(const platform::View& table, const platform::View& view, const platform::View* bubble,
    const platform::Rect& frame)
{
    for (const auto& child : view.subviews()) {
        if (child.get() == bubble || child->isHidden() || child->alpha() <= 0.02)
            continue;
        if (const auto* button = dynamic_cast<const platform::Button*>(child.get())) {
            if (button->isEnabled() && intersection(child->convertRectTo(child->bounds(), &table), frame))
                return true;
            continue;
        }
        if (coversLiveButton(table, *child, bubble, frame))
            return true;
    }
    return false;
}

} // namespace

BubblePlacement::Obstacles TwoPlayerBubbleSpots::obstaclesOn(
    const platform::View& table, const platform::View* bubble, const IsPiece& isPiece)
{
    const platform::Size size = table.bounds().size;
    Walk walk { table, bubble, isPiece, kLargeShare * size.width * size.height, {} };
    for (const auto& child : table.subviews())
        walk.visit(*child, std::nullopt, false);
    return walk.found;
}

platform::Rect TwoPlayerBubbleSpots::clearSpot(const platform::Rect& own, const platform::Rect& area,
    const platform::Rect& window, const BubblePlacement::Obstacles& obstacles)
{
    // First steps across the area; where none is free, every place where the
    // bubble's edges meet an obstacle's: a free spot slid left and up until
    // something stops it stands at such edges, so a gap barely the bubble's
    // size between pieces is found however the steps fall. With no free spot
    // at all the stepped one hiding the least stays.
    const double step = std::max(2.0, std::round(kStepShare * own.size.height));
    const auto along = [&](double from, double to, double size, bool edges, auto low, auto high) {
        std::vector<double> at;
        if (!edges) {
            for (double v = from; v + size <= to; v += step)
                at.push_back(v);
            return at;
        }
        at.push_back(from);
        for (const auto* rects : { &obstacles.cards, &obstacles.others }) {
            for (const auto& rect : *rects) {
                for (const double v : { high(rect), low(rect) - size }) {
                    if (v >= from && v + size <= to)
                        at.push_back(v);
                }
            }
        }
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        return at;
    };
    const auto nearest = [&](bool edges) {
        const std::vector<double> xs = along(area.minX(), area.maxX(), own.size.width, edges,
            [](const platform::Rect& r) { return r.minX(); }, [](const platform::Rect& r) { return r.maxX(); });
        const std::vector<double> ys = along(area.minY(), area.maxY(), own.size.height, edges,
            [](const platform::Rect& r) { return r.minY(); }, [](const platform::Rect& r) { return r.maxY(); });
        std::vector<platform::Point> spots { own.origin };
        spots.reserve(1 + xs.size() * ys.size());
        for (const double y : ys) {
            for (const double x : xs)
                spots.push_back({ x, y });
        }
        const auto distance = [&own](const platform::Point& p) {
            return std::hypot(p.x - own.origin.x, p.y - own.origin.y);
        };
        std::stable_sort(spots.begin() + 1, spots.end(),
            [&](const platform::Point& a, const platform::Point& b) { return distance(a) < distance(b); });
        return BubblePlacement::choose(spots, own.size, window, obstacles);
    };
    const platform::Rect stepped = nearest(false);
    if (!BubblePlacement::coversAny(stepped, obstacles))
        return stepped;
    const platform::Rect edged = nearest(true);
    return BubblePlacement::coversAny(edged, obstacles) ? stepped : edged;
}

platform::Rect TwoPlayerBubbleSpots::noticeSpot(const platform::Rect& own, const platform::Rect& area,
    const platform::Rect& window, const BubblePlacement::Obstacles& obstacles)
{
    // Pressed against a piece, or pushed to one side of the board, the result
    // reads as a stray bubble rather than the game's outcome: the pieces are
    // widened by the clearance, and a centred band free of them wins over any
    // off-centre spot.
    BubblePlacement::Obstacles spaced = obstacles;
    for (auto& piece : spaced.cards)
        piece = piece.insetBy(-kNoticeClearance, -kNoticeClearance);
    const platform::Size size = own.size;
    const double x = area.midX() - size.width / 2;
    if (x >= area.minX() && x + size.width <= area.maxX()) {
        // Every height a point apart, and every height where the notice's
        // edge meets an obstacle's, so a band barely tall enough is found.
        std::vector<double> ys;
        for (double y = area.minY(); y + size.height <= area.maxY(); y += 1)
            ys.push_back(y);
        for (const auto* rects : { &spaced.cards, &spaced.others }) {
            for (const auto& rect : *rects) {
                for (const double y : { rect.maxY(), rect.minY() - size.height }) {
                    if (y >= area.minY() && y + size.height <= area.maxY())
                        ys.push_back(y);
                }
            }
        }
        std::stable_sort(ys.begin(), ys.end(), [&own](double a, double b) {
            return std::abs(a - own.minY()) < std::abs(b - own.minY());
        });
        for (const double y : ys) {
            const platform::Rect frame { x, y, size.width, size.height };
            if (frame == BubblePlacement::insideWindow(frame.origin, size, window)
                && !BubblePlacement::coversAny(frame, spaced))
                return frame;
        }
    }
    const platform::Rect nearest = clearSpot(own, area, window, spaced);
    return BubblePlacement::coversAny(nearest, spaced) ? clearSpot(own, area, window, obstacles) : nearest;
}

std::optional<platform::Rect> TwoPlayerBubbleSpots::phoneArea(
    int32_t bubble, const platform::Rect& board, int lines, bool onBoard)
{
    if (Util::isPad())
        return std::nullopt;
    if (bubble == 1 && !onBoard)
        return platform::Rect { 0, 0, board.minX() - 1, board.maxY() };
    if (lines >= TwoPlayerBubbleLook::kMostLines)
        return board;
    const double half = board.size.height / 2;
    switch (bubble) {
    case 0:
        return platform::Rect { board.minX(), board.minY() + half, board.size.width, half };
    case 1:
        return platform::Rect { board.minX(), board.minY(), board.size.width, half };
    default:
        return board;
    }
}

TwoPlayerBubbleLook::Place TwoPlayerBubbleSpots::placeClear(TwoPlayerBubbleLook::Place own, const platform::View& table,
    const platform::View* bubble, const IsPiece& isPiece, const std::vector<platform::Rect>& reserved,
    std::optional<platform::Rect> area, bool notice)
{
    const bool fits = own.clear;
    const platform::Rect window = table.bounds();
    auto obstacles = obstaclesOn(table, bubble, isPiece);
    obstacles.others.insert(obstacles.others.end(), reserved.begin(), reserved.end());
    own.frame = notice && area ? noticeSpot(own.frame, *area, window, obstacles)
                               : clearSpot(own.frame, area.value_or(window), window, obstacles);
    own.clear = fits && !BubblePlacement::coversAny(own.frame, obstacles);
    return own;
}

TwoPlayerBubbleLook::Place TwoPlayerBubbleSpots::placeSeatBubble(int32_t bubble, double width, int lines,
    const TwoPlayerBubbleLook::Place& own, const platform::View& table, const platform::View* bubbleView,
    const IsPiece& isPiece, const std::vector<platform::Rect>& reserved, const platform::Rect& board)
{
    if (bubble == 1 && !Util::isPad()) {
        // Right under the seat's last line, the tail up at the speaker, never
        // over a button that answers a touch: the text is wrapped narrower and
        // taller until it fits the column above the stake. A text too long
        // for that stands over the board's upper half.
        if (own.clear || lines > 1) {
            TwoPlayerBubbleLook::Place placed = own;
            placed.clear = own.clear && placed.frame.maxX() <= board.minX()
                && !coversLiveButton(table, table, bubbleView, placed.frame);
            return placed;
        }
        TwoPlayerBubbleLook::Place onBoard = placeClear(TwoPlayerBubbleLook::placeFor(bubble, width, lines, true),
            table, bubbleView, isPiece, reserved, phoneArea(bubble, board, lines, true));
        onBoard.clear = false;
        return onBoard;
    }
    constexpr int32_t kNotice = 2;
    return placeClear(own, table, bubbleView, isPiece, reserved, phoneArea(bubble, board, lines), bubble == kNotice);
}
