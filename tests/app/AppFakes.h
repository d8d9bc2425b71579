/*
 * Gives tests one object that plays the lobby, the game tables, the screen stack and the dialog
 * presenter, so that code which talks to all of them can be checked through a single ordered list
 * of calls. Tests set the answers in public fields, run the code, then compare the recorded lines.
 * Screens are made on request from the chosen kind; they keep a reference to the fakes, read their
 * answers there and log to the same list. Nothing recorded changes the answers: a logged action
 * has no further effect.
 */
#pragma once

#include "app/AvatarShopDialogs.h"
#include "app/DialogPresenter.h"
#include "app/FriendListDialogs.h"
#include "app/GameTables.h"
#include "app/LobbyLink.h"
#include "app/MailboxDialogs.h"
#include "app/MoneyDialogs.h"
#include "app/ProfileDialogs.h"
#include "app/ScreenStack.h"
#include "app/ShellScreen.h"
#include "platform/ui/ViewController.h"

#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Stands in for the lobby, the game tables, the screens and the dialog view at
// once, and writes down every call it gets, in order, as one line each.
class AppFakes : public LobbyLink, public GameTables, public ScreenStack, public DialogPresenter {
public:
    // The screens the dialogs tell apart when one is on top.
    enum class Screen {
        Other,
        TienLenTable,
        TienLenMBTable,
        PhomTable,
        AvatarShop,
        Money,
        Profile,
        Mailbox,
        FriendList,
    };

    std::vector<std::string> calls;
    // Dialogs and dismissals are kept apart from the call list, so a test can expect an empty list
    // even though a dialog was shown.
    std::vector<Dialog> presented;
    int dismissals = 0;

    // What the fakes answer.
    Screen top = Screen::Other;
    // Keyed by game number; a game without an entry has no open table.
    std::map<int, OpenTable> tables;
    std::set<int> gamesWithHandler = { 1, 2, 3, 4, 5, 8, 9, 11, 12, 13 };
    bool connected = true;
    bool zoomed = false;
    bool serverInfoHidden = false;
    // Empty means that nothing is chosen. The screens read these values when asked, so a test may
    // change them after a screen was made.
    std::optional<int32_t> avatarToBuy;
    std::optional<int32_t> itemToBuy;
    std::optional<ChargeMoneyInfo> moneyInfo;
    std::optional<TransactionMoneyInfo> transactionInfo;
    // The two receipts differ so that a logged line shows whether the money screen or the profile
    // screen supplied it.
    std::string moneyReceipt = "money-receipt";
    std::string transactionReceipt = "panel-receipt";
    // Doesn't keep the listener alive: the test must own it and lock this pointer before calling
    // it.
    std::weak_ptr<ConnectOKListener> listener;

    // Needs at least one presented dialog, as back() on an empty vector is undefined.
    const Dialog& lastDialog() const { return presented.back(); }

    // LobbyLink
    void buyAvatarWithId(int32_t id) override { log("buyAvatarWithId " + std::to_string(id)); }
    void requestBuyItem(int32_t id) override { log("requestBuyItem " + std::to_string(id)); }
    // A missing serial or pin is written as "-", so a call with neither ends in "- -". An empty
    // string is written as nothing and stays distinct from a missing one.
    void sendChargeMoney(const ChargeMoneyInfo& info, const std::optional<std::string>& serial,
        const std::optional<std::string>& pin) override
    {
        log("sendChargeMoney " + info.info() + " " + serial.value_or("-") + " " + pin.value_or("-"));
    }
    // The type is written as a number before the info text, and a missing pin again becomes "-".
    void sendReceiptString(const ChargeMoneyInfo& info, const std::string& receipt,
        const std::optional<std::string>& pin) override
    {
        log("sendReceiptString type " + std::to_string(info.type()) + " " + info.info() + " " + receipt + " "
            + pin.value_or("-"));
    }
    // to_string promotes the int8_t to int, so key 5 is logged as "5" and not as a control
    // character. The other small numbers in these lines work the same way.
    void getSMSInfoWithKey(int8_t key) override { log("getSMSInfoWithKey " + std::to_string(key)); }
    void getInfoWithKey(int8_t key) override { log("getInfoWithKey " + std::to_string(key)); }
    void requestFriendList() override { log("requestFriendList"); }
    void addFriendWithId(int32_t id, int8_t type) override
    {
        log("addFriendWithId " + std::to_string(id) + " " + std::to_string(type));
    }
    void joinBoardWithroomId(int8_t room, int8_t board, const std::string& password) override
    {
        log("joinBoard " + std::to_string(room) + " " + std::to_string(board) + " " + password);
    }
    void leaveBoardWithRoomId(int8_t room, int8_t board) override
    {
        log("leaveBoard " + std::to_string(room) + " " + std::to_string(board));
    }
    bool isConnected() override { return connected; }
    // Only stores the listener and logs. No answer comes by itself: the test calls the listener
    // when it wants the connection to succeed, and sets the connected field separately.
    void connectWithListener(std::weak_ptr<ConnectOKListener> l) override
    {
        listener = std::move(l);
        log("connect");
    }
    bool hasGameMessageHandlerFor(int8_t game) override { return gamesWithHandler.contains(game); }
    // The flag is spelled out at the end of the line: game 3 with rooms gives
    // "onSetGameTypeSuccess 3 rooms".
    void onSetGameTypeSuccessWithGame(int8_t game, bool showRooms) override
    {
        log("onSetGameTypeSuccess " + std::to_string(game) + (showRooms ? " rooms" : " no-rooms"));
    }
    void manualDisconnect() override { log("manualDisconnect"); }
    void buyProductIdentifier(const std::string& product) override { log("buyProductIdentifier " + product); }

