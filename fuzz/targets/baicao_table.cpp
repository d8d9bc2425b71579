// The Ba cây table, run as BetTableFuzz.h describes. After the run, a
// well-formed start naming the table the screen shows must still start a game
// there.
// Libraries: game_baicao_ui

#include "targets/BetTableFuzz.h"

#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/baicao/ui/BaiCaoView.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::initialiseBetTable("baicao_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::runBetTable<BaiCaoMessageHandler, BaiCaoView>(data, size, GameController::Game::BaiCao,
        [](BaiCaoView& table, const std::function<void(transport::Message&)>& deliver) {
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
