#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/View.h"

#include <memory>

namespace platform {
class ImageView;
}

class CaroBoard;

// The drawing view inside the Caro board's scroll view: the grid, the win line,
// the stones (tagged 100 x column + row) and the last-move frame (tag -1).
class CaroBorder : public platform::View {
public:
    static constexpr int kBorderTag = -1;
    static constexpr double kStoneSeconds = 0.5;

    CaroBorder(const platform::Rect& frame, const CaroBoard& board);

    std::string_view className() const override { return "CaroBorder"; }

    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;

    // Adds a stone view framed by its cell; it shrinks to a third over 0.5 s,
    // after which the last-move frame moves onto it.
    void insertViewWithView(const std::shared_ptr<platform::ImageView>& stone);
    void moveBorder(const std::shared_ptr<platform::ImageView>& stone);
    // Hides the last-move frame and takes every stone off.
    void removeAllStones();

    const std::shared_ptr<platform::ImageView>& borderCurrentCell() const { return m_borderCurrentCell; }

private:
    const CaroBoard& m_board;
    std::shared_ptr<platform::ImageView> m_borderCurrentCell;
    platform::DelayedCalls m_calls;
};
