/*
 * Turns a dialog kind and the object passed with it into an action on the lobby, the game tables,
 * the screen stack or the screen on top. onOK and onCancel choose by kind; the private methods
 * hold the actions that take several steps. Collaborators are reached through the controller's
 * pointers and tested before use, so an action whose screen, lobby or table is gone does nothing
 * or only part of its work. Table actions mostly start from UIController::gameType and the game's
 * description in GameRegistry.
 */
#include "app/DialogKindHandler.h"

#include "app/AvatarShopDialogs.h"
#include "app/FriendListDialogs.h"
#include "app/GameRegistry.h"
#include "app/GameTables.h"
#include "app/LobbyLink.h"
#include "app/MailboxDialogs.h"
#include "app/MoneyDialogs.h"
#include "app/ProfileDialogs.h"
#include "app/Resources.h"
#include "app/ScreenStack.h"
#include "app/ShellScreen.h"
#include "app/ShellTraits.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Pasteboard.h"
#include "platform/foundation/UrlOpener.h"
#include "platform/foundation/UserDefaults.h"

#include <algorithm>
#include <optional>

namespace {

// Games whose table screen the leave question closes.
bool hasTable(int game)
{
    // The quiet lookup keeps an unknown game id out of the log; such a game counts as having no
    // table.
    const GameInfo* info = GameRegistry::findQuietly(game);
    return info && info->hasTable();
}

// A missing key or a value that is not an integer reads as 0. Wider numbers keep only their low
// eight bits: 5 stays 5, while 200 becomes -56.
int8_t signedByte(const nlohmann::json& dictionary, const char* key)
{
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->is_number_integer())
        return 0;
    return static_cast<int8_t>(found->get<int64_t>());
}

const std::string* textOf(const UIController::DialogObject& object) { return std::get_if<std::string>(&object); }

} // namespace

template <class Screen>
std::shared_ptr<Screen> DialogKindHandler::onTop()
{
    return m_controller.m_screens ? m_controller.m_screens->top<Screen>() : nullptr;
}

// Does not itself reset m_kindOfDialog, as onCancel does; of its actions, acceptInvitation does
// so. An action that belongs to a screen is dropped when that screen is not on top at the press.
void DialogKindHandler::onOK(int kind, const UIController::DialogObject& object)
{
    LobbyLink* lobby = m_controller.m_lobby;
    switch (kind) {
    case DLG_BUY_AVATAR:
        if (auto shop = onTop<AvatarShopDialogs>(); shop && lobby) {
            if (auto avatar = shop->buyAvatarId())
                lobby->buyAvatarWithId(*avatar);
        }
        break;
    case DLG_INVITATION:
        acceptInvitation(object);
        break;
    case DLG_LEAVE_TABLE:
        leaveTable();
        break;
    case DLG_SKIP_TURN:
        skipTurn();
        break;
    case DLG_SEND_MAIL:
        if (auto mailbox = onTop<MailboxDialogs>())
            mailbox->showSendMailView();
        break;
    case DLG_CALL_HOTLINE:
        if (auto money = onTop<MoneyDialogs>()) {
            if (auto selected = money->selectedMoneyInfo())
                UIController::callHotline(selected->smsTo());
        }
        break;
    case DLG_CHARGE_MONEY:
        if (auto money = onTop<MoneyDialogs>(); money && lobby) {
            if (auto selected = money->selectedMoneyInfo())
                lobby->sendChargeMoney(*selected, std::nullopt, std::nullopt);
        }
        break;
    case DLG_GET_PASSWORD:
        if (lobby)
            lobby->getSMSInfoWithKey(1);
        break;
    case DLG_TOP_UP:
        if (ScreenStack* screens = m_controller.m_screens)
            screens->pushScreen("MoneyView");
        break;
    case DLG_OPEN_NOTICE_LINK:
    case DLG_NEW_VERSION:
        if (const auto* address = textOf(object))
            platform::UrlOpener::shared().openURL(*address);
        break;
    case DLG_FRIEND_ADDED:
        if (lobby)
            lobby->requestFriendList();
        break;
    case DLG_DRAW_OFFER:
        answerDraw(true);
        break;
    case DLG_RESIGN:
        resign();
        break;
    case DLG_COPY_SMS_SYNTAX:
        if (const auto* text = textOf(object))
            platform::Pasteboard::generalPasteboard().setString(*text);
        break;
    case DLG_STORE_PURCHASE:
        if (auto money = onTop<MoneyDialogs>()) {
            money->showLoadingScreen();
            if (auto selected = money->selectedMoneyInfo()) {
                Resources::getInstance().setCurrentPurchaseName(selected->info());
                if (lobby)
                    lobby->buyProductIdentifier(selected->smsContent());
            }
        }
        break;
    case DLG_PENDING_RECEIPT_RESEND:
        resendPendingReceipt(false);
        break;
    case DLG_PURCHASE_DONE:
        if (auto money = onTop<MoneyDialogs>())
            money->completeRechargeWithApp();
        break;
    case DLG_PURCHASE_RETRY:
        resendMoneyReceipt();
        break;
    case DLG_PENDING_RECEIPT_DONE:
        if (auto profile = onTop<ProfileDialogs>())
            profile->transactionCompleteRechargeWithApp();
        break;
    case DLG_PENDING_RECEIPT_RETRY:
        resendPendingReceipt(true);
        break;
    case DLG_WATCH_FULL_TABLE:
        answerFullPokerTable(1);
        break;
    case DLG_BUY_ITEM:
        if (auto shop = onTop<AvatarShopDialogs>(); shop && lobby) {
            if (auto item = shop->buyItemId())
                lobby->requestBuyItem(*item);
        }
        break;
    case DLG_TURN_OFF_INVITATIONS:
        platform::UserDefaults::standardUserDefaults().setBool(false, "savedInviting");
        UIController::setInviting(false);
        break;
    case DLG_FRIEND_REQUEST:
        answerFriendRequest(object, 2);
        break;
    case DLG_DELETE_ALL_MESSAGES:
        platform::Log::print("Xoa tat ca tin nhan");
        // One kind serves two screens: the mailbox is tried first, the friend list only when no
        // mailbox is on top.
        if (auto mailbox = onTop<MailboxDialogs>())
            mailbox->doRemoveAllMessages();
        else if (auto friends = onTop<FriendListDialogs>())
            friends->doRemoveAllMessages();
        break;
    default: // DLG_NONE, DLG_KICKED, the waiting notices, and any unknown kind
        break;
    }
}