    // GameTables
    std::optional<OpenTable> openTable(int game) override
    {
        // Hands out a copy of the entry, so the caller can't change the table set up by the test.
        auto found = tables.find(game);
        return found == tables.end() ? std::nullopt : std::optional(found->second);
    }
    bool pokerIsZoom() override { return zoomed; }
    void pokerHideTimer() override { log("pokerHideTimer"); }
    void doSendObserver(int8_t room, int8_t board, int8_t choice) override
    {
        log("doSendObserver " + std::to_string(room) + " " + std::to_string(board) + " " + std::to_string(choice));
    }
    void setForceMove3Bich(int game, bool force) override
    {
        log("setForceMove3Bich " + std::to_string(game) + (force ? " yes" : " no"));
    }
    void skipWithRoomId(int game, int8_t room, int8_t board) override
    {
        log("skip " + std::to_string(game) + " " + std::to_string(room) + " " + std::to_string(board));
    }
    // The line contains the word "service" because its first number is a service and not a game,
    // unlike in the neighbouring calls.
    void answerDrawWithRoomId(int service, int8_t room, int8_t board, bool accept) override
    {
        log("answerDraw service " + std::to_string(service) + " " + std::to_string(room) + " " + std::to_string(board)
            + (accept ? " yes" : " no"));
    }
    void setIsLosing(int game, bool losing) override
    {
        log("setIsLosing " + std::to_string(game) + (losing ? " yes" : " no"));
    }
    void requestLoseWithRoomId(int game, int8_t room, int8_t board) override
    {
        log("requestLose " + std::to_string(game) + " " + std::to_string(room) + " " + std::to_string(board));
    }
    void setResignButtonTitle(int game, const std::string& title) override
    {
        log("resignTitle " + std::to_string(game) + " " + title);
    }

    // ScreenStack
    std::shared_ptr<platform::ViewController> topScreen() override;
    // Leaves the top field alone, so topScreen still gives the same kind of screen after a pop or
    // a push. A test that needs another screen sets the field itself.
    void popTopScreen() override { log("pop"); }
    void pushScreen(std::string_view className) override { log("push " + std::string(className)); }
    bool isServerInfoHidden() override { return serverInfoHidden; }
    void showWindowTitle() override { log("showWindowTitle"); }

    // DialogPresenter
    void present(const Dialog& dialog) override { presented.push_back(dialog); }
    // Counts each request, even with no dialog presented, and leaves the recorded dialogs in
    // place.
    void dismissAll() override { ++dismissals; }

    // Public because the screens below write here too, which keeps their lines in order with those
    // of the lobby and the tables.
    void log(std::string line) { calls.push_back(std::move(line)); }
};

