#pragma once

#include "app/model/MatchResultInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Label;
class View;
} // namespace platform

// The end of a game in the emptied well: who won, and each player's change of
// money, the opponent's half on the left under his seat and the user's on the
// right under his own. It stays until the next game starts or a player leaves.
// Laid on the upright stage, in its points, low in the well; the table shows
// it once the user's report is answered.
class TetrisResultCard {
public:
    explicit TetrisResultCard(platform::View& stage);

    // The server's results for the table; `me` is the user's id. Results of
    // anyone else than the user and one opponent are left out.
    void show(const std::vector<MatchResultInfo>& results, int32_t me);
    void hide();
    bool isShown() const;
    // What one half reads, its lines joined by spaces: the user's or the opponent's.
    std::string shown(bool mine) const;

    const std::shared_ptr<platform::View>& card() const { return m_card; }

private:
    struct Half {
        std::shared_ptr<platform::Label> name;
        std::shared_ptr<platform::Label> outcome;
        std::shared_ptr<platform::Label> money;
    };

    Half makeHalf(double x);
    static void fill(Half& half, const MatchResultInfo& result);

    std::shared_ptr<platform::View> m_card;
    std::array<Half, 2> m_halves;
};
