// The Xì dách table, run as CardTableFuzz.h describes. After the run, the table
// still keeps four seats, and a well-formed start naming the table the screen
// shows must still start a game there with the user to act.
// Libraries: game_xizach_ui

#include "CardTableFuzz.h"

#include "games/xizach/network/XiZachMessageHandler.h"
#include "games/xizach/ui/XiZachView.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::CardTableFuzz::initialise("xizach_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CardTableFuzz::run<XiZachView>(data, size, *XiZachMessageHandler::getInstance(),
        XiZachMessageHandler::kGameId, { &XiZachMessageHandler::registerWithGameController },
        fuzzing::CardTableFuzz::fourSeatJoin(), [](XiZachView& table, const fuzzing::CardTableFuzz::Deliver& deliver) {
            FUZZ_CHECK(table.players().size() == 4);
            transport::Message start(XiZachMessageHandler::SC_START);
            start.writeByte(table.roomId());
            start.writeByte(table.boardId());
            start.writeInt(42);
            start.writeByte(15);
            for (int8_t card : { 1, 2 })
                start.writeByte(card);
            deliver(start);
            FUZZ_CHECK(table.isStartGame());
            FUZZ_CHECK(table.nextPlayer() == 42);
        });
    return 0;
}
