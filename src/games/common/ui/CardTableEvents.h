#pragma once

#include "app/model/Player.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/GameController.h"
#include "lobby/OpenTable.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace transport {
class Message;
}

// The table events that the card tables (Tiến lên, Phỏm, the bet tables Ba cây
// and Xì dách, Poker) share, read once from the reading thread and carried to the
// table screen on the main thread: joining, seats, readiness, stakes, chat,
// kicks, bonuses, score texts, refused moves and buzzes. Each game's logic
// handler derives from it, adds its own commands and gives its differences as
// options and hooks. Events naming a table are tested on the reading thread
// against the last join read there; the screen is only called on the main
// thread, in the order the events arrived.
class CardTableEvents {
public:
    using PlayerList = std::vector<std::shared_ptr<Player>>;
    using SeatFactory = std::shared_ptr<Player> (*)();
    // The seat record of a game's kind, a Player subclass.
    template <class Seat>
    static std::shared_ptr<Player> seatRecord()
    {
        return std::make_shared<Seat>();
    }
    // A line logged before a shared command is read, by command id.
    using LogLines = std::vector<std::pair<int16_t, const char*>>;

    // The shared commands a table reads beyond the join, chat, kick, seats
    // taken and left, and buzz, which every card table reads.
    enum Reads : unsigned {
        kReady = 1u << 0,
        kSetMoney = 1u << 1, // the table's stake (19)
        kBetStakes = 1u << 2, // one player's bet (24, 80)
        kBonus = 1u << 3,
        kScore = 1u << 4,
        kMoveError = 1u << 5,
    };
    // Where a leave resets the seats' readiness: before the new owner is set, after
    // it, or not at all.
    enum class LeaveReadiness { BeforeNewOwner, AfterNewOwner, Kept };
    // Whether a player sitting down plays the join sound: before he is seated, or
    // once he is seated and the seats are laid out.
    enum class JoinSound { None, BeforeSeating, AfterSeating };

    struct Options {
        unsigned reads = 0;
        SeatFactory makeSeat = nullptr;
        // At the join, the table takes the seats' readiness and the user's money.
        bool takesSeatsAtJoin = true;
        JoinSound joinSound = JoinSound::None;
        // The seats are laid out again after a player sat down.
        bool reseatsAfterJoin = true;
        LeaveReadiness leaveReadiness = LeaveReadiness::BeforeNewOwner;
        // A bonus of no money is dropped unread by the table.
        bool dropsEmptyBonus = true;
        // A bonus reaches only a seat whose record has a name.
        bool bonusNeedsName = false;
        LogLines logLines;
    };

    virtual ~CardTableEvents() = default;

    // Reading thread: reads a command every card table reads alike (as far as
    // the options take it) and hands it on; false for any other command, which
    // is left unread. Throws when the message is cut short.
    bool onSharedTableMessage(transport::Message& message);

