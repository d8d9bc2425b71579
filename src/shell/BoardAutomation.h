#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace platform {
class NavigationController;
class View;
} // namespace platform

// A square of the board at the board table on top (xiangqi, chess, caro), for
// UI automation: the square in `column` from the left and `row` from the top as
// the screen shows the board, given as a view the automation describes and the
// square's centre as a fraction of that view's bounds:
//   {"found": true, "table": "CoTuongView", "view": {...}, "at": [0.5, 0.25], "reachable": true}
// "reachable" when a tap on that centre lands on the board (inside the part
// of a scrolled board that shows, under no popup). No "table" when no board
// table is on top or the square is off its board.
class BoardAutomation {
public:
    using Describe = std::function<nlohmann::json(const platform::View&)>;

    static nlohmann::json square(const platform::NavigationController& navigation, int column, int row, const Describe& describe);
};
