/*
 * Turns server replies and connection events into changes of lobby state and updates to the screen
 * on top. Typically an "on..." method is called on the thread that reads the connection and moves
 * its data into a main-thread task, where a second method looks up the top screen by interface and
 * fills it; a reply whose screen has gone is dropped or kept in a cache. Dialogs go through
 * UIController, whose OK value and object must be set before a dialog opens. A connection must
 * pass through onConnectionOpened before loginSuccess, because mail arriving between the two is
 * queued and delivered at sign-in.
 */
#include "lobby/GlobalLogicHandler.h"

#include "app/ConnectOKListener.h"
#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "app/URLParser.h"
#include "lobby/IAvatarShopScreen.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/IEventScreen.h"
#include "lobby/IFriendListScreen.h"
#include "lobby/IGameListScreen.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/IInviteFriendScreen.h"
#include "lobby/ILobbyShell.h"
#include "lobby/ILottoPanelScreen.h"
#include "lobby/ILottoScreen.h"
#include "lobby/IMessageScreen.h"
#include "lobby/IMoneyScreen.h"
#include "lobby/IProfileScreen.h"
#include "lobby/IRankingScreen.h"
#include "lobby/IRegistrationScreen.h"
#include "lobby/IRoomListScreen.h"
#include "lobby/ISubRankingScreen.h"
#include "lobby/ITableMoneyScreen.h"
#include "lobby/ITableScreen.h"
#include "lobby/ITellFriendScreen.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/HttpResponse.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/MessageComposer.h"
#include "transport/MobileClient.h"
#include "platform/foundation/NamedException.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

using platform::Log;