    // Reading thread.
    void onJoinGameSuccessWithRoomId(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void onChatFromBoardWithRoomId(int8_t roomId, int8_t boardId, std::string text, int32_t from);
    void onKickedWithRoomId(int8_t roomId, int8_t boardId, int32_t kickedId);
    void onSomeOneJoinBoardWithSeat(int32_t seat, std::shared_ptr<Player> player);
    void onSomeOneLeaveBoardWithIdLeave(int32_t leaveId, int32_t newOwnerId);
    void onSomeOneReadyWithId(int32_t userId, bool ready);
    // `who` is the player who bet, at the bet tables; -1 for the table's stake.
    void onOwnerSetMoneyWithRoomeId(int8_t roomId, int8_t boardId, int32_t money, int32_t who = -1);
    void onBonusMoneyWithRommId(int8_t roomId, int8_t boardId, int32_t whoBonus, int32_t money, std::string des);
    void onDiemSoWithWho(int32_t who, std::string des);
    void onMoveErrorWithRoomeId(int8_t roomId, int8_t boardId, std::string info);
    void onBuzzWithContent(std::string text);

protected:
    CardTableEvents(int32_t gameId, Options options) : m_gameId(gameId), m_options(std::move(options)) { }

    bool isOpenTable(int8_t roomId, int8_t boardId) const { return m_openTable.isOpen(roomId, boardId); }
    static int32_t signedInId();

    // The game's table screen when it is one of this game's kind, else null.
    std::shared_ptr<CardTableScreen> gameTable() const;
    // Runs `step(table, gameScreen)` on the main thread, when the game's screen is there.
    template <class GameScreen, class Step>
    void onGame(Step step);
    // The same, for an event of the table the screen shows only, tested after the hop.
    template <class GameScreen, class Step>
    void onGameForTable(int8_t roomId, int8_t boardId, Step step);

    // --- the games' differences ---
    // Whether the screen is this game's own kind.
    virtual bool isGameScreen(CardTableScreen& table) const = 0;
    // Reading thread: the seats of a join as the table keeps them.
    virtual PlayerList seatsOfJoin(PlayerList players) const { return players; }
    // Reading thread: a join reply was read (before it is handed on).
    virtual void joinRead(bool /*seatsMe*/) const { }
    // Reading thread: a ready or a bonus was read.
    virtual void readyRead(int32_t /*userId*/) const { }
    virtual void bonusRead(int32_t /*userId*/, int32_t /*money*/, const std::string& /*text*/) const { }
    // Reading thread: whether a player sitting down at `seat` reaches the table.
    virtual bool admitsSeat(int32_t /*seat*/, Player& /*player*/) const { return true; }
    // Main thread: the join shown, before its seats are laid out.
    virtual void joined(CardTableScreen& /*table*/, int32_t /*money*/) { }
    // Main thread: a player is about to sit down.
    virtual void someoneJoins(CardTableScreen& /*table*/) { }
    // Main thread: takes a leaving player off the table.
    virtual void removeLeaver(CardTableScreen& table, int32_t leaveId) { table.playerLeaveWithId(leaveId); }
    // Main thread: a stake set or a bet made.
    virtual void stakeSet(CardTableScreen& /*table*/, int32_t /*money*/, int32_t /*who*/) { }
    // Main thread: the user was kicked and the table left.
    virtual void kickedOut(CardTableScreen& /*table*/) { }
    // Main thread: the server refused a move.
    virtual void moveRefused(CardTableScreen& /*table*/, const std::string& /*info*/) { }

private:
    bool onOptionalTableMessage(transport::Message& message);
    template <class Step>
    void onTable(Step step);
    void joinGameSuccess(int8_t roomId, int8_t boardId, int32_t ownerId, int32_t money, PlayerList players);
    void callKick(int32_t kickedId);
    bool reads(unsigned what) const { return (m_options.reads & what) != 0; }
    void logRead(int16_t command) const;
    std::shared_ptr<Player> makeSeat() const;

    int32_t m_gameId;
    Options m_options;
    // The table of the last join read on the reading thread.
    OpenTable m_openTable;
};

template <class Step>
void CardTableEvents::onTable(Step step)
{
    platform::dispatchToMain([this, step = std::move(step)]() mutable {
        auto table = gameTable();
        if (!table) {
            platform::Log::format("no table screen of game %d for a table event", int { m_gameId });
            return;
        }
        step(*table);
    });
}

template <class GameScreen, class Step>
void CardTableEvents::onGame(Step step)
{
    onTable([step = std::move(step)](CardTableScreen& table) mutable {
        if (auto* screen = dynamic_cast<GameScreen*>(&table))
            step(table, *screen);
    });
}

template <class GameScreen, class Step>
void CardTableEvents::onGameForTable(int8_t roomId, int8_t boardId, Step step)
{
    onGame<GameScreen>([roomId, boardId, step = std::move(step)](CardTableScreen& table, GameScreen& screen) mutable {
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        step(table, screen);
    });
}
