// The Tiến lên tables, southern and northern, run as CardTableFuzz.h describes
// after a first byte whose bit 0 chooses the northern table. After the run, a
// well-formed move naming the table the screen shows must still reach it.
// Libraries: game_tienlenMB_ui

#include "CardTableFuzz.h"

#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/ui/TienLenView.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::CardTableFuzz::initialise("tienlen_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool northern = data[0] & 1;
    std::shared_ptr<TienLenMessageHandler> handler = northern
        ? std::static_pointer_cast<TienLenMessageHandler>(TienLenMBMessageHandler::getInstance())
        : TienLenMessageHandler::getInstance();
    fuzzing::CardTableFuzz::run<TienLenView>(data + 1, size - 1, *handler,
        northern ? 12 : 3,
        { &TienLenMessageHandler::registerWithGameController, &TienLenMBMessageHandler::registerWithGameController },
        fuzzing::CardTableFuzz::fourSeatJoin(), [](TienLenView& table, const fuzzing::CardTableFuzz::Deliver& deliver) {
            transport::Message move(TienLenMessageHandler::SC_MOVE);
            move.writeByte(table.roomId());
            move.writeByte(table.boardId());
            move.writeInt(9);
            move.writeByte(1);
            move.writeByte(8);
            move.writeInt(77);
            deliver(move);
            FUZZ_CHECK(table.currentPlayer() == 77);
        });
    return 0;
}
