#pragma once

#include "games/covua/ui/CoVuaGeometry.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>

namespace platform {
class ImageView;
} // namespace platform

// One chess piece on the table: its picture ("qc_<code>.png"), the square it
// stands on, its move and, while selected, a bob up and back every half second.
class PieceView : public platform::View {
public:
    PieceView(int8_t chessId, const CoVuaGeometry& geometry);

    std::string_view className() const override { return "PieceView"; }

    int8_t chessId() const { return m_chessId; }
    int32_t getX() const { return m_X; }
    int32_t getY() const { return m_Y; }
    bool isSelected() const { return m_isSelected; }
    bool isColor() const { return m_isColor; }
    bool isUp() const { return m_isUp; }
    platform::Point oldCenter() const { return m_oldCenter; }
    platform::Point newCenter() const { return m_newCenter; }
    const std::shared_ptr<platform::ImageView>& picture() const { return m_picture; }

    // Places the piece on (row, column) at once.
    void setXY(int32_t row, int32_t column);
    // Moves it to (row, column) over half a second; the last-move marker is put
    // on the piece and the move sound plays.
    void moveTo(int32_t row, int32_t column, platform::View* lastMoveMarker);
    void setSelected();
    void unSetSelected();
    // One step of the bob.
    void chance();

    static constexpr double kMoveSeconds = 0.5;
    static constexpr double kBobSeconds = 0.45;
    static constexpr double kBobInterval = 0.5;

private:
    CoVuaGeometry m_geometry;
    int8_t m_chessId;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    bool m_isSelected = false;
    bool m_isUp = false;
    bool m_isColor = false;
    platform::Point m_oldCenter;
    platform::Point m_newCenter;
    std::shared_ptr<platform::ImageView> m_picture;
};
