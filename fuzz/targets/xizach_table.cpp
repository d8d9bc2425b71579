// The Xì dách table: the input is a run of server messages handed to the game's
// message handler after the user joined a table, each followed by the
// main-thread work it posted and half a second of the table's clock (the deal,
// the clock, the bubbles). The real handler, logic handler and table screen are
// wired as their tests wire them, without a server. Input: per message a
// big-endian 16-bit command id, a big-endian 16-bit payload length and the
// payload (cut short by the input's end). After the run, a well-formed start
// naming the table the screen shows must still start a game there, with
// the user to act.
// Libraries: game_xizach_ui

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "lobby/RecordingPresenter.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "games/xizach/ui/XiZachView.h"
#include "games/common/ui/GameController.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

platform::ManualClock* manualClock;

transport::Message joinMessage()
{
    transport::Message join(8);
    join.writeByte(2);
    join.writeByte(5);
    join.writeInt(7);
    join.writeInt(100);
    const std::pair<int32_t, const char*> seats[] = { { 7, "an" }, { 42, "binh" }, { 9, "cuong" } };
    for (const auto& [id, name] : seats) {
        join.writeInt(id);
        join.writeUTF(name);
        join.writeLong(5000);
        join.writeShort(1);
        join.writeInt(10);
        join.writeBool(0);
    }
    join.writeInt(-1);
    return join;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const fuzzing::ScratchFolder folder("xizach_table");
    manualClock = new platform::ManualClock();
    platform::UserDefaults::setStandardDirectory(folder.path());
    Resources::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& loop = platform::RunLoop::main();
    loop.reset();
    loop.bindToCurrentThread();
    loop.setClock(*manualClock);
    RecordingPresenter dialogs;
    UIController::setDialogPresenter(&dialogs);
    GameController::resetForTesting();
    XiZachMessageHandler::registerWithGameController();
    auto navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    GameController::setNavigationController(navigation);
    auto me = std::make_shared<Player>();
    me->setIDDB(42);
    me->setName("binh");
    me->setMoney(5000);
    UIController::setMyInfo(me);
    UIController::setGameType(XiZachMessageHandler::kGameId);

    auto handler = XiZachMessageHandler::getInstance();
    auto join = joinMessage();
    handler->onMessage(join);
    loop.runUntilIdle();

    for (std::size_t at = 0; at + 4 <= size;) {
        const auto command = static_cast<std::int16_t>(data[at] << 8 | data[at + 1]);
        const std::size_t length = std::min<std::size_t>(data[at + 2] << 8 | data[at + 3], size - at - 4);
        at += 4;
        transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
        at += length;
        handler->onMessage(message);
        loop.runUntilIdle();
        loop.advance(0.5);
    }

    auto table = std::dynamic_pointer_cast<XiZachView>(GameController::screen(GameController::Game::XiZach));
    FUZZ_CHECK(table);
    transport::Message start(XiZachMessageHandler::SC_START);
    start.writeByte(table->roomId());
    start.writeByte(table->boardId());
    start.writeInt(42);
    start.writeByte(15);
    for (int8_t card : { 1, 2 })
        start.writeByte(card);
    handler->onMessage(start);
    loop.runUntilIdle();
    FUZZ_CHECK(table->isStartGame());
    FUZZ_CHECK(table->nextPlayer() == 42);
    FUZZ_CHECK(table->players().size() == 4);

    GameController::resetForTesting();
    UIController::resetForTesting();
    transport::MobileClient::resetForTesting();
    loop.reset();
    platform::Animator::reset();
    return 0;
}
