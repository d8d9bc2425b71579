#include "shell/BoardAutomation.h"

#include "app/ui/CustomUIScrollView.h"
#include "games/caro/network/CaroCommand.h"
#include "games/caro/ui/CaroBoard.h"
#include "games/caro/ui/CaroBorder.h"
#include "games/caro/ui/CaroUtils.h"
#include "games/caro/ui/CaroView.h"
#include "games/cotuong/ui/CCBoard.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "games/covua/ui/CoVuaView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

// Whether a tap at `point` of `view` lands on `view` or a view in it, and on
// no view of `board` that hides it.
bool reaches(const platform::View& view, platform::Point point)
{
    platform::Window* window = view.window();
    if (!window)
        return false;
    const platform::View* hit = window->hitTest(view.convertPointTo(point, nullptr));
    return hit && (hit == &view || hit->isDescendantOf(view));
}

nlohmann::json answer(const char* table, const platform::View& view, platform::Point point, bool reachable,
    const BoardAutomation::Describe& describe)
{
    const auto& bounds = view.bounds();
    if (bounds.size.width <= 0 || bounds.size.height <= 0)
        return nlohmann::json::object();
    return {{"found", true}, {"table", table}, {"view", describe(view)},
        {"at", {(point.x - bounds.origin.x) / bounds.size.width, (point.y - bounds.origin.y) / bounds.size.height}},
        {"reachable", reachable && reaches(view, point)}};
}

} // namespace

nlohmann::json BoardAutomation::square(
    const platform::NavigationController& navigation, int column, int row, const Describe& describe)
{
    platform::ViewController* top = navigation.topViewController();
    if (auto* table = dynamic_cast<CoTuongView*>(top)) {
        // The grid's rows count from the bottom of the board view.
        if (!table->board() || column < 0 || column > 8 || row < 0 || row > 9)
            return nlohmann::json::object();
        const CCBoard& board = *table->board();
        return answer("CoTuongView", board, board.geometry().convertPoint(column, 9 - row), true, describe);
    }
    if (auto* table = dynamic_cast<CoVuaView*>(top)) {
        if (column < 0 || column > 7 || row < 0 || row > 7)
            return nlohmann::json::object();
        // The board has no view of its own: its squares lie on the table's.
        return answer("CoVuaView", table->view(), table->geometry().pieceCentre(row, column), true, describe);
    }
    if (auto* table = dynamic_cast<CaroView*>(top)) {
        if (!table->board() || column < 0 || column >= CaroCommand::kBoardCells || row < 0 || row >= CaroCommand::kBoardCells)
            return nlohmann::json::object();
        const auto& cells = *table->board()->viewCaroBoard();
        const platform::Point centre = CaroUtils::convertBoardPointToScreenPointWithX(column, row);
        // Only the part of the board the scroll view shows takes taps.
        const auto& scroll = *table->board()->scrollCaroBoard();
        const bool shown = scroll.bounds().contains(cells.convertPointTo(centre, &scroll));
        return answer("CaroView", cells, centre, shown, describe);
    }
    return nlohmann::json::object();
}
