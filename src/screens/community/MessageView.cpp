/*
 * Shows the mailbox entries of one type in a table and lets the user read, answer or delete them.
 * UIController keeps the list shared by the whole app; m_listMessage is the part of it that
 * matches m_messageType, taken by loadDataIntoTable. Deletions therefore have to be made in both
 * lists, or a deleted entry would return with the next load. Switching between notices and
 * advertisements reloads this screen in place, while conversations and friends open a
 * FriendListView on top of it.
 */
#include "screens/community/MessageView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/FriendListView.h"
#include "screens/community/TextLength.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

VURO_REGISTER_SCREEN(MessageView)

namespace {

constexpr const char* kMessageCellIdentifier = "CellMessage";
// Finds the separator again in a reused cell, so no other view inside the cell may carry this tag.
constexpr int kSeparatorTag = 48;
// The gap the row keeps between its text and the separators above and below.
constexpr double kTextClearance = 10;
// The margin a default row keeps at its left, between its picture and its
// text, and at its right.
constexpr double kRowMargin = 10;

// Used both to measure a row in rowHeight and to draw it in the cell. The two must agree, or the
// text would not fit the height worked out for it.
platform::Font rowFont() { return platform::Font::boldSystemFont(Util::isPad() ? 20 : 12); }

std::string mailboxText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

void setMailboxLabel(const std::shared_ptr<platform::Label>& label, const char* key)
{
    if (label)
        label->setText(mailboxText(key));
}

} // namespace

const platform::InterfaceTable& MessageView::messageViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("MessageView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &MessageView::m_myTableView)
              .outlet("btnAdmin", &MessageView::m_btnAdmin)
              .outlet("btnAds", &MessageView::m_btnAds)
              .outlet("btnDeleteAll", &MessageView::m_btnDeleteAll)
              .outlet("lblNoMail", &MessageView::m_lblNoMail)
              .outlet("lblNhanTin", &MessageView::m_lblNhanTin)
              .outlet("lblAds", &MessageView::m_lblAds)
              .outlet("lblAdmin", &MessageView::m_lblAdmin)
              .outlet("lblFriends", &MessageView::m_lblFriends)
              .outlet("lblStrangers", &MessageView::m_lblStrangers)
              .outlet("lblSendMessage", &MessageView::m_lblSendMessage)
              .outlet("lblDeleteAll", &MessageView::m_lblDeleteAll)
              .action("showAdminView", &MessageView::showAdminView)
              .action("showAdsView", &MessageView::showAdsView)
              .action("showFriendsView", &MessageView::showFriendsView)
              .action("showStrangersView", &MessageView::showStrangersView)
              .action("doSendMail", &MessageView::doSendMail)
              .action("onRemoveAll", &MessageView::onRemoveAll)
              .action("doExit", &MessageView::doExit);
    return table;
}

void MessageView::showMailList(int messageType, MessageList entries)
{
    m_messageType = messageType;
    m_listMessage = std::move(entries);
    // Before the view is loaded there is no table to fill, and viewDidLoad does this step itself.
    // Once loaded, the shared list is filtered again by the type just set, and that result is what
    // the rows show.
    if (isViewLoaded())
        loadDataIntoTable();
}

void MessageView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    showLoadingScreen();
    WindowTitle::setUppercaseTextOfKey(m_messageType == kAdvertisement ? "VURO_Message_Ads" : "VURO_MessageView_Admin");
    if (m_myTableView) {
        // Data source and delegate are set before loadDataIntoTable, whose reload asks them for
        // the rows. That call also ends by taking down the loading screen raised above.
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
    }
    loadDataIntoTable();
}

void MessageView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    setMailboxLabel(m_lblNhanTin, "VURO_sendMessage");
    setMailboxLabel(m_lblSendMessage, "VURO_sendMessage");
    setMailboxLabel(m_lblAdmin, "VURO_Message_Admin");
    setMailboxLabel(m_lblAds, "VURO_Message_Ads");
    setMailboxLabel(m_lblFriends, "VURO_Message_Friends");
    setMailboxLabel(m_lblStrangers, "VURO_Message_Strangers");
    setMailboxLabel(m_lblDeleteAll, "VURO_deleteAll");
}

void MessageView::loadDataIntoTable()
{
    // The list is replaced first, because the empty-list label and the reload below both depend on
    // it.
    m_listMessage = UIController::listMessageWithFilter(m_messageType);
    setMailboxLabel(m_lblNoMail, m_messageType == kAdvertisement ? "VURO_noAdvMail" : "VURO_noAdminMail");
    showNoMail(m_listMessage.empty());
    if (m_myTableView)
        m_myTableView->reloadData();
    hideLoadingScreen();
}