namespace {

// Guards the handler list below, which can be read from the connection's thread while handlers are
// being registered elsewhere. Every access in this code takes it.
std::mutex g_handlersMutex;
std::vector<std::shared_ptr<IGameMessageHandler>> g_gameMessageHandlers;

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

GlobalLogicHandler& GlobalLogicHandler::getInstance()
{
    static GlobalLogicHandler instance;
    return instance;
}

std::vector<std::shared_ptr<IGameMessageHandler>> GlobalLogicHandler::getGameMessageHandlers()
{
    // Returns a copy, so callers walk the handlers without holding the lock. std::mutex is not
    // recursive: a handler that registered another from its own callback would deadlock if the
    // lock were still held.
    std::lock_guard lock(g_handlersMutex);
    return g_gameMessageHandlers;
}

void GlobalLogicHandler::addGameMessageHandler(std::shared_ptr<IGameMessageHandler> handler)
{
    std::lock_guard lock(g_handlersMutex);
    // Handlers are compared by pointer, so registering the same object twice leaves one entry. Two
    // separate objects for the same game are both kept, and the lookup in
    // onSetGameTypeSuccessWithGame then decides between them.
    if (std::find(g_gameMessageHandlers.begin(), g_gameMessageHandlers.end(), handler) == g_gameMessageHandlers.end())
        g_gameMessageHandlers.push_back(std::move(handler));
}

// The shell is held as a plain pointer and is not owned. It has to outlive its registration here,
// or be replaced with null first; with null, the navigation calls in this class do nothing.
void GlobalLogicHandler::setShell(ILobbyShell* shell) { m_shell = shell; }

void GlobalLogicHandler::resetForTesting()
{
    {
        std::lock_guard lock(g_handlersMutex);
        g_gameMessageHandlers.clear();
    }
    // After the handler list, the state of one session is dropped: queued mail, remembered prices,
    // the price list request and the refusal flag.
    m_shell = nullptr;
    m_mailBeforeSignIn.reset();
    m_avatarPurchasePrices.clear();
    m_priceListFetch.reset();
    m_loginRefused = false;
    // Repeated checks such as the one in showGiftWhenPictured are scheduled with this object as
    // owner, and this removes those still waiting so that they cannot run in a later test.
    platform::RunLoop::main().cancelAll(this);
}

std::shared_ptr<ILobbyScreen> GlobalLogicHandler::topScreen() const { return m_shell ? m_shell->topScreen() : nullptr; }

void GlobalLogicHandler::popToFirstScreen()
{
    if (m_shell)
        m_shell->popToRootScreen();
}

// --- Connection events ---

void GlobalLogicHandler::onLoginRefused() { m_loginRefused = true; }

void GlobalLogicHandler::onConnectionOpened()
{
    // A refusal recorded on an earlier connection must not change how the end of this one is
    // reported, so the flag is cleared before anything else can arrive.
    m_loginRefused = false;
    platform::dispatchToMain([this] {
        if (m_mailBeforeSignIn && !m_mailBeforeSignIn->empty())
            Log::format("Dropping %zu mail deliveries of a connection where nobody signed in",
                m_mailBeforeSignIn->size());
        // Whether the optional holds a value is itself the state: an engaged queue, even an empty
        // one, means nobody has signed in on this connection and mail must wait, while nullopt
        // means mail goes straight to the mailbox. Mail left from a previous connection is
        // discarded here, since it belongs to no known user.
        m_mailBeforeSignIn.emplace();
    });
}

void GlobalLogicHandler::onSetClientInfoOK() { onConnectOK(); }

void GlobalLogicHandler::onConnectOK()
{
    auto& service = GlobalService::getInstance();
    // Taking a shared pointer keeps the listener alive through its own callback. It is then
    // cleared by identity, passing the pointer that was just called, so the call names exactly
    // which registration is finished.
    if (auto listener = service.getConnectOKListener()) {
        listener->onConnectOK();
        service.clearConnectOKListener(listener.get());
        // Held only for the call: should the screen have closed meanwhile, it is
        // released where it lives, never on this thread.
        platform::dispatchToMain([listener = std::move(listener)] { });
    }
}

void GlobalLogicHandler::onConnectFail()
{
    platform::dispatchToMain([this] {
        // The registration screen deals with a failed connection itself through its listener, and
        // the tell-a-friend screen ignores the failure. From any other screen the user is taken
        // back to the first one and told.
        if (screenOnTop<IRegistrationScreen>()) {
            if (auto listener = GlobalService::getInstance().getConnectOKListener())
                listener->onConnectFail();
            return;
        }
        if (screenOnTop<ITellFriendScreen>())
            return;
        popToFirstScreen();
        showAlertViewWithMessage(text("VURO_connectFail"));
    });
}

void GlobalLogicHandler::onDisconnect()
{
    // Replies to requests sent on the closed connection will not come, so the record of what has
    // been asked for is dropped.
    Resources::getInstance().caches().forgetRequests();
    // Read on the reporting thread: a new connection started from the main thread
    // meanwhile would reset them.
    auto& client = transport::MobileClient::getInstance();
    const int32_t status = client.connectStatus();
    const int64_t total = client.countOfGetSize() + client.countOfSentSize();
    // Reading and clearing in one step makes a refusal count for a single disconnect. The value
    // travels into the task by copy, so a connection opened before the task runs cannot alter it.
    const bool refused = m_loginRefused.exchange(false);

    platform::dispatchToMain([this, status, total, refused] {
        // Screens are popped and tables closed before any dialog opens, so the dialog appears over
        // the first screen and not over one that is being removed.
        popToFirstScreen();
        if (m_shell)
            m_shell->closeTables();
        // Any status other than 2 is shown as a lost signal, with no traffic report. Only status 2
        // goes on to the report, which may itself be absent when little was transferred.
        if (status != 2) {
            showAlertViewWithMessage(text("VURO_lostSignal"));
            return;
        }
        auto report = trafficReport(total);
        if (!report)
            return;
        // The server's reason for refusing the sign-in comes first; the traffic
        // report follows once it is dismissed.
        if (refused)
            UIController::startOKDlgAfterOpen(*report);
        else
            showAlertViewWithMessage(*report);
    });
}

std::optional<std::string> GlobalLogicHandler::trafficReport(int64_t totalBytes)
{
    // Totals under 150 bytes give no report at all, and onDisconnect then shows nothing. From
    // there to 1023 the amount is in bytes, as in "1023 bytes."; from 1024 it is in kilobytes with
    // two decimals, so 1536 gives "1.50 KB.".
    if (totalBytes < 150)
        return std::nullopt;
    const float kilobytes = static_cast<float>(totalBytes) / 1024.0f;
    char amount[64];
    if (kilobytes >= 1.0f)
        std::snprintf(amount, sizeof amount, "%.2f KB.", static_cast<double>(kilobytes));
    else
        std::snprintf(amount, sizeof amount, "%" PRId64 " bytes.", totalBytes);
    return text("VURO_used_size") + amount;
}

void GlobalLogicHandler::closeDialog() { UIController::closeDialog(); }

void GlobalLogicHandler::showAlertViewWithMessage(const std::string& message)
{
    // The OK value is shared by all dialogs and stays set after one closes. Resetting it to
    // DLG_NONE first makes this a plain notice; otherwise pressing OK could carry out the action
    // prepared for an earlier dialog, such as opening a link.
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(message);
}

void GlobalLogicHandler::onShowMessageBox(const std::string& message) { showAlertViewWithMessage(message); }

// --- Sign-in and registration ---

void GlobalLogicHandler::onLoginSuccess(std::shared_ptr<Player> player)
{
    // The reading thread reads nothing else until the main menu is up; a close of
    // the connection ends the wait.
    platform::dispatchToMainAndWait([this, player = std::move(player)] { loginSuccess(player); });
}

void GlobalLogicHandler::loginSuccess(const std::shared_ptr<Player>& player)
{
    // The player and the mailbox change together, on the thread that reads and
    // stores the mailbox, so no mail is ever stored under the previous user.
    UIController::setMyInfo(player);
    // The stored mailbox is loaded before the queued mail is delivered, so the waiting messages
    // are added on top of this user's earlier ones.
    UIController::loadListMessageOfUser(player->IDDB());
    // The exchange empties the member before the deliveries run, which switches deliverMail to
    // direct delivery from this point. If no connection opening was recorded the queue is absent
    // and nothing is replayed.
    if (auto waiting = std::exchange(m_mailBeforeSignIn, std::nullopt)) {
        for (auto& delivery : *waiting)
            delivery();
    }
    UIController::closeDialog();
    // The main menu comes last, once player and mailbox are complete. onLoginSuccess holds the
    // reading thread until this returns, so replies that follow the sign-in find the menu already
    // in place.
    if (m_shell)
        m_shell->pushScreen("MainView");
}

void GlobalLogicHandler::onRegisterInfoWithUsername(
    const std::string&, bool avail, const std::string& prefix, const std::string& to)
{
    platform::dispatchToMain([this, avail, prefix, to] {
        // The progress dialog is closed first on every path, including the one below that shows
        // nothing further.
        closeDialog();
        if (!avail) {
            showAlertViewWithMessage(text("VURO_gameIDAlreadyUsed"));
            return;
        }
        if (UIController::checkApStore())
            return;
        // The in-app SMS composer is never available on the desktop (no device
        // here sends SMS), so the syntax and number are shown for the user to copy.
        UIController::setOkValue(DLG_COPY_SMS_SYNTAX);
        // The object is what the copy action will work on, and it holds the syntax alone. The
        // number is only displayed in the dialog text, so the user has to enter it separately.
        UIController::setObject(prefix);
        UIController::startCancelOkDlg(
            Util::format(text("VURO_syntaxSMS1"), { prefix, to }), text("VURO_cancel"), text("VURO_copy"));
    });
}

void GlobalLogicHandler::showAlertViewRegister(const std::string& message) { showAlertViewWithMessage(message); }

// --- Game choice, rooms, boards ---

void GlobalLogicHandler::onSetGameTypeSuccessWithGame(int8_t gameId, bool /*isShowRoomList: not consulted*/)
{
    // The game type is stored before any handler is looked up, so it is set even when no handler
    // is found and only the log line below results.
    UIController::setGameType(gameId);
    const auto handlers = getGameMessageHandlers();
    // The search runs from the newest registration to the oldest, so of two handlers that both
    // accept the game the one added last wins. The search stops there and the others are not told.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->isGameType(gameId)) {
            // The handler is installed before its onPostSetupGameType runs, so anything that call
            // triggers already meets the right message handler. The title is replaced only for a
            // registered game with a title key; otherwise the previous title stays.
            GlobalMessageHandler::getInstance().setGameMessageHandler(*it);
            if (const GameInfo* game = GameRegistry::find(gameId); game && !game->gameTitleKey.empty())
                UIController::setGameTitle(Util::format("%@", { Resources::getInstance().textOrEmpty(game->gameTitleKey) }));
            (*it)->onPostSetupGameType();
            return;
        }
    }
    platform::Log::format("No handler for game %d", int { gameId });
}

void GlobalLogicHandler::openRoomListIfAsked()
{
    // The room list opens only if the game list is still on top and asks for it. A user who has
    // moved to another screen is not pulled away from it.
    auto gameList = screenOnTop<IGameListScreen>();
    if (gameList && gameList->toRoomList() && m_shell)
        m_shell->pushScreen("RoomView");
}

void GlobalLogicHandler::onRoomList(std::vector<RoomInfo> rooms)
{
    platform::dispatchToMain([this, rooms = std::move(rooms)] { showListRoom(rooms); });
}

void GlobalLogicHandler::showListRoom(const std::vector<RoomInfo>& rooms)
{
    auto roomList = screenOnTop<IRoomListScreen>();
    if (!roomList)
        return;
    // The screen receives the rooms twice: here as the complete flat list, and below divided by
    // level for the table's sections.
    roomList->setRoomList(rooms);
    // All three groups exist from the start, so a level without rooms still has an empty entry for
    // its key. A room whose level is not 0, 1 or 2 joins no group and is present only in the flat
    // list: levels 0, 2, 2 and 5 give groups of one, none and two rooms.
    std::map<int, std::vector<RoomInfo>> groups { { 0, {} }, { 1, {} }, { 2, {} } };
    for (const auto& room : rooms) {
        auto group = groups.find(room.lv());
        if (group != groups.end())
            group->second.push_back(room);
    }
    roomList->setNames(std::move(groups));
    roomList->setKeys({ 0, 1, 2 });
    // The table is reloaded only after both groups and keys are set, since it is drawn from them.
    // The finish call at the end is made only when a reload was in progress on the screen.
    roomList->reloadRoomTable();
    roomList->hideLoadingScreen();
    if (roomList->reloading())
        roomList->dataSourceDidFinishLoadingNewData();
}