void DialogKindHandler::onCancel(int kind, const UIController::DialogObject& object)
{
    switch (kind) {
    case DLG_INVITATION:
        // Offers to turn invitations off: that question's own kind is now the
        // stored one, and the invitation marker stays as it is.
        m_controller.turnInviteOff();
        return;
    case DLG_DRAW_OFFER:
        answerDraw(false);
        break;
    case DLG_SIGNING_IN:
    case DLG_REGISTERING:
        if (m_controller.m_lobby)
            m_controller.m_lobby->manualDisconnect();
        break;
    case DLG_WATCH_FULL_TABLE:
        answerFullPokerTable(0);
        break;
    case DLG_FRIEND_REQUEST:
        answerFriendRequest(object, 3);
        break;
    default:
        break;
    }
    m_controller.m_kindOfDialog = 0;
}

// Joins the board named in the invitation's JSON when the lobby has a handler for its game, and
// otherwise shows a notice. The kind is reset first, so that the early returns below leave it
// reset too.
void DialogKindHandler::acceptInvitation(const UIController::DialogObject& object)
{
    m_controller.m_kindOfDialog = 0;
    if (auto shown = onTop<ShellScreen>()) {
        const ShellTraits traits = shown->shellTraits();
        // At a four-seat card table the invitation is dropped without a message; a table of
        // another family does not stop it.
        if (traits.isGameTable() && GameRegistry::isFamily(traits.tableGame, GameFamily::FourSeatCards))
            return;
    }
    const auto* invitation = std::get_if<nlohmann::json>(&object);
    if (!invitation || !invitation->is_object()) {
        platform::Log::print("Invitation dialog without its invitation");
        return;
    }
    const int8_t gameId = signedByte(*invitation, "gameid");
    const int8_t roomId = signedByte(*invitation, "roomid");
    const int8_t boardId = signedByte(*invitation, "boardid");
    std::string password;
    if (auto found = invitation->find("password"); found != invitation->end() && found->is_string())
        password = found->get<std::string>();

    LobbyLink* lobby = m_controller.m_lobby;
    // The game is selected before the join request, and only if the lobby has a handler for it. A
    // missing lobby also ends in the notice below.
    if (lobby && lobby->hasGameMessageHandlerFor(gameId)) {
        lobby->onSetGameTypeSuccessWithGame(gameId, false);
        lobby->joinBoardWithroomId(roomId, boardId, password);
        return;
    }
    // The kind is named before the notice is raised, so that pressing its button reaches onOK's
    // default case and runs no action.
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(Resources::getInstance().textOrEmpty("VURO_notAllowAcceptInviting"));
}

// The leave request needs a lobby and an open table; closing the screen needs neither, so a game
// without a table still has its screen popped.
void DialogKindHandler::leaveTable()
{
    const int game = UIController::gameType();
    GameTables* tables = m_controller.m_tables;
    if (tables && GameRegistry::isFamily(game, GameFamily::Poker) && tables->pokerIsZoom())
        tables->pokerHideTimer();
    std::optional<GameTables::OpenTable> table;
    if (tables && m_controller.m_lobby && hasTable(game)) {
        // A game whose table was never opened has no table to leave.
        table = tables->openTable(game);
        if (table)
            m_controller.m_lobby->leaveBoardWithRoomId(table->roomId, table->boardId);
    }
    if (ScreenStack* screens = m_controller.m_screens) {
        screens->popTopScreen();
        if (screens->isServerInfoHidden())
            screens->showWindowTitle();
    }
}