void MessageView::showNoMailWhenEmpty()
{
    // An empty list returns before the reload, so a caller that has just removed the last entry
    // must have updated the table itself, as the tap and delete handlers do.
    if (m_listMessage.empty()) {
        showNoMail(true);
        return;
    }
    if (m_myTableView)
        m_myTableView->reloadData();
    showNoMail(false);
}

void MessageView::showNoMail(bool shown)
{
    if (m_lblNoMail)
        m_lblNoMail->setHidden(!shown);
}

std::string MessageView::shownText(const std::string& message)
{
    // A text of exactly 120 characters comes back whole; one of 121 is cut to its first 120,
    // followed by " ... " and the detail word in brackets. The count comes from TextLength because
    // std::string::size counts bytes, which would cut text with multi-byte characters too early.
    if (TextLength::characters(message) <= kShownLength)
        return message;
    return Util::format(
        "%@ ... (%@)", {TextLength::firstCharacters(message, kShownLength), mailboxText("VURO_Detail")});
}

int MessageView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listMessage.size());
}

double MessageView::rowHeight(const std::string& message, double tableWidth)
{
    // The text's room as the row lays it out: right of the envelope, drawn at
    // its own size.
    const auto envelope = platform::Image::named("email_new.png");
    // Two outer margins go off the table's width, then the envelope and the margin after it. With
    // a table 320 wide and an envelope of, say, 30, that is 320 - 20 - 40 = 260. A missing picture
    // takes off nothing.
    const double width = tableWidth - 2 * kRowMargin - (envelope ? envelope->size().width + kRowMargin : 0);
    const platform::Font font = rowFont();
    const double twoLines = 2 * font.lineHeight();
    // The text is measured in a box eight lines high, then capped at the two lines the row draws.
    // The lower bound of 1 keeps the width positive when the table is still narrower than the
    // margins and envelope, for example before layout.
    const double text = std::min(twoLines, font.sizeOf(shownText(message), {std::max(1.0, width), twoLines * 4}).height);
    // A text 35 high gives 35 + 20 = 55, so the row grows to 55; one 15 high gives 35 and the row
    // keeps its 50. Rounding up avoids losing a fraction of a point.
    return std::max(kRowHeight, std::ceil(text + 2 * kTextClearance));
}

std::optional<double> MessageView::tableViewHeightForRowAtIndexPath(platform::TableView& table, platform::IndexPath path)
{
    // A negative row turns into a very large number in the cast, so the one comparison below
    // covers both ends of the range.
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listMessage.size() || !m_listMessage[row])
        return kRowHeight;
    return rowHeight(m_listMessage[row]->message(), table.bounds().size.width);
}

std::shared_ptr<platform::TableViewCell> MessageView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    const bool pad = Util::isPad();
    const auto row = static_cast<std::size_t>(path.row);
    const double width = table.bounds().size.width;
    // Has to follow the same rule as tableViewHeightForRowAtIndexPath, fallback included, because
    // the separator is placed from it: in a row of 50 it starts at 48 and is 2 high.
    const double height = row < m_listMessage.size() && m_listMessage[row]
        ? rowHeight(m_listMessage[row]->message(), width)
        : kRowHeight;
    // All rows share one identifier, so the cell may last have shown another entry. The separator
    // is added only to a new cell; whatever differs between entries is set again further down.
    auto cell = table.dequeueReusableCellWithIdentifier(kMessageCellIdentifier);
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kMessageCellIdentifier);
        auto separator = CommunityRow::picture({}, "line_server_list.png");
        separator->setTag(kSeparatorTag);
        cell->contentView().addSubview(std::move(separator));
    }
    // A reused row may have been of another height: the separator stays at its
    // foot, and the row places its envelope again, in its middle.
    if (auto* separator = cell->contentView().viewWithTag(kSeparatorTag))
        separator->setFrame(
            pad ? platform::Rect {{20, height - 2}, {width - 40, 2}} : platform::Rect {{10, height - 2}, {width - 20, 2}});
    cell->imageView().setFrame({});
    if (row >= m_listMessage.size() || !m_listMessage[row])
        return cell;
    const VuroMessage& entry = *m_listMessage[row];
    cell->imageView().setImage(platform::Image::named(entry.isRead() ? "email_old.png" : "email_new.png"));
    auto& text = cell->textLabel();
    text.setText(shownText(entry.message()));
    text.setTextColor(platform::Color::white());
    // Matches the two-line cap in rowHeight; allowing more lines here means raising the cap there
    // as well.
    text.setNumberOfLines(2);
    text.setFont(rowFont());
    return cell;
}

std::string MessageView::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    platform::TableView&, platform::IndexPath)
{
    return mailboxText("VURO_delete");
}

