#pragma once

#include "app/model/Player.h"
#include "lobby/ITableScreen.h"
#include "platform/ui/Rect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What every table screen answers, whatever its game, so that the registry, the
// lobby, the dialogs, the table popups and the card views act on the open table
// without naming its class. The two families add their own operations
// (CardTableScreen, TwoPlayerTableOperations).
class GameTableScreen : public virtual ITableScreen {
public:
    using PlayerList = std::vector<std::shared_ptr<Player>>;

    // The table's seats in server order; an empty seat is a record with IDDB -1.
    virtual const PlayerList& players() const = 0;
    virtual void setPlayers(PlayerList players) = 0;
    virtual int32_t ownerID() const = 0;
    virtual void setOwnerID(int32_t ownerID) = 0;
    virtual int32_t interval() const = 0;
    virtual void setInterval(int32_t seconds) = 0;
    virtual bool isGameEnd() const = 0;
    virtual void setIsGameEnd(bool end) = 0;
    // Whether a game is under way, as the table's own family keeps it: what the
    // shared popups ask, whichever game the table plays.
    virtual bool isGameUnderWay() const = 0;
    // The player of the seat tapped last: an entry of players(), or null.
    virtual std::shared_ptr<Player> CurrentControlPlayer() const = 0;
    virtual void setCurrentControlPlayer(std::shared_ptr<Player> player) = 0;
    // Where the seat of that player shows him (avatar, mark, name and money),
    // in the screen's coordinates: what a popup about him keeps in view. None
    // where he has no seat, or the table does not say.
    virtual std::optional<platform::Rect> seatFrameOfPlayer(int32_t) const { return std::nullopt; }

    virtual void setMoney(int32_t stake) = 0;

    virtual void setOwnerWithNewOwner(int32_t ownerId) = 0;
    virtual void playerLeaveWithId(int32_t userId) = 0;
    virtual void resetReady() = 0;
    virtual void unsetSeatInfoWithSeat(int32_t displaySeat) = 0;
    // The name of the seated player with that id; empty when none.
    virtual std::string getPlayerNameFromID(int32_t userId) const = 0;
    virtual void setInvatingOnChair() = 0;
    virtual void unSetInvatingOnChair() = 0;

    virtual void doReady() = 0;
    virtual void doStartGame() = 0;

    // False when no seat holds that user: nothing is shown then.
    virtual bool onChatFromWithId(int32_t userId, const std::string& name, const std::string& text) = 0;
    virtual void onChatFromMeWithText(const std::string& text) = 0;
    // Bubble 0 to 3 by display seat, 4 the system bubble.
    virtual void showChatWithSeat(int32_t bubble, const std::string& text) = 0;
    virtual void onBuzzWithContent(const std::string& text) = 0;

    virtual void showGiftView() = 0;
    virtual void updateMoneyWithUserId(int32_t userId, int64_t money) = 0;
};
