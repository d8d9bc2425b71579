#pragma once

#include "app/model/MatchResultInfo.h"
#include "app/model/Player.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace transport {
class Message;
}

// Reads the table replies whose layout every game shares. Each game's handler
// calls these on the reading thread, inside its own guard: a reply cut short
// throws before anything of it is handed on.
class SharedTableReader {
public:
    // The room and board that a table event names.
    struct Table {
        int8_t roomId = 0;
        int8_t boardId = 0;
    };
    struct JoinBoard {
        Table table;
        int32_t ownerId = 0;
        int32_t stake = 0;
        // In the order received; an empty seat has IDDB -1 and an empty name.
        std::vector<std::shared_ptr<Player>> seats;
        // Whether one of the seats is the signed-in user's.
        bool seatsMe = false;
    };
    struct ChatFromBoard {
        Table table;
        int32_t senderId = 0;
        std::string text;
    };
    // Kick (11), resignation (27), loss on time (23): a table and one player.
    struct TablePlayer {
        Table table;
        int32_t userId = 0;
    };
    struct SomeoneJoin {
        int8_t seat = 0;
        std::shared_ptr<Player> player;
    };
    struct SomeoneLeave {
        int32_t leftId = 0;
        int32_t newOwnerId = 0;
    };
    struct SomeoneReady {
        int32_t userId = 0;
        bool ready = false;
    };
    // The table's stake (19), or one player's stake at Ba cây and Xì dách (24, 80).
    struct Stake {
        Table table;
        int32_t userId = 0;
        int32_t money = 0;
    };
    struct BonusMoney {
        Table table;
        int32_t userId = 0;
        int32_t money = 0;
        std::string text;
    };
    struct TableText {
        Table table;
        std::string text;
    };
    struct Score {
        int32_t userId = 0;
        std::string text;
    };

    // Makes the game's seat record (a Player subclass of the game's kind).
    using SeatFactory = std::function<std::shared_ptr<Player>()>;

    // 8. Seats follow while bytes remain, with their names as sent (Caro, Cờ tướng
    // and Tetris lower-case them afterwards). When a seat is the signed-in user's,
    // the signed-in player takes its experience and money on the main thread,
    // once the whole reply was read.
    static JoinBoard readJoinBoard(transport::Message& message, const SeatFactory& makeSeat);
    // 12. The name as sent; not ready. The card games and Poker also mark the
    // player as not finished (-1); the board games keep the record's 0.
    static SomeoneJoin readSomeoneJoin(transport::Message& message, const SeatFactory& makeSeat, bool marksUnfinished);
    // 9.
    static ChatFromBoard readChatFromBoard(transport::Message& message);
    // 11, 23, 27.
    static TablePlayer readTablePlayer(transport::Message& message);
    // 14.
    static SomeoneLeave readSomeoneLeave(transport::Message& message);
    // 16.
    static SomeoneReady readSomeoneReady(transport::Message& message);
    // 19: the table's stake.
    static Stake readSetMoney(transport::Message& message);
    // 24 at Ba cây and Xì dách: money first, then the player.
    static Stake readStakeMoneyFirst(transport::Message& message);
    // 80 at Ba cây and Xì dách: the player first, then money.
    static Stake readStakeUserFirst(transport::Message& message);
    // 20 (the head; the game reads its own fields after it), 24 (draw offer), 25, 26.
    static Table readTable(transport::Message& message);
    // 37: entries while bytes remain.
    static std::vector<MatchResultInfo> readGameResult(transport::Message& message);
    // 52.
    static BonusMoney readBonusMoney(transport::Message& message);
    // 54.
    static TableText readMoveError(transport::Message& message);
    // 91 at Ba cây and Xì dách.
    static Score readScore(transport::Message& message);
    // 103: the two texts joined as "first: second".
    static std::string readBuzz(transport::Message& message);
};