void GlobalLogicHandler::onBoardListWithRoomId(int8_t, std::vector<Board> boards)
{
    platform::dispatchToMain([this, boards = std::move(boards)] { showListBoard(boards); });
}

void GlobalLogicHandler::showListBoard(const std::vector<Board>& boards)
{
    auto grid = screenOnTop<IBoardGridScreen>();
    if (!grid)
        return;
    // An exception while filling the grid is logged and goes no further, so the lines after it
    // still hide the loading screen and end a running reload. Without this the user would be left
    // with a spinner.
    try {
        grid->setListBoard(boards);
        grid->reloadData();
    } catch (const std::exception& e) {
        Log::format("exception %s", platform::NamedException::nameOf(e).c_str());
    }
    Log::print("show list board");
    grid->hideLoadingScreen();
    if (grid->reloading())
        grid->dataSourceDidFinishLoadingNewData();
}

void GlobalLogicHandler::onSetMoneyErrorWithError(const std::string& message)
{
    platform::dispatchToMain([this, message] {
        // The grid's touch counter goes back to zero before the message is shown, because the
        // attempt that it was counting has been refused.
        if (auto grid = screenOnTop<IBoardGridScreen>())
            grid->setnumOfTouchUp(0);
        showAlertViewWithMessage(message);
    });
}

// --- Notices, information, version ---

void GlobalLogicHandler::onGetInfoWithSubId(int8_t key, const std::optional<std::string>& info)
{
    // The key selects who receives the text. For keys 1, 6 and 13 a missing text is passed on as
    // an empty string, so the screen is still called; keys 3 and 8 do nothing without one. Key 8
    // is handled directly on the calling thread, the others on the main thread. Unknown keys are
    // ignored.
    switch (key) {
    case 1: platform::dispatchToMain([this, info] { updateTellFriendViewWithInfo(info.value_or("")); }); break;
    case 2:
        // Without a number nothing is dialled; the user is still shown one.
        platform::dispatchToMain([number = info.value_or("")] { UIController::callHotlineFromServer(number); });
        break;
    case 3:
        // Without a link there is nothing to offer.
        if (info)
            platform::dispatchToMain([this, link = *info] { showInfo(link); });
        break;
    case 6: platform::dispatchToMain([this, info] { showEvent(info.value_or("")); }); break;
    case 8:
        if (info)
            applyApplicationFlags(*info);
        break;
    case 13: platform::dispatchToMain([this, info] { showInfoEventTopup(info.value_or("")); }); break;
    default: break;
    }
}

void GlobalLogicHandler::applyApplicationFlags(const std::string& flags)
{
    const std::string bundleVersion = Resources::getInstance().infoText("CFBundleVersion").value_or("");
    std::size_t start = 0;
    // The flags are items separated by semicolons. The condition allows start to equal the size,
    // so an empty string or a trailing semicolon yields one empty item, which the length check
    // skips; the last item sets start to size + 1 and ends the loop.
    while (start <= flags.size()) {
        std::size_t end = flags.find(';', start);
        if (end == std::string::npos)
            end = flags.size();
        const std::string_view item(flags.data() + start, end - start);
        // Only items starting with "1-" count. With bundle version "2.1", the flags "1-2.1;7-x"
        // switch SMS on, while "1-2.0" switches it off. Without such an item the switch is left as
        // it was, and if there are several the last one decides.
        if (item.size() >= 2 && item.substr(0, 2) == "1-")
            VuroOnlineAppDelegate::setSwitchOnSMS(item.substr(2) == bundleVersion);
        start = end + 1;
    }
}

void GlobalLogicHandler::updateTellFriendViewWithInfo(const std::string& info)
{
    if (auto screen = screenOnTop<ITellFriendScreen>())
        screen->updateWithInfo(info);
}

void GlobalLogicHandler::showInfo(const std::string& link)
{
    // The action and its link are placed in UIController before the dialog opens, because the OK
    // handler finds them there and not in the dialog. Cancelling leaves them set until another
    // dialog replaces them.
    UIController::setOkValue(DLG_OPEN_NOTICE_LINK);
    UIController::setObject(link);
    UIController::startCancelOkDlg(text("VURO_notice"), text("VURO_cancel"), text("VURO_OK"));
}

void GlobalLogicHandler::showEvent(const std::string& info)
{
    if (auto screen = screenOnTop<IEventScreen>())
        screen->showEventWithInfo(info);
}

void GlobalLogicHandler::showInfoEventTopup(const std::string& info)
{
    if (auto screen = screenOnTop<IMoneyScreen>())
        screen->showInfoEvent(info);
}

void GlobalLogicHandler::onVersionWithInfo(const std::string& info, const std::string& url)
{
    platform::dispatchToMain([this, info, url] { showVersion(info, url); });
}

void GlobalLogicHandler::showVersion(const std::string& info, const std::string& url)
{
    UIController::setOkValue(DLG_NEW_VERSION);
    UIController::setObject(url);
    UIController::startCancelOkDlg(info, text("VURO_cancel"), text("VURO_download"));
}

void GlobalLogicHandler::onPresentReceived(std::vector<Asset> presents)
{
    // One notice per present; each closes the one before. A notice only: its OK
    // must not act for whatever the avatar shop has selected.
    for (std::size_t i = 0; i < presents.size(); ++i)
        platform::dispatchToMain([this] { showAlertViewWithMessage(text("VURO_getPresent")); });
}

void GlobalLogicHandler::runNotice(const std::string& notice)
{
    if (!m_shell)
        return;
    if (UIController::checkVersioniOS4()) {
        Log::print("iOS 4");
        m_shell->startEventWithiOS4(notice);
    } else {
        Log::print("iOS 3");
        m_shell->startEventWithiOS3(notice);
    }
}

// --- Friends, chat, mail and invitations ---

void GlobalLogicHandler::onReloadTableView(const std::shared_ptr<ILobbyScreen>& screen)
{
    // The caller passes the screen it has just filled, and this picks the reload call which that
    // kind of screen offers; the invitation screen has its own name for it. Each branch also hides
    // the loading screen. A null pointer or another kind of screen matches no cast and nothing
    // happens.
    if (auto friends = std::dynamic_pointer_cast<IFriendListScreen>(screen)) {
        friends->forceReloadTableView();
        friends->hideLoadingScreen();
    } else if (auto ranking = std::dynamic_pointer_cast<IRankingScreen>(screen)) {
        ranking->forceReloadTableView();
        ranking->hideLoadingScreen();
    } else if (auto subRanking = std::dynamic_pointer_cast<ISubRankingScreen>(screen)) {
        subRanking->forceReloadTableView();
        subRanking->hideLoadingScreen();
    } else if (auto invite = std::dynamic_pointer_cast<IInviteFriendScreen>(screen)) {
        invite->showDataTableView();
        invite->hideLoadingScreen();
    }
}

