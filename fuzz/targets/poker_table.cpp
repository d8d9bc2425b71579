// The Poker table, run as CardTableFuzz.h describes, the user at slot 4 of nine
// with three others seated and one empty watcher's place. After the run, a
// well-formed check naming the table the screen shows must still pass the turn on.
// Libraries: game_poker_ui

#include "CardTableFuzz.h"

#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerView.h"

namespace {

transport::Message pokerJoin()
{
    transport::Message join(8);
    join.writeByte(2);
    join.writeByte(5);
    join.writeInt(7);
    join.writeInt(100);
    const int32_t slots[] = { 7, -1, 11, -1, 42, -1, 9, -1, -1, -1 };
    for (int32_t id : slots) {
        join.writeInt(id);
        if (id == -1)
            continue;
        join.writeUTF(id == 42 ? "binh" : "player");
        join.writeLong(5000);
        join.writeShort(1);
        join.writeInt(10);
        join.writeBool(0);
    }
    return join;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::CardTableFuzz::initialise("poker_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CardTableFuzz::run<PokerView>(data, size, *PokerMessageHandler::getInstance(),
        PokerMessageHandler::kPokerGame, { &PokerMessageHandler::registerWithGameController }, pokerJoin(),
        [](PokerView& table, const fuzzing::CardTableFuzz::Deliver& deliver) {
            transport::Message check(PokerMessageHandler::SC_MOVE);
            check.writeByte(PokerMessageHandler::SC_SUB_POKER_CHECK);
            check.writeByte(table.roomId());
            check.writeByte(table.boardId());
            check.writeInt(9);
            check.writeInt(77);
            deliver(check);
            FUZZ_CHECK(table.nowPlaying() == 77);
        });
    return 0;
}
