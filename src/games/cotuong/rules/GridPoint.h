#pragma once

namespace games::cotuong {

// A point of the xiangqi grid: column x and row y. Which way the rows count (from
// the top of the view or from the bottom) is said by whoever hands one over.
struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

} // namespace games::cotuong
