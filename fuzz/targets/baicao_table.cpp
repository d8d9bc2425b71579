// The Ba cây table, run as CardTableFuzz.h describes. After the run, the table
// still keeps four seats, and a well-formed start naming the table the screen
// shows must still start a game there.
// Libraries: game_baicao_ui

#include "CardTableFuzz.h"

#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/baicao/ui/BaiCaoView.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::CardTableFuzz::initialise("baicao_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CardTableFuzz::run<BaiCaoView>(data, size, *BaiCaoMessageHandler::getInstance(),
        BaiCaoMessageHandler::kGameId, { &BaiCaoMessageHandler::registerWithGameController },
        fuzzing::CardTableFuzz::fourSeatJoin(), [](BaiCaoView& table, const fuzzing::CardTableFuzz::Deliver& deliver) {
            FUZZ_CHECK(table.players().size() == 4);
            transport::Message start(BaiCaoMessageHandler::SC_START);
            start.writeByte(table.roomId());
            start.writeByte(table.boardId());
            start.writeByte(15);
            for (int8_t card : { 1, 2, 3 })
                start.writeByte(card);
            deliver(start);
            FUZZ_CHECK(table.isStartGame());
        });
    return 0;
}