namespace app_fakes {

// A screen on top that is no full screen of the shell, or a game table.
class ShownScreen : public platform::ViewController, public ShellScreen {
public:
    // Without a game number the screen is an ordinary one; with a number it reports itself as the
    // table of that game.
    explicit ShownScreen(std::optional<int32_t> tableGame = std::nullopt) : m_tableGame(tableGame) {}
    ShellTraits shellTraits() const override
    {
        ShellTraits traits;
        traits.gameTable = m_tableGame.has_value();
        // The 0 only fills the field when there is no table, so gameTable has to be read first.
        // ShownScreen(12) gives true and 12, ShownScreen() gives false and 0.
        traits.tableGame = m_tableGame.value_or(0);
        return traits;
    }
    void showMenu() override { }

private:
    std::optional<int32_t> m_tableGame;
};

// Derives from both the view controller and the dialog interface, so code holding only the
// controller can reach the interface with a dynamic_cast. The default base constructor makes it no
// game table. The screens below are built the same way.
class AvatarShop : public ShownScreen, public AvatarShopDialogs {
public:
    explicit AvatarShop(AppFakes& fakes) : m_fakes(fakes) {}
    std::optional<int32_t> buyAvatarId() override { return m_fakes.avatarToBuy; }
    std::optional<int32_t> buyItemId() override { return m_fakes.itemToBuy; }

private:
    // A reference, so the fakes must outlive each screen made from them.
    AppFakes& m_fakes;
};

class Money : public ShownScreen, public MoneyDialogs {
public:
    explicit Money(AppFakes& fakes) : m_fakes(fakes) {}
    std::optional<ChargeMoneyInfo> selectedMoneyInfo() override { return m_fakes.moneyInfo; }
    std::string receiptStringFromServer() override { return m_fakes.moneyReceipt; }
    // The log text names the money screen, because the profile screen has a similar step with its
    // own text.
    void showLoadingScreen() override { m_fakes.log("showMoneyLoadingScreen"); }
    void completeRechargeWithApp() override { m_fakes.log("moneyCompleteRecharge"); }

private:
    AppFakes& m_fakes;
};

// Mirrors the money screen, but with the transaction info, the other receipt and other log lines,
// so a test can tell which of the two was used.
class Profile : public ShownScreen, public ProfileDialogs {
public:
    explicit Profile(AppFakes& fakes) : m_fakes(fakes) {}
    std::optional<TransactionMoneyInfo> selectedTransactionMoneyInfo() override { return m_fakes.transactionInfo; }
    std::string transactionReceiptStringFromServer() override { return m_fakes.transactionReceipt; }
    void showTransactionLoadingScreen() override { m_fakes.log("showTransactionLoadingScreen"); }
    void transactionCompleteRechargeWithApp() override { m_fakes.log("transactionCompleteRecharge"); }

private:
    AppFakes& m_fakes;
};

class Mailbox : public ShownScreen, public MailboxDialogs {
public:
    explicit Mailbox(AppFakes& fakes) : m_fakes(fakes) {}
    void showSendMailView() override { m_fakes.log("showSendMailView"); }
    // The friend list has a method of the same name; the different texts show which screen was
    // asked to remove its messages.
    void doRemoveAllMessages() override { m_fakes.log("mailboxRemoveAll"); }

private:
    AppFakes& m_fakes;
};

class FriendList : public ShownScreen, public FriendListDialogs {
public:
    explicit FriendList(AppFakes& fakes) : m_fakes(fakes) {}
    void doRemoveAllMessages() override { m_fakes.log("friendListRemoveAll"); }

private:
    AppFakes& m_fakes;
};

} // namespace app_fakes

// A new screen of the kind `top` names, answering from the fakes.
inline std::shared_ptr<platform::ViewController> AppFakes::topScreen()
{
    // Each call makes a new screen, so two calls never return the same object, and anything that
    // must last between calls belongs in the fakes. The function is defined down here because it
    // needs the complete screen classes, which in turn need the complete AppFakes.
    switch (top) {
    // The number is the game the table reports: 3 here, 12 and 13 for the next two kinds.
    case Screen::TienLenTable: return std::make_shared<app_fakes::ShownScreen>(3);
    case Screen::TienLenMBTable: return std::make_shared<app_fakes::ShownScreen>(12);
    case Screen::PhomTable: return std::make_shared<app_fakes::ShownScreen>(13);
    case Screen::AvatarShop: return std::make_shared<app_fakes::AvatarShop>(*this);
    case Screen::Money: return std::make_shared<app_fakes::Money>(*this);
    case Screen::Profile: return std::make_shared<app_fakes::Profile>(*this);
    case Screen::Mailbox: return std::make_shared<app_fakes::Mailbox>(*this);
    case Screen::FriendList: return std::make_shared<app_fakes::FriendList>(*this);
    // Leaves the switch for the plain screen below, which is neither a game table nor the owner of
    // a dialog interface.
    case Screen::Other: break;
    }
    return std::make_shared<app_fakes::ShownScreen>();
}
