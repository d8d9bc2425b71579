#pragma once

#include "games/phomMoi/ui/PhomTableGeometry.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class PhomNewView;

namespace platform {
class View;
}

// The seats of the Phỏm table as the game goes: the two layouts (the draw pile
// shown or not), the result marks and score badges by seat, the money flying between
// a seat and the table, and where a seat's gifts lie on a tablet.
class PhomSeatsView {
public:
    static constexpr int32_t kSeats = 4;

    PhomSeatsView(PhomNewView& table, const PhomTableGeometry::Metrics& metrics);

    // Keeps where the layout puts the four names, where the waiting layout puts them back.
    void saveNamePlaces();
    bool isZoom() const { return m_isZoom; }
    void setZoomed(bool zoomed) { m_isZoom = zoomed; }
    // The playing layout.
    void zoomIn();
    // The waiting layout.
    void zoomOut();
    // The result picture of `kind` (0..4) on the seat's mark, shown; then every
    // mark above the cards.
    void showResultMark(int32_t seat, int32_t kind);
    void showPoint(int32_t seat, const std::string& text);
    void removePoints();
    // The amount flies from the player's seat to the table (a loss) or back (a win).
    void showFlyText(int32_t userId, int32_t amount);
    static platform::Point tabletGiftSlot(int32_t displaySeat, int k);

private:
    std::shared_ptr<platform::View> drawPile() const;
    void animateLayout(bool zoomed);

    PhomNewView& m_table;
    const PhomTableGeometry::Metrics& m_metrics;
    bool m_isZoom = false;
    std::array<platform::Point, kSeats> m_namePoint {};
};
