// The Phỏm table, run as CardTableFuzz.h describes; the requests the table sends
// go nowhere. After the run, a well-formed discard by a seated player naming the
// table the screen shows must still reach it.
// Libraries: game_phomMoi_ui

#include "CardTableFuzz.h"

#include "games/phomMoi/NullConnection.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/phomMoi/network/PhomNewService.h"
#include "games/phomMoi/ui/PhomNewView.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static NullConnection noConnection;
    fuzzing::CardTableFuzz::initialise("phom_table");
    PhomNewService::getInstance().set_session(noConnection);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::CardTableFuzz::run<PhomNewView>(data, size, *PhomNewMessageHandler::getInstance(),
        PhomNewMessageHandler::kGameId,
        { &PhomNewMessageHandler::registerWithGameController }, fuzzing::CardTableFuzz::fourSeatJoin(),
        [](PhomNewView& table, const fuzzing::CardTableFuzz::Deliver& deliver) {
            const auto& players = table.players();
            const auto seated = std::find_if(players.begin(), players.end(), [&](const auto& player) {
                return player && player->IDDB() != -1 && table.getSeatFromID(player->IDDB()) != -1;
            });
            if (seated == players.end())
                return;
            transport::Message move(PhomNewMessageHandler::SC_MOVE);
            move.writeByte(table.roomId());
            move.writeByte(table.boardId());
            move.writeInt((*seated)->IDDB());
            move.writeInt(77);
            move.writeByte(8);
            move.writeByte(0);
            deliver(move);
            FUZZ_CHECK(table.currentPlayer() == 77);
        });
    return 0;
}