void DialogKindHandler::answerDraw(bool accept)
{
    const int game = UIController::gameType();
    if (accept)
        platform::Log::format("game id %d", game);
    // A game may answer through another game's service, with its own table.
    const GameInfo* info = GameRegistry::findQuietly(game);
    if (!info || info->family != GameFamily::TwoPlayerBoard)
        return;
    // If game 42 had drawAnswerGame 40, its answer would go to service 40 with the room and board
    // of game 42's own table; with drawAnswerGame 0 it would go to service 42.
    const int service = info->drawAnswerGame != 0 ? info->drawAnswerGame : info->id;
    GameTables* tables = m_controller.m_tables;
    if (!tables)
        return;
    if (auto table = tables->openTable(game))
        tables->answerDrawWithRoomId(service, table->roomId, table->boardId, accept);
}

void DialogKindHandler::resign()
{
    const int game = UIController::gameType();
    GameTables* tables = m_controller.m_tables;
    const GameInfo* info = GameRegistry::findQuietly(game);
    if (!info || !info->resigns || !tables)
        return;
    auto table = tables->openTable(game);
    if (!table)
        return;
    // The table is marked before the request is made, so the mark is already in place when a reply
    // comes. The button is retitled only after the request.
    tables->setIsLosing(game, true);
    tables->requestLoseWithRoomId(game, table->roomId, table->boardId);
    tables->setResignButtonTitle(game, Resources::getInstance().textOrEmpty("VURO_pleaseWait"));
}

void DialogKindHandler::skipTurn()
{
    const int game = UIController::gameType();
    GameTables* tables = m_controller.m_tables;
    const GameInfo* info = GameRegistry::findQuietly(game);
    if (!info || !info->skipsTurns || !tables)
        return;
    auto table = tables->openTable(game);
    if (!table)
        return;
    // The flag is cleared before the skip is requested, so the table no longer holds a forced move
    // when the request is made.
    tables->setForceMove3Bich(game, false);
    tables->skipWithRoomId(game, table->roomId, table->boardId);
}

// The choice is 1 from the OK button and 0 from Cancel. Poker is looked up by family, not through
// UIController::gameType, so the current game has no say in which table is answered for.
void DialogKindHandler::answerFullPokerTable(int8_t choice)
{
    GameTables* tables = m_controller.m_tables;
    if (!tables)
        return;
    // The Poker table that was full: the first game of its family.
    const auto games = GameRegistry::games();
    // games() is sorted by lobbyOrder, so of two Poker games at places 2 and 7 the one at 2 is
    // taken.
    const auto poker = std::find_if(
        games.begin(), games.end(), [](const GameInfo* game) { return game->family == GameFamily::Poker; });
    if (poker == games.end())
        return;
    if (auto table = tables->openTable((*poker)->id))
        tables->doSendObserver(table->roomId, table->boardId, choice);
}

// The type is 2 from the OK button and 3 from Cancel; either answer goes out with the sender's id
// read from the message.
void DialogKindHandler::answerFriendRequest(const UIController::DialogObject& object, int8_t type)
{
    const auto* request = std::get_if<std::shared_ptr<VuroMessage>>(&object);
    // The object may hold another type or a null pointer, so both are tested before the message is
    // read. A missing lobby ends in the same log line.
    if (!request || !*request || !m_controller.m_lobby) {
        platform::Log::print("Friend request dialog without its request");
        return;
    }
    m_controller.m_lobby->addFriendWithId((*request)->fromID(), type);
}

// Sends again the receipt text that the money screen keeps from the server, named after the entry
// selected there. The text does not depend on the selection, so the resend goes on without one.
void DialogKindHandler::resendMoneyReceipt()
{
    auto money = onTop<MoneyDialogs>();
    if (!money)
        return;
    auto selected = money->selectedMoneyInfo();
    auto receipt = ChargeMoneyInfo::initWithType(5);
    receipt.setInfo(selected ? selected->info() : "");
    money->showLoadingScreen();
    if (m_controller.m_lobby)
        m_controller.m_lobby->sendReceiptString(receipt, money->receiptStringFromServer(), std::nullopt);
}

// The profile screen's counterpart of resendMoneyReceipt. onOK passes false for a resend and true
// for a retry, which decides only where the receipt text comes from; the name is the selected
// entry's in both cases.
void DialogKindHandler::resendPendingReceipt(bool fromRetry)
{
    auto profile = onTop<ProfileDialogs>();
    if (!profile)
        return;
    auto selected = profile->selectedTransactionMoneyInfo();
    auto receipt = ChargeMoneyInfo::initWithType(5);
    receipt.setInfo(selected ? selected->info() : "");
    profile->showTransactionLoadingScreen();
    // A resend takes the receipt of the entry the user chose; a retry the one
    // the last purchase reply returned.
    const std::string content = fromRetry ? profile->transactionReceiptStringFromServer()
                                          : (selected ? selected->receiptContent() : "");
    if (m_controller.m_lobby)
        m_controller.m_lobby->sendReceiptString(receipt, content, std::nullopt);
}