void GlobalLogicHandler::onChatFromWithMessage(std::shared_ptr<VuroMessage> message)
{
    platform::dispatchToMain([this, message = std::move(message)] { onViewControllerChatFromWithMessage(message); });
}

void GlobalLogicHandler::onViewControllerChatFromWithMessage(const std::shared_ptr<VuroMessage>& message)
{
    // An open friend list or mailbox takes the message itself, and nothing here stores it as well.
    // Only when neither is on top does it go to the mailbox, by way of deliverMail, which may hold
    // it back until sign-in.
    if (auto friends = screenOnTop<IFriendListScreen>()) {
        friends->onChatFromWithMessage(message);
        return;
    }
    if (auto mailbox = screenOnTop<IMessageScreen>()) {
        mailbox->onNewMessage(message);
        return;
    }
    deliverMail([this, message] { putMessageInMailbox(message); });
}

void GlobalLogicHandler::deliverMail(std::function<void()> delivery)
{
    // The queue has no lock. It is used from main-thread tasks only, here as in onConnectionOpened
    // and loginSuccess, and new callers must keep to that. Deliveries run later in the order they
    // were queued.
    if (m_mailBeforeSignIn)
        m_mailBeforeSignIn->push_back(std::move(delivery));
    else
        delivery();
}

void GlobalLogicHandler::putMessageInMailbox(const std::shared_ptr<VuroMessage>& message)
{
    UIController::addItemIntoListMessage(message);
    const auto& mailbox = UIController::listMessage();
    // The badge shows the unread count of the whole mailbox, recounted each time, so it cannot
    // drift from the contents. Null entries are skipped: three messages of which one is read give
    // 2.
    const int unread = static_cast<int>(
        std::count_if(mailbox.begin(), mailbox.end(), [](const auto& entry) { return entry && !entry->isRead(); }));
    if (m_shell)
        m_shell->showAlertMessageButton(unread);
}

void GlobalLogicHandler::onAddFriendWithResult(int8_t result)
{
    platform::dispatchToMain([this, result] { onGameControllerAddFriendResult(result); });
}

void GlobalLogicHandler::onGameControllerAddFriendResult(int8_t result)
{
    // Result 0 is success and 2 means too many friends. Every other value, not just 1, is reported
    // as the friend already existing.
    const char* key = result == 0 ? "VURO_addFriendOK" : result == 2 ? "VURO_tooMuchFriend" : "VURO_friendExist";
    showAlertViewWithMessage(text(key));
}

void GlobalLogicHandler::onDelFriendResult(int8_t result)
{
    platform::dispatchToMain([this, result] { onGameControllerDelFriend(result); });
}

void GlobalLogicHandler::onGameControllerDelFriend(int8_t result)
{
    if (auto friends = screenOnTop<IFriendListScreen>())
        friends->onDelFriendResult(result);
}

void GlobalLogicHandler::onSearchResult(const std::vector<Player>& players)
{
    // The reply does not say what the search was for, so the nickname saved under this key is
    // compared with each result. The match must be exact, including case. The first one is sent as
    // a friend request and no notice is shown here; with no saved nickname or no match the user is
    // told it was not found.
    const auto nick = platform::UserDefaults::standardUserDefaults().stringForKey("REQUEST_ADD_FRIEND");
    if (nick) {
        for (const auto& player : players) {
            if (player.name() == *nick) {
                GlobalService::getInstance().addFriendWithId(player.IDDB(), 1);
                return;
            }
        }
    }
    platform::dispatchToMain([this] { showAlertViewWithMessage(text("VURO_notFoundNick")); });
}

void GlobalLogicHandler::onFriendList(std::vector<Player> friends)
{
    platform::dispatchToMain([this, friends = std::move(friends)]() mutable {
        if (auto screen = screenOnTop<IFriendListScreen>()) {
            screen->setFriendList(std::move(friends));
            onReloadTableView(screen);
        } else if (auto invite = screenOnTop<IInviteFriendScreen>()) {
            // The friend list shows everybody, but the invitation screen is given only those whose
            // isReady is not 0. onWaitingList fills the same list without this filter.
            std::vector<Player> online;
            std::copy_if(friends.begin(), friends.end(), std::back_inserter(online),
                [](const Player& player) { return player.isReady() != 0; });
            invite->setOnlineList(std::move(online));
            onReloadTableView(invite);
        }
    });
}

void GlobalLogicHandler::onWaitingList(std::vector<Player> players)
{
    platform::dispatchToMain([this, players = std::move(players)]() mutable {
        if (auto invite = screenOnTop<IInviteFriendScreen>()) {
            invite->setOnlineList(std::move(players));
            onReloadTableView(invite);
        }
    });
}

void GlobalLogicHandler::onInvitedJoinBoardWithGameId(
    int8_t gameId, int8_t roomId, int8_t boardId, const std::string& password, const std::string& message)
{
    // Invitations are turned away on the calling thread when the user does not accept them, before
    // any data is packed or any dialog state is touched.
    if (!UIController::inviting())
        return;
    nlohmann::json invitation = {
        { "gameid", gameId },
        { "roomid", roomId },
        { "boardid", boardId },
        { "password", password },
        { "message", message },
    };
    platform::dispatchToMain([this, invitation = std::move(invitation)] { onInvitedJoinBoard(invitation); });
}

void GlobalLogicHandler::onInvitedJoinBoard(const nlohmann::json& invitation)
{
    // The invitation is stored before the check for an automatic press, so its game, room, board
    // and password are available even when the method returns without opening a dialog.
    UIController::setObject(invitation);
    UIController::setOkValue(DLG_INVITATION);
    if (m_shell && m_shell->findAutoPress())
        return;
    UIController::startCancelOkDlg(
        invitation.value("message", std::string()), text("VURO_cancel"), text("VURO_OK"));
}

void GlobalLogicHandler::onListNewMessage(MessageList messages, bool replacesFriendRequests, bool replacesAdvertisements)
{
    if (messages.empty())
        return;
    platform::dispatchToMain([this, messages = std::move(messages), replacesFriendRequests, replacesAdvertisements] {
        // The removals are part of the delivery and do not run ahead of it. If mail has to wait
        // for sign-in, they act on the mailbox of the user who signs in, immediately before the
        // new messages are added, and not on whatever list is loaded now.
        deliverMail([this, messages, replacesFriendRequests, replacesAdvertisements] {
            if (replacesFriendRequests)
                UIController::removeAllAddFriendMessagesIntoListMessage();
            if (replacesAdvertisements)
                UIController::removeItemsIntoListMessage(UIController::listMessageWithFilter(4));
            setListNewMessage(messages);
        });
    });
}

