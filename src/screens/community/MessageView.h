#pragma once

#include "app/MailListScreen.h"
#include "app/MailboxDialogs.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IMessageScreen.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <memory>

namespace platform {
class Button;
class Label;
class TableView;
} // namespace platform

// The mailbox for the entries that are not conversations: service notices and
// friend requests (type 3) or advertisements (type 4). A tap shows an entry, or
// turns a friend request into an accept-or-refuse dialog; it also leads to the
// two conversation lists and to the friend list.
class MessageView : public VuroViewController,
                    public IMessageScreen,
                    public MailListScreen,
                    public MailboxDialogs,
                    public platform::TableViewDataSource,
                    public platform::TableViewDelegate {
public:
    MessageView() : VuroViewController("MessageView") {}

    ShellTraits shellTraits() const override { return {.mailBadge = false}; }

    static constexpr int kServiceNotice = 3;
    static constexpr int kAdvertisement = 4;
    static constexpr std::size_t kShownLength = 120;
    static constexpr double kRowHeight = 50;

    int messageType() const { return m_messageType; }
    void setMessageType(int type) { m_messageType = type; }
    const MessageList& listMessage() const { return m_listMessage; }
    const std::shared_ptr<platform::TableView>& myTableView() const { return m_myTableView; }
    const std::shared_ptr<platform::Label>& lblNoMail() const { return m_lblNoMail; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void showMailList(int messageType, MessageList entries) override;
    void onNewMessage(std::shared_ptr<VuroMessage> message) override;
    void forceReloadTableView();
    void doRemoveAllMessages() override;
    // Nothing raises the dialog that would call it.
    void showSendMailView() override {}

    void showAdminView();
    void showAdsView();
    void showFriendsView();
    void showStrangersView();
    void doSendMail();
    void onRemoveAll();
    void doExit();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;
    bool tableViewCanEditRowAtIndexPath(platform::TableView&, platform::IndexPath) override { return true; }
    void tableViewCommitEditingStyleForRowAtIndexPath(
        platform::TableView&, platform::TableViewCellEditingStyle style, platform::IndexPath path) override;
    std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;

    // What a row shows of an entry's text: at most 120 characters, then a pointer
    // to the whole text.
    static std::string shownText(const std::string& message);
    // A row's height: 50 points, or taller where the text's two lines would
    // otherwise reach the row's separator.
    static double rowHeight(const std::string& message, double tableWidth);

    static const platform::InterfaceTable& messageViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return messageViewInterfaceTable(); }

private:
    void loadDataIntoTable();
    void showNoMailWhenEmpty();
    // The empty-list text with its envelope, and "delete all" only while there
    // is something to delete.
    void showNoMail(bool shown);
    void openConversations(int viewType);

    std::shared_ptr<platform::TableView> m_myTableView;
    // The two lists shown in place; the one shown is marked.
    std::shared_ptr<platform::Button> m_btnAdmin, m_btnAds, m_btnDeleteAll;
    std::shared_ptr<platform::Label> m_lblNoMail, m_lblNhanTin, m_lblAds, m_lblAdmin, m_lblFriends, m_lblStrangers,
        m_lblSendMessage, m_lblDeleteAll;
    MessageList m_listMessage;
    int m_messageType = 0;
};
