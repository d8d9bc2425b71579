// The lobby dispatcher: the input is a run of server replies, handed to the
// connection's listener one by one, each followed by the main-thread work it
// posted. Input: a byte of which bit 0 says whether a player is signed in, a byte
// choosing the screen on top, then per reply a big-endian 16-bit command id, a
// big-endian 16-bit payload length and the payload (cut short by the input's end). The lobby is wired as the lobby tests wire it: a
// recording navigation stack with a screen on top that the input chooses, a
// recording game handler, settings in a folder of their own.
// Libraries: app_ui lobby fuzz_lobby_support

#include "FuzzCheck.h"
#include "LobbySingletons.h"
#include "RecordingCommunityScreens.h"
#include "RecordingGameHandler.h"
#include "RecordingPresenter.h"
#include "RecordingScreens.h"
#include "ScratchFolder.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/Animator.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr std::int8_t kRecordedGame = 3;
constexpr std::int8_t kOtherGame = 5;
// A command the lobby hands to the current game as it stands.
constexpr std::int16_t kTableCommand = 12;

const fs::path& settingsFolder()
{
    static const fuzzing::ScratchFolder folder("dispatcher");
    return folder.path();
}
platform::ManualClock* manualClock;

// The screens a reply may find on top of the stack.
const std::vector<std::function<std::shared_ptr<ILobbyScreen>()>> kScreens{
    [] { return nullptr; },
    [] { return std::make_shared<RecordingRoomList>(); },
    [] { return std::make_shared<RecordingBoardGrid>(); },
    [] { return std::make_shared<RecordingGameList>(true); },
    [] { return std::make_shared<RecordingGameList>(false); },
    [] { return std::make_shared<RecordingRegistration>(); },
    [] { return std::make_shared<RecordingTellFriend>(); },
    [] { return std::make_shared<RecordingEventScreen>(); },
    [] { return std::make_shared<RecordingMoneyScreen>(); },
    [] { return std::make_shared<RecordingFriendList>(); },
    [] { return std::make_shared<RecordingInviteList>(); },
    [] { return std::make_shared<RecordingMailbox>(); },
    [] { return std::make_shared<RecordingProfile>(); },
    [] { return std::make_shared<RecordingRanking>(); },
    [] { return std::make_shared<RecordingSubRanking>(); },
    [] { return std::make_shared<RecordingTable>(); },
    [] { return std::make_shared<RecordingCardTable>(); },
    [] { return std::make_shared<RecordingAvatarShop>(); },
    [] { return std::make_shared<RecordingLottoPanelScreen>(); },
    [] { return std::make_shared<RecordingLotto>(); },
};

void startAfresh(RecordingShell& shell, RecordingPresenter& dialogs)
{
    auto& loop = platform::RunLoop::main();
    loop.reset();
    loop.bindToCurrentThread();
    loop.setClock(*manualClock);
    std::error_code error;
    fs::remove_all(settingsFolder(), error);
    platform::UserDefaults::setStandardDirectory(settingsFolder());
    LobbySingletons::start(shell, dialogs);
}

void tearDown()
{
    LobbySingletons::finish();
    platform::NotificationCenter::defaultCenter().resetForTesting();
    platform::PaymentQueue::defaultQueue().resetForTesting();
    // Requests the replies provoked wait in the connection's queue; no server takes them.
    transport::MobileClient::resetForTesting();
    platform::RunLoop::main().reset();
    platform::Animator::reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    manualClock = new platform::ManualClock();
    platform::UserDefaults::setStandardDirectory(settingsFolder());
    // The text and configuration tables are the shipped ones, read once.
    Resources::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    RecordingShell shell;
    RecordingPresenter dialogs;
    startAfresh(shell, dialogs);

    auto recorded = std::make_shared<RecordingGameHandler>(kRecordedGame);
    auto other = std::make_shared<RecordingGameHandler>(kOtherGame);
    GlobalLogicHandler::getInstance().addGameMessageHandler(recorded);
    GlobalLogicHandler::getInstance().addGameMessageHandler(other);
    GlobalMessageHandler::getInstance().setGameMessageHandler(recorded);
    if (data[0] & 1) {
        auto me = std::make_shared<Player>();
        me->setIDDB(42);
        me->setName("binh");
        UIController::setMyInfo(me);
    }
    shell.show(kScreens[data[1] % kScreens.size()]());

    auto& dispatcher = GlobalMessageHandler::getInstance();
    auto& loop = platform::RunLoop::main();
    for (std::size_t at = 2; at + 4 <= size;) {
        const auto command = static_cast<std::int16_t>(data[at] << 8 | data[at + 1]);
        const std::size_t length = std::min<std::size_t>(data[at + 2] << 8 | data[at + 3], size - at - 4);
        at += 4;
        transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
        at += length;
        dispatcher.onMessage(message);
        loop.runUntilIdle();
        // Timers the reply started (a dialog's, a refresh's) fire in a second of
        // the manual clock, not in real time.
        loop.advance(1.0);
    }

    // Still usable: the current game is one of those registered, and the next
    // table command reaches it.
    const auto current = std::dynamic_pointer_cast<RecordingGameHandler>(dispatcher.gameMessageHandler());
    FUZZ_CHECK(current == recorded || current == other);
    const std::size_t before = current->commands().size();
    transport::Message table(kTableCommand);
    dispatcher.onMessage(table);
    loop.runUntilIdle();
    FUZZ_CHECK(current->commands().size() == before + 1);

    tearDown();
    return 0;
}