void GlobalLogicHandler::setListNewMessage(const MessageList& messages)
{
    if (messages.empty())
        return;
    bool firstTaken = false;
    // A friend request is not a chat line, so when one comes first the friend list does not take
    // it and the whole batch goes to the mailbox below. Only the first message is examined; later
    // ones are stored whatever their kind.
    if (auto friends = screenOnTop<IFriendListScreen>(); friends && !messages.front()->isRequestAddFriend()) {
        friends->onChatFromWithMessage(messages.front());
        firstTaken = true;
    } else if (auto mailbox = screenOnTop<IMessageScreen>()) {
        mailbox->onNewMessage(messages.front());
        firstTaken = true;
    }
    if (firstTaken) {
        // Only the first reaches the screen; the others are kept in the mailbox
        // rather than lost.
        for (std::size_t i = 1; i < messages.size(); ++i)
            UIController::addItemIntoListMessage(messages[i]);
        return;
    }
    for (const auto& message : messages)
        UIController::addItemIntoListMessage(message);
    if (m_shell) {
        // The old button is removed before the shell reloads its new mail, so it does not remain
        // with an outdated count.
        m_shell->removeAlertMessageButton();
        m_shell->reloadNewMails();
    }
}

// --- Profile, achievements, rankings, player card ---

void GlobalLogicHandler::onMyUserDataWithUser(User user, std::optional<Province> province)
{
    platform::dispatchToMain([this, user = std::move(user), province = std::move(province)]() mutable {
        onViewMyUserDataWithUser(std::move(user), province);
    });
}

void GlobalLogicHandler::onViewMyUserDataWithUser(User user, const std::optional<Province>& province)
{
    // A name lookup that returns the id itself in digits means the province is not in the list: id
    // 12 giving "12". It is then added, before the profile is filled, so that the profile can show
    // its name.
    if (province && Province::getProviceNameWithId(province->pId()) == std::to_string(province->pId()))
        Province::list().push_back(*province);
    if (auto profile = screenOnTop<IProfileScreen>())
        profile->onMyUserDataWithUser(std::move(user));
}

void GlobalLogicHandler::onMyAchievement(std::array<int32_t, 6> achievement)
{
    platform::dispatchToMain([this, achievement] { onViewMyAchievement(achievement); });
}

void GlobalLogicHandler::onViewMyAchievement(const std::array<int32_t, 6>& achievement)
{
    // The first of the six values is passed separately as the game id, and the complete array is
    // passed with it, so the statistics begin at index 1.
    if (auto profile = screenOnTop<IProfileScreen>())
        profile->onMyAchievementWithGameId(achievement[0], achievement);
}

void GlobalLogicHandler::onMyAssets(std::vector<Asset> assets)
{
    platform::dispatchToMain([this, assets = std::move(assets)]() mutable { onViewMyAssets(std::move(assets)); });
}

void GlobalLogicHandler::onViewMyAssets(std::vector<Asset> assets)
{
    if (auto profile = screenOnTop<IProfileScreen>())
        profile->onMyAssetsWithAssets(std::move(assets));
}

void GlobalLogicHandler::onSetMyUserData()
{
    platform::dispatchToMain([this] { onShowMessageBox(text("VURO_changePassSuccess")); });
}

void GlobalLogicHandler::onChangePass(bool ok)
{
    // Only an accepted change replaces the stored sign-in copy; either answer
    // ends the pending one.
    auto& credentials = platform::CredentialStore::shared();
    // The new password was put aside when the change was requested, and the reply carries only yes
    // or no. A success without a pending entry changes nothing in the store.
    if (auto pending = credentials.passwordForName(platform::CredentialStore::loginNewPass); ok && pending) {
        credentials.setPassword(*pending, platform::CredentialStore::loginOldPass);
        // The saved sign-in is this user's: the next sign-in, by hand or at
        // launch, must send the new password, not the one the server now refuses.
        auto& settings = platform::UserDefaults::standardUserDefaults();
        const auto savedUser = settings.stringForKey("uname");
        // The saved user name has to be present and equal to the one now signed in. If the sign-in
        // saved on this computer belongs to another account, its password is left alone.
        if (savedUser && savedUser == settings.stringForKey("VURO_LOGIN_USERNAME"))
            credentials.setPassword(*pending, platform::CredentialStore::password);
    }
    credentials.removePassword(platform::CredentialStore::loginNewPass);
    platform::dispatchToMain(
        [this, ok] { onShowMessageBox(text(ok ? "VURO_changePassSuccess" : "VURO_changePassUnSuccess")); });
}

void GlobalLogicHandler::onPlayerDetail(PlayerCard card)
{
    platform::dispatchToMain([this, card = std::move(card)] { onViewPlayerDetail(card); });
}

void GlobalLogicHandler::onViewPlayerDetail(const PlayerCard& card)
{
    // The player card can be requested from the ranking or from a table; the one on top receives
    // it, and with neither the card is dropped.
    if (auto ranking = screenOnTop<ISubRankingScreen>())
        ranking->onRequestDetail(card);
    else if (auto table = screenOnTop<ITableScreen>())
        table->onRequestDetail(card);
}

void GlobalLogicHandler::onGetTopLit(std::vector<Ranking> rankings)
{
    platform::dispatchToMain([this, rankings = std::move(rankings)]() mutable {
        if (auto screen = screenOnTop<IRankingScreen>()) {
            screen->setListRanking(std::move(rankings));
            onReloadTableView(screen);
        }
    });
}

void GlobalLogicHandler::onProvinceList(std::vector<Province> provinces)
{
    platform::dispatchToMain(
        [this, provinces = std::move(provinces)]() mutable { loadProvinceList(std::move(provinces)); });
}

void GlobalLogicHandler::loadProvinceList(std::vector<Province> provinces)
{
    Province::setList(std::move(provinces));
    if (auto profile = screenOnTop<IProfileScreen>())
        profile->showProvinces(Province::list());
}

void GlobalLogicHandler::onStrongestListWithPage(int8_t page, int8_t, std::vector<Player> players)
{
    // Both rankings fill the same kind of screen, so this one uses the other's path.
    onRichestListWithPage(page, std::move(players));
}

void GlobalLogicHandler::onRichestListWithPage(int8_t, std::vector<Player> players)
{
    platform::dispatchToMain([this, players = std::move(players)]() mutable {
        if (auto screen = screenOnTop<ISubRankingScreen>()) {
            // This is a reference to the screen's own rows, so new entries are appended to it and
            // earlier pages stay. The page number is not consulted: pages appear in order of
            // arrival, and a page received twice would be listed twice.
            auto& rows = screen->listSubRanking();
            std::move(players.begin(), players.end(), std::back_inserter(rows));
            onReloadTableView(screen);
        }
    });
}

// --- Lottery ---

void GlobalLogicHandler::onGetTimeNextRound(int32_t seconds)
{
    platform::dispatchToMain([this, seconds] {
        if (auto lotto = screenOnTop<ILottoScreen>())
            lotto->showTimer(seconds);
        else if (auto screen = screenOnTop<ILottoPanelScreen>())
            screen->showRemainTimer(seconds);
    });
}

void GlobalLogicHandler::onGetLottoHistory(std::vector<LottoResult> results)
{
    platform::dispatchToMain([this, results = std::move(results)]() mutable {
        if (auto lotto = screenOnTop<ILottoScreen>())
            lotto->showLottoHistory(std::move(results));
        else if (auto screen = screenOnTop<ILottoPanelScreen>())
            screen->reloadDataLottoHistory(std::move(results));
    });
}

