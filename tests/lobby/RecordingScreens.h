/*
 * Puts recording screens on a navigation stack that the lobby sees through ILobbyShell. The lobby
 * asks the shell for its top screen and calls that screen, which stores the data or counts the
 * call in public fields for the test to read. Tests put screens on the stack with show(), while
 * the lobby's own navigation goes through pushScreen() and popToRootScreen(). Pull-to-refresh
 * state is set by the test and cleared by the screen when loading ends.
 */
#pragma once

#include "lobby/IBoardGridScreen.h"
#include "lobby/IEventScreen.h"
#include "lobby/IGameListScreen.h"
#include "lobby/ILobbyShell.h"
#include "lobby/IMoneyScreen.h"
#include "lobby/IRegistrationScreen.h"
#include "lobby/IRoomListScreen.h"
#include "lobby/ITellFriendScreen.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Small stand-ins for the lobby screens, built later: each records what the lobby
// asked of it. All are used on the main (test) thread only.

class RecordingRoomList : public IRoomListScreen {
public:
    void setRoomList(std::vector<RoomInfo> list) override { rooms = std::move(list); }
    void setNames(std::map<int, std::vector<RoomInfo>> groups) override { names = std::move(groups); }
    void setKeys(std::vector<int> levels) override { keys = std::move(levels); }
    void reloadRoomTable() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }
    bool reloading() const override { return pulling; }
    void dataSourceDidFinishLoadingNewData() override
    {
        // Ends the pull, so reloading() answers false from here on. The counter tells one ending
        // from two, which the flag alone cannot.
        pulling = false;
        ++pullsEnded;
    }

    std::vector<RoomInfo> rooms;
    std::map<int, std::vector<RoomInfo>> names;
    std::vector<int> keys;
    int reloads = 0, spinnerHidden = 0, pullsEnded = 0;
    bool pulling = false;
};

class RecordingBoardGrid : public IBoardGridScreen {
public:
    void setListBoard(std::vector<Board> list) override { boards = std::move(list); }
    void reloadData() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }
    bool reloading() const override { return pulling; }
    void dataSourceDidFinishLoadingNewData() override
    {
        pulling = false;
        ++pullsEnded;
    }
    void setnumOfTouchUp(int count) override
    {
        numOfTouchUp = count;
        // The thread is kept along with the count, so a test can check where the call ran. Before
        // the first call it is a default id, which matches no running thread.
        touchUpThread = std::this_thread::get_id();
    }
    void setRoomId(int8_t room) override { roomId = room; }
    // Returns the field the test fills in. setRoomId() writes the separate roomId and leaves this
    // one as it was.
    const RoomInfo& roomInfo() const override { return room; }

    std::vector<Board> boards;
    RoomInfo room;
    int8_t roomId = 0;
    int reloads = 0, spinnerHidden = 0, pullsEnded = 0;
    // Starts at 1, so a call that sets 0 shows up as a change.
    int numOfTouchUp = 1;
    std::thread::id touchUpThread;
    bool pulling = false;
};

class RecordingGameList : public IGameListScreen {
public:
    explicit RecordingGameList(bool byRooms)
        : byRooms(byRooms)
    {
    }
    bool toRoomList() const override { return byRooms; }
    bool byRooms;
};

// Records nothing; its type alone tells the lobby which screen is on top.
class RecordingRegistration : public IRegistrationScreen { };

class RecordingTellFriend : public ITellFriendScreen {
public:
    void updateWithInfo(const std::string& info) override { infos.push_back(info); }
    std::vector<std::string> infos;
};

class RecordingEventScreen : public IEventScreen {
public:
    void showEventWithInfo(const std::string& info) override { infos.push_back(info); }
    std::vector<std::string> infos;
};

class RecordingMoneyScreen : public IMoneyScreen {
public:
    void showInfoEvent(const std::string& info) override { infos.push_back(info); }
    void setListMoney(std::vector<ChargeMoneyInfo> list) override { listMoney = std::move(list); }
    void reloadTableView() override { ++reloads; }
    void hideLoadingScreen() override { ++spinnerHidden; }
    void setReceiptStringFromServer(std::string receipt) override { receiptStringFromServer = std::move(receipt); }

    std::vector<std::string> infos;
    std::vector<ChargeMoneyInfo> listMoney;
    std::string receiptStringFromServer;
    int reloads = 0, spinnerHidden = 0;
};

// A navigation stack of lobby screens. The first screen is the sign-in screen,
// which takes no lobby replies; a null entry stands for it.
class RecordingShell : public ILobbyShell {
public:
    RecordingShell()
        : stack { nullptr }
    {
    }

    std::shared_ptr<ILobbyScreen> topScreen() override { return stack.back(); }
    void popToRootScreen() override
    {
        // Keeps the first entry and releases the rest: a stack of null, room list, null becomes
        // just null. A screen the test also holds stays alive.
        stack.resize(1);
        ++popsToRoot;
    }
    void closeTables() override { ++tableClosings; }
    // The room list is a recording one; any other screen takes no lobby replies.
    void pushScreen(std::string_view className) override
    {
        if (className == "RoomView")
            stack.push_back(std::make_shared<RecordingRoomList>());
        else
            stack.push_back(nullptr);
        // The name is recorded for every push, so a test can still tell which screen was asked for
        // when the stack holds only null for it.
        pushed.emplace_back(className);
    }
    // The prefix lets one list keep both kinds of notice in order: the text "hi" is stored as
    // "iOS4:hi" here and as "iOS3:hi" below.
    void startEventWithiOS4(const std::string& text) override { notices.push_back("iOS4:" + text); }
    void startEventWithiOS3(const std::string& text) override { notices.push_back("iOS3:" + text); }
    void showAlertMessageButton(int unreadCount) override { alertMessageButton = unreadCount; }
    // Empties the optional, so a removed button differs from one showing a count of 0.
    void removeAlertMessageButton() override { alertMessageButton.reset(); }
    void reloadNewMails() override { ++newMailReloads; }
    bool findAutoPress() override { return searchingTable; }
    void presentMessageComposer(std::shared_ptr<platform::MessageComposer> composer) override
    {
        composers.push_back(std::move(composer));
    }
    void dismissMessageComposer() override { ++composerDismissals; }

    // For tests, not part of the shell interface: the screen goes on top without an entry in
    // pushed, which therefore lists only the lobby's own requests.
    void show(std::shared_ptr<ILobbyScreen> screen) { stack.push_back(std::move(screen)); }

    std::vector<std::shared_ptr<ILobbyScreen>> stack;
    std::vector<std::string> pushed;
    int tableClosings = 0;
    std::vector<std::string> notices;
    int popsToRoot = 0;
    // The unread-mail button on the screen on top, with its count.
    std::optional<int> alertMessageButton;
    int newMailReloads = 0;
    bool searchingTable = false;
    std::vector<std::shared_ptr<platform::MessageComposer>> composers;
    int composerDismissals = 0;
};