void MessageView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listMessage.size() || !m_listMessage[row])
        return;
    // A copy of the pointer, not a reference into the list: the friend-request branch erases this
    // element and still needs the entry afterwards.
    auto entry = m_listMessage[row];
    if (!entry->isRequestAddFriend()) {
        entry->setIsRead(true);
        // The OK value tells the dialog what its OK button stands for. It is set before the dialog
        // starts, since a value from an earlier one, such as DLG_DELETE_ALL_MESSAGES from
        // onRemoveAll, could still be in place.
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(entry->message());
    } else {
        UIController::setOkValue(DLG_FRIEND_REQUEST);
        // The request travels with the dialog as its object, because its row is removed from both
        // lists right below, without waiting for the user's answer.
        UIController::setObject(entry);
        UIController::startCancelOkDlg(entry->message(), mailboxText("VURO_Deny"), mailboxText("VURO_Accept"));
        m_listMessage.erase(m_listMessage.begin() + path.row);
        UIController::removeItemIntoListMessage(entry);
        if (m_myTableView)
            m_myTableView->reloadData();
    }
    // For an entry just read, the reload inside this call is what swaps its envelope from
    // email_new.png to email_old.png.
    showNoMailWhenEmpty();
}

void MessageView::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView&, platform::TableViewCellEditingStyle style, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (style != platform::TableViewCellEditingStyle::Delete || row >= m_listMessage.size())
        return;
    // The shared list goes first because the entry is looked up through m_listMessage; after the
    // erase the same index would name the next entry or lie past the end.
    UIController::removeItemIntoListMessage(m_listMessage[row]);
    // The list must be one shorter before the table removes the row, since the table takes its row
    // count from m_listMessage.
    m_listMessage.erase(m_listMessage.begin() + path.row);
    if (m_myTableView)
        m_myTableView->deleteRowsAtIndexPaths({path}, platform::TableViewRowAnimation::Fade);
    showNoMailWhenEmpty();
}

void MessageView::onNewMessage(std::shared_ptr<VuroMessage> message)
{
    // A null message adds nothing but still leads to the redraw below.
    if (message)
        UIController::addItemIntoListMessage(std::move(message));
    forceReloadTableView();
}

void MessageView::forceReloadTableView()
{
    showLoadingScreen();
    showNoMailWhenEmpty();
    hideLoadingScreen();
}

void MessageView::showAdminView()
{
    WindowTitle::setUppercaseTextOfKey("VURO_MessageView_Admin");
    // The type is set before the load, which filters by it; the other order would fetch the list
    // being left.
    m_messageType = kServiceNotice;
    loadDataIntoTable();
}

void MessageView::showAdsView()
{
    WindowTitle::setUppercaseTextOfKey("VURO_MessageView_Ads");
    m_messageType = kAdvertisement;
    loadDataIntoTable();
}

void MessageView::openConversations(int viewType)
{
    auto friends = std::make_shared<FriendListView>();
    // Mode and messages are handed over before the push, so the new screen finds them when it
    // loads. The friend list gets no messages here, as its content is requested from the server in
    // doSendMail.
    friends->setViewType(viewType);
    if (viewType != FriendListView::kFriendList)
        friends->setListMessage(UIController::listMessageWithFilter(viewType));
    if (auto* navigation = navigationController())
        navigation->pushViewController(std::move(friends), true);
}

void MessageView::showFriendsView() { openConversations(FriendListView::kFriendMessages); }

void MessageView::showStrangersView() { openConversations(FriendListView::kStrangerMessages); }

void MessageView::doSendMail()
{
    // The screen is pushed before the request goes out, so it already exists when the friends
    // arrive.
    openConversations(FriendListView::kFriendList);
    GlobalService::getInstance().requestFriendList();
}

void MessageView::onRemoveAll()
{
    // Nothing is deleted yet: this only asks, and doRemoveAllMessages does the work.
    UIController::setOkValue(DLG_DELETE_ALL_MESSAGES);
    UIController::startCancelOkDlg(
        mailboxText("VURO_thongbao_xoa_item"), mailboxText("VURO_cancel"), mailboxText("VURO_OK"));
}

void MessageView::doRemoveAllMessages()
{
    // Passes on only the entries shown, so clearing the notices leaves the advertisements in the
    // shared list. It has to run before m_listMessage is emptied, or there would be nothing left
    // to name.
    UIController::removeItemsIntoListMessage(m_listMessage);
    m_listMessage = {};
    if (m_myTableView)
        m_myTableView->reloadData();
    showNoMail(true);
}

void MessageView::doExit()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
    // Runs after the pop, and also when there is no navigation controller. It uses no member, so
    // it still works if the pop has released this screen.
    WindowTitle::setText(mailboxText("VURO_Vuro"));
}
