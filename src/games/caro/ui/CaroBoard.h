#pragma once

#include "games/caro/network/CaroCommand.h"
#include "games/caro/ui/CaroCell.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class CaroBorder;
class CustomUIScrollView;
class TwoPlayerTableOperations;
namespace platform {
class GestureRecognizer;
class Image;
class ImageView;
} // namespace platform

// The Caro board: 20 x 20 cells drawn twice the board's size in a scroll view
// that zooms between 0.5 and 2. A tap on a free cell in the user's turn sends
// the move; a stone appears only when the server reports one, its colour by the
// count of stones before it (the first mover plays X). A double tap zooms in
// and a two-finger tap out; the scale the user leaves is kept for the next board.
class CaroBoard : public platform::View, public platform::ScrollViewDelegate {
public:
    static constexpr int32_t kCells = CaroCommand::kBoardCells;
    static constexpr double kMinimumZoom = 0.5;
    static constexpr double kMaximumZoom = 2.0;
    static constexpr double kZoomStep = 1.5;
    static constexpr double kFollowSeconds = 0.5;

    // `table` gives the turn and the open table; null draws a board that sends nothing.
    CaroBoard(const platform::Rect& frame, const TwoPlayerTableOperations* table);
    ~CaroBoard() override;

    std::string_view className() const override { return "CaroBoard"; }

    // Where the user's move on a free cell goes: its column and row.
    void setOnMove(std::function<void(int8_t column, int8_t row)> onMove) { m_onMove = std::move(onMove); }

    // The side of the board view S and of the drawing view D = 2S.
    static double boardSize();
    static int32_t realBoardSize() { return s_realBoardSize; }
    static void setRealBoardSize(int32_t size) { s_realBoardSize = size; }
    // The zoom scale the next board starts at: the last one the user zoomed to.
    static double savedZoomScale() { return s_savedZoomScale; }
    static void setSavedZoomScale(double scale) { s_savedZoomScale = scale; }
    // The stone set for a random number: 1 most often, 2..6 now and then.
    static int32_t stoneSetOf(uint32_t random);

    void reset();
    void initXO();
    CaroCell* moveWithX(int32_t x, int32_t y, int32_t status);
    CaroCell* moveAndWinWithX(int32_t x, int32_t y, int32_t winX, int32_t winY, int32_t status);
    // Null, with a log line, for a cell off the board.
    CaroCell* addCellOnBoardWithX(int32_t x, int32_t y, int32_t status);
    CaroCell* getCellWithX(int32_t x, int32_t y);
    void setCellFocusWithX(int32_t x, int32_t y);

    int32_t xFocus() const { return m_xFocus; }
    int32_t yFocus() const { return m_yFocus; }
    int32_t totalMovedCells() const { return m_totalMovedCells; }
    platform::Point winPoint1() const { return m_winPoint1; }
    platform::Point winPoint2() const { return m_winPoint2; }
    const std::shared_ptr<const platform::Image>& imgX() const { return m_imgX; }
    const std::shared_ptr<const platform::Image>& imgO() const { return m_imgO; }
    const std::shared_ptr<CustomUIScrollView>& scrollCaroBoard() const { return m_scrollCaroBoard; }
    const std::shared_ptr<CaroBorder>& viewCaroBoard() const { return m_viewCaroBoard; }
    // The stone view on cell (x, y), or null.
    std::shared_ptr<platform::ImageView> stoneAt(int32_t x, int32_t y) const;

    void touchesEnded(const platform::Touches& touches, const platform::Event& event) override;

    platform::View* viewForZoomingInScrollView(platform::ScrollView&) override;
    void scrollViewDidEndZooming(platform::ScrollView& scrollView, platform::View* view, double scale) override;
    void handleDoubleTap(platform::GestureRecognizer& gesture);
    void handleTwoFingerTap(platform::GestureRecognizer& gesture);
    platform::Rect zoomRectForScale(double scale, platform::Point center) const;

private:
    bool isMyTurn() const;

    const TwoPlayerTableOperations* m_table;
    std::function<void(int8_t column, int8_t row)> m_onMove;
    std::array<std::array<CaroCell, kCells>, kCells> m_cells;
    int32_t m_xFocus = 10;
    int32_t m_yFocus = 10;
    int32_t m_totalMovedCells = 0;
    std::shared_ptr<CustomUIScrollView> m_scrollCaroBoard;
    std::shared_ptr<CaroBorder> m_viewCaroBoard;
    std::shared_ptr<const platform::Image> m_imgX;
    std::shared_ptr<const platform::Image> m_imgO;
    platform::Point m_winPoint1 { -1, -1 };
    platform::Point m_winPoint2 { -1, -1 };

    static inline int32_t s_realBoardSize = 560;
    static inline double s_savedZoomScale = 1.0;
};
