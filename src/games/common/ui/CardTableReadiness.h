#pragma once

#include "games/common/ui/StartButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Player;

namespace platform {
class ImageView;
}

// Who is ready at a card table between games, and the start button that
// follows it: the owner is ready by being the owner and starts; the others
// ready and unready; a changed stake makes them ready again. The start-button
// kinds every card table shares are here; the games add their own.
class CardTableReadiness {
public:
    // The start-button kinds of every card table, by the number the games'
    // setKindOfStart takes; the numbers 3, 4 and from 6 up are each game's own.
    enum Kind : int32_t { kStart = 0, kReady = 1, kUnready = 2, kContinue = 5 };
    // The title of one of the kinds above; none for a game's own.
    static std::optional<std::string> titleOf(int32_t kind);
    // What a tap on the kind does as the table sees it; GameOwn for a game's own.
    static StartButton::Kind roleOf(int32_t kind);

    using PlayerList = std::vector<std::shared_ptr<Player>>;
    struct Table {
        std::function<const PlayerList&()> players;
        std::function<std::shared_ptr<Player>(int32_t displaySeat)> playerAtSeat;
        std::function<std::shared_ptr<platform::ImageView>(int32_t displaySeat)> markOf;
        std::function<int32_t()> ownerId;
        // The start button offers `kind` (the game's setKindOfStart).
        std::function<void(int32_t kind)> offer;
        // Between games, the start button for the user's role (the game's menu).
        std::function<void()> offerForRole;
        // The owner's and the ready players' marks, drawn again.
        std::function<void()> showMarks;
    };

    explicit CardTableReadiness(Table table);

    void ownerChanged(int32_t ownerId) const;
    // A player's ready or unready; true when it changed what the user's own
    // button offers (the table shows the button then).
    bool readyReported(int32_t userId, bool ready) const;
    // Every player but the owner is unready again.
    void resetAll() const;
    // The owner set a new stake: the others must ready again against it.
    void stakeChanged() const;

private:
    // The id of an empty seat, and of no signed-in user.
    static constexpr int32_t kNoPlayer = -1;
    static int32_t myId();
    bool isMeOwner() const;

    Table m_table;
};