void GlobalLogicHandler::onGetMyLottoHistory(std::vector<MyLotto> tickets)
{
    platform::dispatchToMain([this, tickets = std::move(tickets)]() mutable {
        if (auto lotto = screenOnTop<ILottoScreen>())
            lotto->showBoughtNumbers(std::move(tickets));
        else if (auto screen = screenOnTop<ILottoPanelScreen>())
            screen->reloadDataMyHistory(std::move(tickets));
    });
}

void GlobalLogicHandler::onGetBuyLotto(bool ok, int32_t money, const std::string& note)
{
    // The answers come in the order of the purchases: each takes the number of its own.
    const auto number = GlobalService::getInstance().takeLottoPurchaseNumber();
    platform::dispatchToMain([this, ok, money, number, note] { getBuyLotto(ok, money, number, note); });
}

void GlobalLogicHandler::getBuyLotto(bool ok, int32_t money, std::optional<int32_t> number, const std::string& note)
{
    // The server's note is shown for success and failure alike. The number is added to the screen
    // only if the purchase went through and its request was still on record.
    showAlertViewWithMessage(note);
    if (!ok || !number)
        return;
    if (auto lotto = screenOnTop<ILottoScreen>())
        lotto->showBoughtNumber(*number, money);
}

void GlobalLogicHandler::onReceivedLottoResult(int32_t, const std::string& note)
{
    platform::dispatchToMain([this, note] { showAlertViewWithMessage(note); });
}

// --- Shop, items, presents ---

void GlobalLogicHandler::onAvatarList(std::vector<Avatar> avatars, int32_t totalPages, std::optional<int32_t> type)
{
    // The reply names no page: the request does.
    auto asked = GlobalService::getInstance().takeAvatarShopPage();
    platform::dispatchToMain([this, avatars = std::move(avatars), totalPages, type, asked]() mutable {
        loadListAvatars(std::move(avatars), totalPages, type, asked);
    });
}

void GlobalLogicHandler::loadListAvatars(std::vector<Avatar> avatars, int32_t totalPages, std::optional<int32_t> type,
    std::optional<GlobalService::ShopPage> asked)
{
    auto shop = screenOnTop<IAvatarShopScreen>();
    if (!shop)
        return;
    // The request's page is preferred to the current one, because the user may have turned the
    // page while waiting. If page 2 was requested and page 3 is now open, the avatars are cached
    // as page 2 and the layout below is skipped.
    const int32_t page = asked ? asked->page : shop->currentPage();
    // An empty page has no last entry to take its type from: it is the tab's that asked for it.
    const int32_t pageType = type.value_or(asked ? asked->type : shop->type());
    Resources::getInstance().setAvatarsShopList(std::move(avatars), page, pageType, totalPages);
    // The answer to a page or tab the user has since left is kept for later, not
    // laid out as the page shown.
    const bool movedOn = asked && (shop->type() != asked->type || shop->currentPage() != asked->page);
    // Kind 0 is the avatar side of the shop and kind 1, tested in loadListItems, the item side.
    // Without a recorded request movedOn is false and the reply is taken to be for the page shown.
    if (shop->kindOfShop() != 0 || movedOn)
        return;
    shop->initPagesWithNumber(totalPages);
}

void GlobalLogicHandler::onItemsList(std::vector<ItemInfo> items, int32_t categoryId, int8_t gender, int32_t totalPages)
{
    auto askedPage = GlobalService::getInstance().takeItemsPage();
    platform::dispatchToMain([this, items = std::move(items), categoryId, gender, totalPages, askedPage]() mutable {
        loadListItems(std::move(items), categoryId, gender, totalPages, askedPage);
    });
}

void GlobalLogicHandler::loadListItems(std::vector<ItemInfo> items, int32_t categoryId, int8_t gender,
    int32_t totalPages, std::optional<int32_t> askedPage)
{
    auto shop = screenOnTop<IAvatarShopScreen>();
    if (!shop)
        return;
    const int32_t page = askedPage.value_or(shop->currentPage());
    // As with avatars, the items are cached under the page they were requested for before deciding
    // whether to show them, so a late reply is still of use when the user returns.
    Resources::getInstance().setItemsOfCategory(std::move(items), categoryId, gender, page, totalPages);
    if (shop->kindOfShop() != 1 || shop->currentPage() != page)
        return;
    shop->initPagesWithNumber(totalPages);
}

void GlobalLogicHandler::rememberAvatarPurchase(int32_t avatarId)
{
    if (auto shop = screenOnTop<IAvatarShopScreen>()) {
        // The price is kept by avatar id until the success reply, which carries only the id.
        // Buying the same avatar again before that reply overwrites the entry, and without a shop
        // on top or a price nothing is recorded.
        if (auto price = shop->buyAvatarPrice())
            m_avatarPurchasePrices[avatarId] = *price;
    }
}

void GlobalLogicHandler::onBuyAvatarSuccessWithId(int32_t avatarId)
{
    platform::dispatchToMain([this, avatarId] {
        // The price is the one remembered when this avatar's purchase was sent, so
        // the money follows the purchase whatever screen is on top now.
        std::optional<int32_t> price;
        if (auto remembered = m_avatarPurchasePrices.find(avatarId); remembered != m_avatarPurchasePrices.end()) {
            price = remembered->second;
            // The entry is erased once used, so a later success for the same avatar cannot be
            // charged at an old price. Only if none was remembered is the shop's current selection
            // consulted, and without either the balance stays unchanged.
            m_avatarPurchasePrices.erase(remembered);
        } else if (auto shop = screenOnTop<IAvatarShopScreen>()) {
            price = shop->buyAvatarPrice();
        }
        if (price) {
            if (auto me = UIController::myInfo())
                me->addMoney(-static_cast<int64_t>(*price));
        }
        showAlertViewWithMessage(text("VURO_buyAvatarOK"));
    });
}

void GlobalLogicHandler::onBuyAvatarSuccessWithPayment(int32_t payment)
{
    // Here the reply states the amount paid, so no remembered price is needed. It is widened to 64
    // bits before the sign is changed, since negating the lowest 32-bit value would overflow.
    if (auto me = UIController::myInfo())
        me->addMoney(-static_cast<int64_t>(payment));
    platform::dispatchToMain([this] { showAlertViewWithMessage(text("VURO_buyItemOK")); });
}

void GlobalLogicHandler::onBuyAvatarFail(const std::string& message)
{
    platform::dispatchToMain([message] { UIController::startCancelDlg(message); });
}

void GlobalLogicHandler::onUserItemsOfCategoryInfo(UserItemsOfCategory items)
{
    platform::dispatchToMain([items = std::move(items)] {
        // The result is broadcast by name, not handed to the top screen, so whoever observes
        // "reloadMyItems" gets it. Posting from the main thread lets observers touch the interface
        // directly.
        platform::NotificationCenter::defaultCenter().postNotificationName("reloadMyItems", items);
    });
}

void GlobalLogicHandler::onDeleteItemFail(const std::string& message)
{
    platform::dispatchToMain([message] { UIController::startCancelDlg(message); });
}

