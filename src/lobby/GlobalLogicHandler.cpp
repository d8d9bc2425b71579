#include "lobby/GlobalLogicHandler.h"

#include "app/ConnectOKListener.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/IBoardGridScreen.h"
#include "lobby/IEventScreen.h"
#include "lobby/IGameListScreen.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/ILobbyShell.h"
#include "lobby/IMoneyScreen.h"
#include "lobby/IRegistrationScreen.h"
#include "lobby/IRoomListScreen.h"
#include "lobby/ITellFriendScreen.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "transport/MobileClient.h"
#include "transport/NamedException.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <mutex>

using platform::Log;

namespace {

std::mutex g_handlersMutex;
std::vector<std::shared_ptr<IGameMessageHandler>> g_gameMessageHandlers;

// The login success waits for the main thread; a main thread that does not answer
// within this time is logged rather than waited on for ever.
constexpr double kLoginHandOffTimeoutSeconds = 30.0;

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

GlobalLogicHandler& GlobalLogicHandler::getInstance()
{
    static GlobalLogicHandler instance;
    return instance;
}

std::vector<std::shared_ptr<IGameMessageHandler>> GlobalLogicHandler::getGameMessageHandlers()
{
    std::lock_guard lock(g_handlersMutex);
    return g_gameMessageHandlers;
}

void GlobalLogicHandler::addGameMessageHandler(std::shared_ptr<IGameMessageHandler> handler)
{
    std::lock_guard lock(g_handlersMutex);
    if (std::find(g_gameMessageHandlers.begin(), g_gameMessageHandlers.end(), handler) == g_gameMessageHandlers.end())
        g_gameMessageHandlers.push_back(std::move(handler));
}

void GlobalLogicHandler::setShell(ILobbyShell* shell) { m_shell = shell; }

void GlobalLogicHandler::resetForTesting()
{
    {
        std::lock_guard lock(g_handlersMutex);
        g_gameMessageHandlers.clear();
    }
    m_shell = nullptr;
}

std::shared_ptr<ILobbyScreen> GlobalLogicHandler::topScreen() const { return m_shell ? m_shell->topScreen() : nullptr; }

void GlobalLogicHandler::popToFirstScreen()
{
    if (m_shell)
        m_shell->popToRootScreen();
}

// --- Connection events ---

void GlobalLogicHandler::onSetClientInfoOK() { onConnectOK(); }

void GlobalLogicHandler::onConnectOK()
{
    auto& service = GlobalService::getInstance();
    if (auto listener = service.getConnectOKListener()) {
        listener->onConnectOK();
        service.clearConnectOKListener(listener);
    }
}

void GlobalLogicHandler::onConnectFail()
{
    platform::dispatchToMain([this] {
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
    // Read on the reporting thread: a new connection started from the main thread
    // meanwhile would reset them.
    auto& client = transport::MobileClient::getInstance();
    const int32_t status = client.connectStatus();
    const int64_t total = client.countOfGetSize() + client.countOfSentSize();

    platform::dispatchToMain([this, status, total] {
        popToFirstScreen();
        if (status != 2) {
            showAlertViewWithMessage(text("VURO_lostSignal"));
            return;
        }
        if (auto report = trafficReport(total))
            showAlertViewWithMessage(*report);
    });
}

std::optional<std::string> GlobalLogicHandler::trafficReport(int64_t totalBytes)
{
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
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(message);
}

void GlobalLogicHandler::onShowMessageBox(const std::string& message) { showAlertViewWithMessage(message); }

// --- Sign-in and registration ---

void GlobalLogicHandler::onLoginSuccess()
{
    if (!platform::dispatchToMainAndWait([this] { loginSuccess(); }, kLoginHandOffTimeoutSeconds))
        Log::print("onLoginSuccess: the main thread did not answer in time");
}

void GlobalLogicHandler::loginSuccess()
{
    UIController::closeDialog();
    if (m_shell)
        m_shell->pushMainView();
}

void GlobalLogicHandler::onRegisterInfoWithUsername(
    const std::string&, bool avail, const std::string& prefix, const std::string& to)
{
    platform::dispatchToMain([this, avail, prefix, to] {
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
        UIController::setObject(prefix);
        UIController::startCancelOkDlg(
            Util::format(text("VURO_syntaxSMS1"), { prefix, to }), text("VURO_cancel"), text("VURO_copy"));
    });
}

void GlobalLogicHandler::showAlertViewRegister(const std::string& message) { showAlertViewWithMessage(message); }

// --- Game choice, rooms, boards ---

void GlobalLogicHandler::onSetGameTypeSuccessWithGame(int8_t gameId, bool /*isShowRoomList: not consulted*/)
{
    UIController::setGameType(gameId);
    const auto handlers = getGameMessageHandlers();
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        if ((*it)->isGameType(gameId)) {
            GlobalMessageHandler::getInstance().setGameMessageHandler(*it);
            (*it)->onPostSetupGameType();
            return;
        }
    }
}

void GlobalLogicHandler::openRoomListIfAsked()
{
    auto gameList = screenOnTop<IGameListScreen>();
    if (gameList && gameList->toRoomList() && m_shell)
        m_shell->pushRoomView();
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
    roomList->setRoomList(rooms);
    std::map<int, std::vector<RoomInfo>> groups { { 0, {} }, { 1, {} }, { 2, {} } };
    for (const auto& room : rooms) {
        auto group = groups.find(room.lv());
        if (group != groups.end())
            group->second.push_back(room);
    }
    roomList->setNames(std::move(groups));
    roomList->setKeys({ 0, 1, 2 });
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
    try {
        grid->setListBoard(boards);
        grid->reloadData();
    } catch (const std::exception& e) {
        Log::format("exception %s", transport::NamedException::nameOf(e).c_str());
    }
    Log::print("show list board");
    grid->hideLoadingScreen();
    if (grid->reloading())
        grid->dataSourceDidFinishLoadingNewData();
}

void GlobalLogicHandler::onSetMoneyErrorWithError(const std::string& message)
{
    platform::dispatchToMain([this, message] {
        if (auto grid = screenOnTop<IBoardGridScreen>())
            grid->setnumOfTouchUp(0);
        showAlertViewWithMessage(message);
    });
}

// --- Notices, information, version ---

void GlobalLogicHandler::onGetInfoWithSubId(int8_t key, const std::optional<std::string>& info)
{
    switch (key) {
    case 1: platform::dispatchToMain([this, info] { updateTellFriendViewWithInfo(info.value_or("")); }); break;
    case 2:
        // Without a number there is nothing to dial.
        if (info)
            platform::dispatchToMain([number = *info] { UIController::callHotlineFromServer(number); });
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
    const std::string bundleVersion = Resources::getInstance().infoDictionary().value("CFBundleVersion", std::string());
    std::size_t start = 0;
    while (start <= flags.size()) {
        std::size_t end = flags.find(';', start);
        if (end == std::string::npos)
            end = flags.size();
        const std::string_view item(flags.data() + start, end - start);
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

void GlobalLogicHandler::onPresentReceived(std::vector<Asset>)
{
    // What a present shows belongs to the shop area, built with the shop replies.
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
