/*
 * Declares a screen that pairs one table with a set of chat panels and the tabs that choose
 * between them. Openers store the mode and its entries through the setters before the screen is
 * pushed, while friends and incoming chats reach it later through the interface overrides. The
 * setters only store; drawing is left to the load and reload methods. Panels are owned by a map
 * keyed by user name, and a plain pointer marks the active one, so removing a panel has to keep
 * the map, the tabs and that pointer in step.
 */
#pragma once

#include "app/FriendListDialogs.h"
#include "app/MailListScreen.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IFriendListScreen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "screens/community/ChatView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough here because the members hold these types through shared_ptr; a
// source file that creates one or calls into it has to include the full header.
class AddFriendView;
class SendAdminView;

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class ScrollView;
class TableView;
class View;
} // namespace platform

// The friend list (mode 1), or the chats from friends (2) or strangers (0),
// sharing the screen with one chat panel per conversation and a strip of tabs
// that switches between the list and the panels.
class FriendListView : public VuroViewController,
                       public IFriendListScreen,
                       public MailListScreen,
                       public FriendListDialogs,
                       public ChatViewOwner,
                       public platform::TableViewDataSource,
                       public platform::TableViewDelegate {
public:
    FriendListView() : VuroViewController("FriendListView") {}

    // What it lists: IFriendListScreen's kStrangerMessages, kFriendList or
    // kFriendMessages.
    static constexpr double kTabWidth = 90;
    static constexpr double kTabHeight = 24;
    static constexpr double kRowHeight = 60;

    int viewType() const { return m_viewType; }
    // Stores the mode without redrawing. MessageView calls it between creating the screen and
    // pushing it, so the mode is in place by the time the view loads.
    void setViewType(int32_t viewType) override { m_viewType = viewType; }
    const MessageList& listMessage() const { return m_listMessage; }
    // Takes the list by value and moves it in, so a caller that passes a temporary pays for no
    // copy. MessageView fills it for the two chat modes and leaves it empty for the friend list,
    // whose rows come from setFriendList.
    void setListMessage(MessageList entries) { m_listMessage = std::move(entries); }
    const std::vector<Player>& friendList() const { return m_friendList; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }
    const std::shared_ptr<AddFriendView>& addFriendView() const { return m_addFriendView; }
    const std::shared_ptr<SendAdminView>& sendAdminView() const { return m_sendAdminView; }
    // Returns the live map, not a copy: a loop over it that removes the panel it stands on is left
    // with an invalid iterator.
    const std::map<std::string, std::shared_ptr<ChatView>>& listChatView() const { return m_listChatView; }
    const std::vector<std::shared_ptr<platform::Button>>& listButtonChatView() const { return m_listButtonChatView; }
    ChatView* activeChatView() const { return m_activeChatView; }
    const std::shared_ptr<platform::Button>& btnTabFriend() const { return m_btnTabFriend; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // From the unread-mail badge and the openers: the mode and its entries.
    void showMailList(int viewType, MessageList entries) override;
    // Replaces the whole list and leaves the table as it is; the new friends show after a reload
    // such as forceReloadTableView.
    void setFriendList(std::vector<Player> friends) override { m_friendList = std::move(friends); }
    void forceReloadTableView() override;
    // Both the controller and the screen interfaces know this method, and this override joins
    // them. The class name in the call is needed: without it the method would call itself without
    // end.
    void hideLoadingScreen() override { VuroViewController::hideLoadingScreen(); }
    void onChatFromWithMessage(std::shared_ptr<VuroMessage> message) override;
    void onDelFriendResult(int result) override;
    void doRemoveAllMessages() override;
    void removeViewOfUsername(const std::string& name) override;

    void doAddFriend();
    void showSendAdminView();
    void doShowMessageView();
    void onRemoveAll();
    void showMyTableView();
    void doSelectChatView(platform::Control& tab);
    void doBack();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    // Every row answers true in all three modes, so a delete in any of them arrives at the commit
    // method below, which has to tell friends from messages by the mode.
    bool tableViewCanEditRowAtIndexPath(platform::TableView&, platform::IndexPath) override { return true; }
    void tableViewCommitEditingStyleForRowAtIndexPath(
        platform::TableView&, platform::TableViewCellEditingStyle style, platform::IndexPath path) override;
    std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;

    // Static, so the table can be had without an instance; the virtual interfaceTable returns the
    // same one when the screen is held through its base.
    static const platform::InterfaceTable& friendListViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return friendListViewInterfaceTable(); }

private:
    // `sender`: the chat that opens the panel, when one does.
    bool createChatViewForUser(const std::string& name, const VuroMessage* sender);
    bool showChatViewForUser(const std::string& name);
    void resetScrollView();
    void rearrangeButtonAtIndex(std::size_t index);
    void buildFriendRow(platform::TableViewCell& cell, const Player& friendRecord);
    void buildMessageRow(platform::TableViewCell& cell, const VuroMessage& entry, int row);
    void setListShown(bool shown);
    static void setTabPicture(platform::Button& tab, const char* picture);
    // The tab of the panel just shown takes the shown look and tag; the other
    // tabs not holding an unread line take the hidden ones.
    void markTabShown(const platform::Control& shown);
    void markTabShown(const std::string& name);
    // Returns a vector of its own whose shared pointers keep the buttons alive, so a caller may
    // loop over it while m_listButtonChatView changes.
    std::vector<std::shared_ptr<platform::Button>> stripButtons() const;

    std::shared_ptr<platform::TableView> m_myTableView;
    std::shared_ptr<platform::View> m_mainTabView;
    std::shared_ptr<platform::Button> m_btnTabFriend;
    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::Label> m_lblAddFriend, m_lblGopY, m_lblDeleteAll, m_lblMailBox, m_lblDangXuat;
    std::shared_ptr<platform::Button> m_btnAddfriend, m_btnGopY, m_btnDeleteAll, m_btnMailBox;
    std::shared_ptr<platform::ImageView> m_imgAddFriend, m_imgGopY, m_imgDeleteAll, m_imgMailBox;

    std::shared_ptr<AddFriendView> m_addFriendView;
    std::shared_ptr<SendAdminView> m_sendAdminView;
    MessageList m_listMessage;
    std::vector<Player> m_friendList;
    // Owns the panels. A key occurs once, so a user name has at most one panel, and a further chat
    // from that name has to go to the panel already there.
    std::map<std::string, std::shared_ptr<ChatView>> m_listChatView;
    std::map<std::string, std::string> m_listButtonIndex;
    std::vector<std::shared_ptr<platform::Button>> m_listButtonChatView;
    // Does not own the panel. It must be changed or set to null before the last shared pointer to
    // that panel goes, or it is left pointing at freed memory.
    ChatView* m_activeChatView = nullptr;
    // The panel closed last: it is still running when it asks to be removed.
    std::shared_ptr<ChatView> m_closedPanel;
    // Without a call to setViewType the screen opens as the friend list.
    int m_viewType = kFriendList;
    int m_delFriendResult = -1;
    int m_selectedIndex = 0;
    // The friend whose deletion waits for the server's answer.
    std::optional<int32_t> m_pendingDeleteId;
};