void GlobalLogicHandler::onUpdateSetUsing()
{
    platform::dispatchToMain([this] {
        if (auto profile = screenOnTop<IProfileScreen>())
            profile->updateLoadUsing();
    });
}

void GlobalLogicHandler::onGetListItemsEvent(std::vector<Asset> assets)
{
    platform::dispatchToMain([assets = std::move(assets)] {
        platform::NotificationCenter::defaultCenter().postNotificationName("reloadItemEvent", assets);
    });
}

void GlobalLogicHandler::onOpenGift(int8_t returnCode, const std::string& message, int32_t money)
{
    platform::dispatchToMain([this, returnCode, message, money] { openGift(returnCode, message, money); });
}

void GlobalLogicHandler::openGift(int8_t returnCode, const std::string& message, int32_t money)
{
    // A notice only: its OK must not act for whatever the avatar shop has selected.
    showAlertViewWithMessage(message);
    // Any code but 0 means the gift was not opened: the message has been shown and neither the
    // balance nor the profile's list may change. On success the money is added even if the profile
    // is no longer on top.
    if (returnCode != 0)
        return;
    if (auto me = UIController::myInfo())
        me->addMoney(money);
    if (auto profile = screenOnTop<IProfileScreen>())
        profile->deleteAsset();
}

void GlobalLogicHandler::onChangeAvatarSuccess(int32_t avatarId)
{
    // The screens read the signed-in player on the main thread, so it changes there.
    platform::dispatchToMain([this, avatarId] {
        if (auto me = UIController::myInfo())
            me->setAvatar(avatarId);
        if (auto profile = screenOnTop<IProfileScreen>())
            profile->updateChangeAvatar();
    });
}

void GlobalLogicHandler::onShowMyAvatars(std::vector<Avatar> avatars)
{
    platform::dispatchToMain([avatars = std::move(avatars)] {
        platform::NotificationCenter::defaultCenter().postNotificationName("reloadMyAvatars", avatars);
    });
}

// --- Table gifts and pictures ---

void GlobalLogicHandler::onListGift(std::vector<CategoryShopInfo> categories)
{
    platform::dispatchToMain([this, categories = std::move(categories)]() mutable {
        if (auto table = screenOnTop<ITableScreen>())
            table->onShowListGift(std::move(categories));
    });
}

void GlobalLogicHandler::onItemsOfGiftInfo(ItemsOfCategory items)
{
    platform::dispatchToMain([this, items = std::move(items)]() mutable {
        if (auto table = screenOnTop<ITableScreen>())
            table->onShowItemsWithGift(std::move(items));
    });
}

void GlobalLogicHandler::onGiveGiftWithItem(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    platform::dispatchToMain([this, itemId, fromUserId, toUserId] { giveGift(itemId, fromUserId, toUserId); });
}

void GlobalLogicHandler::onGiveGiftFail(const std::string& text)
{
    // No gift comes to the table; the popup closed when it was bought.
    platform::Log::format("The gift was refused: %s", text.c_str());
}

void GlobalLogicHandler::giveGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    showGiftWhenPictured(itemId, fromUserId, toUserId, 0);
}

void GlobalLogicHandler::showGiftWhenPictured(int32_t itemId, int32_t fromUserId, int32_t toUserId, double waitedSeconds)
{
    // The first look asks the server for the picture once; a picture that has not
    // come within the bound is given up on, and the gift shows with the placeholder.
    const bool pictured = Resources::getInstance().hasItemImageWithKey(itemId);
    // The elapsed time is carried as an argument and grows by one step per check, so several gifts
    // can wait independently without shared counters. If the step were 0.5 and the bound 2, looks
    // would follow at 0, 0.5, 1, 1.5 and 2, and the last would show the gift regardless.
    if (!pictured && waitedSeconds < kGiftPictureWaitSeconds) {
        platform::RunLoop::main().schedule(
            kGiftPictureCheckSeconds,
            [this, itemId, fromUserId, toUserId, waitedSeconds] {
                showGiftWhenPictured(itemId, fromUserId, toUserId, waitedSeconds + kGiftPictureCheckSeconds);
            },
            this);
        return;
    }
    if (!pictured)
        Log::format("giveGift: no picture for item %d, shown without it", itemId);
    // The table is looked up only now, after the wait. If the player has left it in the meantime
    // the gift is not shown.
    if (auto table = screenOnTop<ITableScreen>())
        table->onShowGift(itemId, fromUserId, toUserId);
}

void GlobalLogicHandler::onItemImageWithItemId(int32_t itemId, std::vector<uint8_t> image)
{
    // The picture is stored directly on the calling thread and no screen is told. A gift waiting
    // in showGiftWhenPictured finds it at its next check.
    Resources::getInstance().setAssetWithImage(std::move(image), itemId);
}

// --- Money ---

void GlobalLogicHandler::onTransferMoneyWithNewMoney(int64_t newMoney, const std::string& info)
{
    if (auto me = UIController::myInfo())
        me->setMoney(newMoney);
    platform::dispatchToMain([this, info] { onTransferMoneyWithInfo(info); });
}

void GlobalLogicHandler::onTransferMoneyWithInfo(const std::string& info)
{
    if (auto table = screenOnTop<ITableMoneyScreen>()) {
        // The balance is read from the player when the task runs, so the table receives the latest
        // value even if another change came in after the transfer.
        if (auto me = UIController::myInfo())
            table->updateMoneyWithUserId(me->IDDB(), me->money());
    }
    showAlertViewWithMessage(info);
}

void GlobalLogicHandler::onMoneyInfo(std::vector<ChargeMoneyInfo> list)
{
    platform::dispatchToMain([this, list = std::move(list)]() mutable { showListMoney(std::move(list)); });
}

void GlobalLogicHandler::showListMoney(std::vector<ChargeMoneyInfo> list)
{
    // Without the money screen there is nobody to show prices to, so the request for the price
    // list is not even started.
    if (!screenOnTop<IMoneyScreen>())
        return;
    const auto show = [this](std::vector<ChargeMoneyInfo> entries) {
        // The screen may have gone while the price list came.
        auto money = screenOnTop<IMoneyScreen>();
        if (!money)
            return;
        money->setListMoney(std::move(entries));
        money->reloadTableView();
        money->hideLoadingScreen();
    };
    const int provider = GlobalService::PROVIDER();
    // Only these two providers get store packs in addition to the server's entries. For all others
    // the list is shown at once.
    if (provider != 64 && provider != 121) {
        show(std::move(list));
        return;
    }
    // The screen keeps its spinner while the price list comes; a newer list
    // replaces one still waiting for it.
    m_priceListFetch = getChargeMoneyForAppStore([show, list = std::move(list)](std::vector<ChargeMoneyInfo> packs) mutable {
        for (auto& pack : packs)
            list.insert(list.begin(), std::move(pack));
        show(std::move(list));
    });
}

void GlobalLogicHandler::onPurchaseInfo(
    int8_t status, const std::string& message, const std::string& receipt, int64_t money)
{
    platform::dispatchToMain(
        [this, status, message, receipt, money] { showAlertInAppPurchase(status, message, receipt, money); });
}

void GlobalLogicHandler::showAlertInAppPurchase(
    int8_t status, const std::string& message, const std::string& receipt, int64_t money)
{
    // Statuses 1 and 2 both count as accepted, and everything else as refused. Only an accepted
    // one touches the balance and the stored receipts, so a refused receipt remains available for
    // another attempt.
    const bool success = status == 1 || status == 2;
    if (success) {
        // Whatever screen is on top: the balance is the server's, and an accepted
        // receipt must never be sent again.
        if (auto me = UIController::myInfo())
            me->setMoney(money);
        const auto userName = platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME");
        if (userName)
            PendingReceipts::removeAccepted(*userName, receipt);
    }
    // The two screens leave different OK actions behind: the money screen finishes a fresh
    // purchase, while the profile finishes a pending receipt or offers to retry it. On other
    // screens no dialog appears, though the balance and receipts above are already settled.
    if (auto screen = screenOnTop<IMoneyScreen>()) {
        screen->setReceiptStringFromServer(receipt);
        if (success) {
            UIController::setOkValue(DLG_PURCHASE_DONE);
            UIController::startOKDlg(message);
        } else {
            UIController::startCancelDlg(message);
        }
        screen->hideLoadingScreen();
    } else if (auto profile = screenOnTop<IProfileScreen>()) {
        profile->setTransactionReceiptStringFromServer(receipt);
        if (success) {
            UIController::setOkValue(DLG_PENDING_RECEIPT_DONE);
            UIController::startOKDlg(message);
        } else {
            UIController::setOkValue(DLG_PENDING_RECEIPT_RETRY);
            UIController::startCancelOkDlg(message, text("VURO_cancel"), text("VURO_OK"));
        }
        profile->hideTransactionProgress();
    }
}

namespace {

// Percent-encodes everything but the unreserved characters of an address.
std::string percentEncoded(const std::string& value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Iterating as unsigned char matters twice: isalnum is undefined for negative values, and a
    // signed byte would give a negative index into the hex table. A space, 0x20, becomes "%20":
    // the high four bits select '2' and the low four '0'. UTF-8 text is encoded byte by byte.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

// How long the money screen waits for the price list before it shows the
// server's entries alone.
constexpr double kPriceListTimeoutSeconds = 8;

} // namespace

std::string GlobalLogicHandler::paymentAddress(
    const std::string& format, const std::string& name, int provider, const std::string& language)
{
    // The arguments fill the format in the order name, provider, language. Name and language are
    // encoded because they could contain characters such as "&" that would break up the query; the
    // provider is a number and needs no encoding.
    return Util::format(format, { percentEncoded(name), provider, percentEncoded(language) });
}

std::vector<ChargeMoneyInfo> GlobalLogicHandler::chargeMoneyOfPriceList(const std::string& body, const std::string& bundleId)
{
    std::vector<ChargeMoneyInfo> packs;
    std::size_t start = 0;
    // Items are separated by semicolons, and empty ones, as after a trailing semicolon, are
    // skipped. start moves past the separator before that check, otherwise the skip would loop for
    // ever on the same item.
    while (start <= body.size()) {
        std::size_t end = body.find(';', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string item = body.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        // The parser reads what follows the first "?" of an address.
        const URLParser query("http://127.0.0.1/?" + item);
        auto pack = ChargeMoneyInfo::initWithType(5);
        pack.setInfo(query.valueForVariable("messenge").value_or(""));
        // The product identifier is the application's bundle identifier, a dot and the item's id:
        // "app.demo" with id "p1" gives "app.demo.p1". A missing id or "messenge" does not drop
        // the pack; it is kept with that part empty.
        pack.setSmsContent(bundleId + "." + query.valueForVariable("id").value_or(""));
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::unique_ptr<platform::HttpFetch> GlobalLogicHandler::getChargeMoneyForAppStore(
    std::function<void(std::vector<ChargeMoneyInfo> packs)> done)
{
    auto& resources = Resources::getInstance();
    const auto format = resources.configText("PaymentUrl");
    const auto me = UIController::myInfo();
    if (!format) {
        // The answer is posted and not given on the spot, so done runs after the caller has stored
        // the null returned here, just as a real reply would come later. The caller can then treat
        // both cases alike.
        platform::dispatchToMain([done = std::move(done)] { done({}); });
        return nullptr;
    }
    const std::string address
        = paymentAddress(*format, me ? me->name() : std::string(), GlobalService::PROVIDER(), resources.currentLanguage());
    const std::string bundleId = resources.infoText("CFBundleIdentifier").value_or("");
    // The caller owns the request and must keep the returned object while it waits. The bundle
    // identifier is copied into the callback, since this function has returned by the time it
    // runs.
    return std::make_unique<platform::HttpFetch>(address, kPriceListTimeoutSeconds,
        [done = std::move(done), bundleId](std::optional<platform::HttpResponse> response) {
            // A timeout, a missing answer and any status outside 200 to 299 all end in an empty
            // list. Calling done in each of these cases is essential: it is what shows the
            // server's entries and removes the money screen's spinner.
            if (!response || response->status < 200 || response->status >= 300) {
                const std::string why = response ? "status " + std::to_string(response->status) : "no answer";
                Log::format("price list: none (%s): the server's entries only", why.c_str());
                done({});
                return;
            }
            done(chargeMoneyOfPriceList(response->bodyString(), bundleId));
        });
}

// --- SMS ---

void GlobalLogicHandler::onGetSMSSyntaxWithSubId(int8_t key, const std::string& syntax, const std::string& address)
{
    if (key != 1)
        return;
    // Like the other SMS features, withheld while the store reviews the application.
    if (UIController::checkApStore()) {
        Log::print("forgotten password: no SMS while the store-review switch is on");
        return;
    }
    const std::string userName
        = platform::UserDefaults::standardUserDefaults().stringForKey("VURO_FORGET_PASSWORD_USERNAME").value_or("");
    // The syntax is used up to the first "?", which marks where the user name goes; whatever
    // follows it is dropped. "PASS ?" with user "u1" gives "PASS u1". Without a question mark find
    // returns npos, the whole syntax is kept and the name is appended to it.
    const std::string smsText = syntax.substr(0, syntax.find('?')) + userName;
    // Where no composer can send (the desktop has none), the user gets the text and
    // number to send by hand instead of nothing at all.
    if (UIController::checkVersionToSendSMS() && platform::MessageComposer::canSendText()) {
        GlobalService::getInstance().sendSMSWithData(smsText, address);
        return;
    }
    platform::dispatchToMain([smsText, address] {
        UIController::startOKDlg(Util::format(text("VURO_syntaxSMS1"), { smsText, address }));
    });
}

void GlobalLogicHandler::presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer)
{
    // The composer is shared with the shell, which keeps it alive while it is displayed. Without a
    // shell it is not presented and this reference to it is released on return.
    if (m_shell)
        m_shell->presentMessageComposer(std::move(composer));
}

void GlobalLogicHandler::dismissMessageComposer()
{
    if (m_shell)
        m_shell->dismissMessageComposer();
}
