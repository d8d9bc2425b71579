/*
 * Runs one screen in two roles: a friend list, or a list of messages of one kind, chosen by
 * m_viewType. Picking a row or receiving a chat opens a ChatView panel with a tab in the scrolling
 * strip, and the list and the panels take turns on screen. A panel is found by user name, which is
 * also its tab's title; m_listChatView, m_listButtonChatView and m_listButtonIndex hold the
 * panels, tabs and tab positions, and must change together. m_activeChatView points at the panel
 * on screen and is null while the list has it.
 */
#include "screens/community/FriendListView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/RowMetrics.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/AddFriendView.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/SendAdminView.h"

#include <algorithm>
#include <cmath>

VURO_REGISTER_SCREEN(FriendListView)

namespace {

constexpr const char* kFriendCellIdentifier = "cellFriendList";
// Tab tags: a chat tab not shown, shown, or holding a line not yet seen.
constexpr int kTabHidden = 0;
constexpr int kTabUnread = 1;
constexpr int kTabShown = 2;

std::string friendListText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

void setFriendListLabel(const std::shared_ptr<platform::Label>& label, const char* key)
{
    if (label)
        label->setText(friendListText(key));
}

// Null entries are skipped, so a layout that lacks some of the buttons still works.
void setGroupHidden(bool hidden, std::initializer_list<std::shared_ptr<platform::View>> group)
{
    for (const auto& view : group)
        if (view)
            view->setHidden(hidden);
}

// The title doubles as the key into m_listChatView, so a tab's title must stay exactly the user
// name. A tab without a title yields an empty string.
std::string tabTitle(const platform::Button& tab) { return tab.titleForState(platform::ControlStates::Normal).value_or(""); }

} // namespace

const platform::InterfaceTable& FriendListView::friendListViewInterfaceTable()
{
    // Built once, on first use, and chained to the base screen's table. The quoted names are plain
    // text, so renaming a member here does not rename its outlet or action.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("FriendListView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &FriendListView::m_myTableView)
              .outlet("mainTabView", &FriendListView::m_mainTabView)
              .outlet("btnTabFriend", &FriendListView::m_btnTabFriend)
              .outlet("scrollView", &FriendListView::m_scrollView)
              .outlet("lblAddFriend", &FriendListView::m_lblAddFriend)
              .outlet("btnAddfriend", &FriendListView::m_btnAddfriend)
              .outlet("imgAddFriend", &FriendListView::m_imgAddFriend)
              .outlet("lblGopY", &FriendListView::m_lblGopY)
              .outlet("btnGopY", &FriendListView::m_btnGopY)
              .outlet("imgGopY", &FriendListView::m_imgGopY)
              .outlet("lblDeleteAll", &FriendListView::m_lblDeleteAll)
              .outlet("btnDeleteAll", &FriendListView::m_btnDeleteAll)
              .outlet("imgDeleteAll", &FriendListView::m_imgDeleteAll)
              .outlet("lblMailBox", &FriendListView::m_lblMailBox)
              .outlet("btnMailBox", &FriendListView::m_btnMailBox)
              .outlet("imgMailBox", &FriendListView::m_imgMailBox)
              .outlet("lblDangXuat", &FriendListView::m_lblDangXuat)
              .action("doAddFriend", &FriendListView::doAddFriend)
              .action("showSendAdminView", &FriendListView::showSendAdminView)
              .action("doShowMessageView", &FriendListView::doShowMessageView)
              .action("onRemoveAll", &FriendListView::onRemoveAll)
              .action("showMyTableView", &FriendListView::showMyTableView)
              .action("doBack", &FriendListView::doBack);
    return table;
}

void FriendListView::viewDidLoad()
{
    showLoadingScreen();
    // Both overlay views are made before the base class loads, and are kept for the life of the
    // screen; doAddFriend and showSendAdminView only attach them.
    m_addFriendView = std::make_shared<AddFriendView>();
    m_sendAdminView = std::make_shared<SendAdminView>();
    VuroViewController::viewDidLoad();
    // Holds -1 until onDelFriendResult stores an answer.
    m_delFriendResult = -1;
    if (m_myTableView) {
        // The data source and delegate are set before the reload, because the reload takes its
        // rows from them.
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
    hideLoadingScreen();
}

void FriendListView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // Any mode other than the friend list and friend messages gets the strangers title. Texts and
    // visibility are set at each appearance, not at load, because showMailList can change the mode
    // after the screen was made.
    const char* titleKey = m_viewType == kFriendList ? "VURO_friendI"
        : m_viewType == kFriendMessages              ? "VURO_MessageView_Friends"
                                                     : "VURO_MessageView_Strangers";
    WindowTitle::setUppercaseTextOfKey(titleKey);
    if (m_btnTabFriend)
        m_btnTabFriend->setTitle(friendListText(m_viewType == kFriendList ? "VURO_friendI" : "VURO_message"));
    const bool friendMode = m_viewType == kFriendList;
    // The two groups are exact opposites: adding friends and writing to the admin belong to the
    // friend list, while deleting all and the mailbox belong to the message modes.
    setGroupHidden(!friendMode, {m_lblAddFriend, m_btnAddfriend, m_imgAddFriend, m_lblGopY, m_btnGopY, m_imgGopY});
    setGroupHidden(friendMode,
        {m_lblDeleteAll, m_btnDeleteAll, m_imgDeleteAll, m_lblMailBox, m_btnMailBox, m_imgMailBox});
    setFriendListLabel(m_lblGopY, "VURO_Comment");
    setFriendListLabel(m_lblAddFriend, "VURO_addFriend");
    setFriendListLabel(m_lblDangXuat, "VURO_logout");
    setFriendListLabel(m_lblDeleteAll, "VURO_deleteAll");
    setFriendListLabel(m_lblMailBox, "VURO_Message_Admin");
}

void FriendListView::showMailList(int viewType, MessageList entries)
{
    // Mode and entries change together before the reload, since the row count and the row builder
    // choose their list by m_viewType. When the table does not exist yet the reload does nothing,
    // and viewDidLoad does it later.
    m_viewType = viewType;
    m_listMessage = std::move(entries);
    forceReloadTableView();
}

void FriendListView::forceReloadTableView()
{
    if (m_myTableView)
        m_myTableView->reloadData();
}

// --- The list ---

int FriendListView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    // This must pick the same list as tableViewCellForRowAtIndexPath, or the table would ask for
    // rows the other list does not have.
    return static_cast<int>(m_viewType == kFriendList ? m_friendList.size() : m_listMessage.size());
}

std::optional<double> FriendListView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

std::shared_ptr<platform::TableViewCell> FriendListView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = table.dequeueReusableCellWithIdentifier(kFriendCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, kFriendCellIdentifier);
    // A reused cell still carries the views of the row it showed before, so it is emptied before
    // anything is added.
    CommunityRow::clear(*cell);
    const auto row = static_cast<std::size_t>(path.row);
    // A row past the end of its list, or a null message, leaves the cell blank apart from the
    // separator line rather than reading outside the vector.
    if (m_viewType == kFriendList) {
        if (row < m_friendList.size())
            buildFriendRow(*cell, m_friendList[row]);
    } else if (row < m_listMessage.size() && m_listMessage[row]) {
        buildMessageRow(*cell, *m_listMessage[row], path.row);
    }
    cell->contentView().addSubview(
        CommunityRow::picture({29, 56, Util::isPad() ? 880.0 : 422.0, 4}, "line_server_list.png"));
    return cell;
}

void FriendListView::buildFriendRow(platform::TableViewCell& cell, const Player& friendRecord)
{
    const bool pad = Util::isPad();
    auto& content = cell.contentView();
    content.addSubview(CommunityRow::label({55, 0, pad ? 900.0 : 350.0, 21}, platform::Font::boldSystemFont(16),
        platform::Color::white(), platform::TextAlignment::Left, friendRecord.name()));
    content.addSubview(CommunityRow::label({55, 19, pad ? 300.0 : 184.0, 21}, platform::Font::boldSystemFont(16),
        platform::Color::yellow(), platform::TextAlignment::Left, CommunityRow::moneyText(friendRecord.money())));
    const std::string& status = friendRecord.userProfile().status();
    auto statusLabel = std::make_shared<CustomLabel>(platform::Rect {});
    statusLabel->setTextColor(platform::Color::white());
    statusLabel->setTextAlignment(platform::TextAlignment::Center);
    statusLabel->setFont(platform::Font::systemFont(12));
    statusLabel->setBackgroundColor(platform::Color::clear());
    // The text has to be set before bubbleSize is called, because the width depends on the
    // emoticons the label found in it.
    statusLabel->setText(status);
    // The phone's metrics are passed on the tablet too, so the bubble keeps one size on both. A
    // status 50 wide without emoticons gives 70, and its bubble runs from x 45 to 115.
    const auto size = CommunityRow::bubbleSize(status, {440, 20}, *statusLabel, RowMetrics::kPhone);
    // An empty status still measures 20 wide because of the margin, so the bubble is left out by
    // this test and not by its size.
    if (!status.empty())
        content.addSubview(CommunityRow::bubble({45, 38, size.width, 24}, "friend_chat.png"));
    statusLabel->setFrame({55, 40, size.width, 20});
    content.addSubview(std::move(statusLabel));
    // Over the bubble's left corner.
    content.addSubview(CommunityRow::avatar({0, 0, 50, 50}, friendRecord.avatar()));
    CommunityRow::setOnlineAccessory(cell, friendRecord.isReady() != 0);
}

void FriendListView::buildMessageRow(platform::TableViewCell& cell, const VuroMessage& entry, int row)
{
    const bool pad = Util::isPad();
    // Only an entry of the mode's own kind shows its sender and text.
    const bool ownKind = entry.type() == m_viewType;
    auto& content = cell.contentView();
    // Rows are numbered from 1 for the reader, while path.row counts from 0.
    content.addSubview(CommunityRow::label({20, 10, 40, 40}, platform::Font::boldSystemFont(14), platform::Color::white(),
        platform::TextAlignment::Left, Util::format("%d", {row + 1})));
    content.addSubview(CommunityRow::label({55, 0, 350, 21}, platform::Font::boldSystemFont(16), platform::Color::white(),
        platform::TextAlignment::Left, ownKind ? entry.fromName() : std::string()));
    // A time of 0 means there is no date to show, so the label is left out.
    if (entry.time() != 0) {
        content.addSubview(CommunityRow::label({pad ? 800.0 : 250.0, 0, 200, 21}, platform::Font::boldSystemFont(14),
            platform::Color::gray(), platform::TextAlignment::Right, Util::getDateWithLong(entry.time())));
    }
    auto text = std::make_shared<CustomLabel>(platform::Rect {});
    text->setLineBreakMode(platform::LineBreakMode::WordWrap);
    text->setTextAlignment(platform::TextAlignment::Center);
    text->setFont(platform::Font::systemFont(12));
    text->setBackgroundColor(platform::Color::clear());
    const std::string message = ownKind ? entry.message() : std::string();
    text->setText(message);
    // Only the width is taken from the measurement; the bubble's height is fixed at 40. An empty
    // message gives a width of 20, so its bubble is still drawn.
    const double width = CommunityRow::bubbleSize(message, {440, 24}, *text, RowMetrics::kPhone).width;
    content.addSubview(CommunityRow::bubble(
        pad ? platform::Rect {45, 19, width, 40} : platform::Rect {40, 20, width, 40}, "friend_chat.png"));
    text->setFrame(pad ? platform::Rect {55, 19, width, 40} : platform::Rect {50, 26, width, 24});
    // Added after the bubble so that the text is drawn on top of it.
    content.addSubview(std::move(text));
}

std::string FriendListView::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
    platform::TableView&, platform::IndexPath)
{
    return friendListText("VURO_delete");
}

void FriendListView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    // The name is copied rather than referenced, because createChatViewForUser may take the chosen
    // message out of m_listMessage.
    std::string name;
    if (m_viewType == kFriendList && row < m_friendList.size())
        name = m_friendList[row].name();
    else if (m_viewType != kFriendList && row < m_listMessage.size() && m_listMessage[row])
        name = m_listMessage[row]->fromName();
    else
        return;
    // In the message modes createChatViewForUser finds the sender through m_selectedIndex, not
    // through the name, so the index has to be stored before that call.
    m_selectedIndex = path.row;
    setListShown(false);
    // For a user whose panel is already open this makes nothing new, and the show call below
    // brings the existing panel forward.
    createChatViewForUser(name, nullptr);
    if (showChatViewForUser(name))
        markTabShown(name);
}

void FriendListView::tableViewCommitEditingStyleForRowAtIndexPath(
    platform::TableView&, platform::TableViewCellEditingStyle style, platform::IndexPath path)
{
    if (style != platform::TableViewCellEditingStyle::Delete)
        return;
    const auto row = static_cast<std::size_t>(path.row);
    if (m_viewType == kFriendList) {
        if (row >= m_friendList.size())
            return;
        // The friend is remembered by id: the list may be replaced before the
        // answer comes, and the row index would then name someone else.
        m_pendingDeleteId = m_friendList[row].IDDB();
        // The row stays in the list for now. It is taken out in onDelFriendResult, and only when
        // the answer reports success.
        GlobalService::getInstance().deleteFriend(*m_pendingDeleteId);
        return;
    }
    if (row >= m_listMessage.size())
        return;
    // The shared message store is updated as well as this screen's own list; otherwise the entry
    // would come back the next time the list is filled from the store.
    UIController::removeItemIntoListMessage(m_listMessage[row]);
    m_listMessage.erase(m_listMessage.begin() + path.row);
    forceReloadTableView();
}

void FriendListView::onDelFriendResult(int result)
{
    m_delFriendResult = result;
    std::string message;
    // Zero is success; any other value gives the failure text and leaves the list alone. If no
    // deletion is pending, or the friend has already left the list, nothing matches and only the
    // dialog appears.
    if (result == 0) {
        message = friendListText("VURO_deleteFriendOK");
        auto deleted = std::find_if(m_friendList.begin(), m_friendList.end(),
            [this](const Player& record) { return m_pendingDeleteId && record.IDDB() == *m_pendingDeleteId; });
        if (deleted != m_friendList.end()) {
            const int row = static_cast<int>(deleted - m_friendList.begin());
            // The record goes before the table is told, so the row count already agrees with the
            // removed row when the table asks for it.
            m_friendList.erase(deleted);
            if (m_myTableView)
                m_myTableView->deleteRowsAtIndexPaths(
                    {platform::IndexPath::forRow(row, 0)}, platform::TableViewRowAnimation::Fade);
        }
    } else {
        message = friendListText("VURO_delFriendFail");
    }
    // Cleared on success and failure alike, so a later answer can't match an old id.
    m_pendingDeleteId.reset();
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(message);
}

// --- Chat panels and their tabs ---

void FriendListView::setTabPicture(platform::Button& tab, const char* picture)
{
    tab.setBackgroundImage(platform::Image::named(picture));
}

// Gives the tabs that are attached to the strip, leaving out other kinds of subview. The result is
// a separate vector holding its own references, so callers may change the strip while they loop
// over it. Without a scroll view it is empty.
std::vector<std::shared_ptr<platform::Button>> FriendListView::stripButtons() const
{
    std::vector<std::shared_ptr<platform::Button>> buttons;
    if (m_scrollView)
        for (const auto& view : m_scrollView->subviews())
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
                buttons.push_back(std::move(button));
    return buttons;
}

void FriendListView::setListShown(bool shown)
{
    if (m_myTableView)
        m_myTableView->setHidden(!shown);
}

// Makes a hidden panel and its tab, and returns true only when it made them. It returns false when
// the user already has a panel, whose tab is then lit, or when the selected message is gone. The
// list and the other panels are not hidden here: showing the panel is left to showChatViewForUser.
// sender is used only in friend mode, for a name that is not in the friend list.
bool FriendListView::createChatViewForUser(const std::string& name, const VuroMessage* sender)
{
    // Counted before the new tab joins the strip, since the count goes into that tab's x position
    // below.
    const auto tabsInStrip = static_cast<double>(stripButtons().size());
    if (m_listChatView.count(name)) {
        if (!m_listButtonChatView.empty()) {
            if (m_btnTabFriend)
                setTabPicture(*m_btnTabFriend, "buttonFriend_nen.png");
            const auto index = static_cast<std::size_t>(std::stoi(m_listButtonIndex[name]));
            if (index < m_listButtonChatView.size())
                setTabPicture(*m_listButtonChatView[index], "tabFriend.png");
        }
        return false;
    }
    Player other;
    auto panel = std::make_shared<ChatView>();
    // The view is asked for first, ahead of the code below that uses the panel's avatar outlet and
    // its frame.
    panel->view();
    if (m_viewType == kFriendList) {
        auto known = std::find_if(m_friendList.begin(), m_friendList.end(),
            [&name](const Player& record) { return record.name() == name; });
        if (known != m_friendList.end()) {
            other = *known;
        } else {
            // Someone who is not a friend: the chat itself says who it is from,
            // so the answers go back to that id rather than to nobody.
            other.setName(name);
            if (sender)
                other.setIDDB(sender->fromID());
        }
    } else {
        const auto selected = static_cast<std::size_t>(m_selectedIndex);
        if (selected >= m_listMessage.size() || !m_listMessage[selected])
            return false;
        const VuroMessage& first = *m_listMessage[selected];
        other.setName(first.fromName());
        other.setIDDB(first.fromID());
        MessageList moved;
        // Opening one message gathers each listed entry with the same sender name into the panel.
        // Of five messages, three from the chosen sender, three become chat lines and two stay in
        // the list.
        for (const auto& entry : m_listMessage) {
            if (!entry || entry->fromName() != first.fromName())
                continue;
            Chat line;
            line.setName(entry->fromName());
            line.setContent(entry->message());
            // Marks the line as the other person's and not the user's own.
            line.setIsMe(0);
            line.setTime(entry->time());
            panel->arrChat().push_back(std::move(line));
            moved.push_back(entry);
        }
        // Entries are matched by pointer, so another message with equal text is not removed by
        // mistake. The moved list also keeps the messages alive until the shared store has dropped
        // them.
        std::erase_if(m_listMessage, [&moved](const auto& entry) {
            return std::find(moved.begin(), moved.end(), entry) != moved.end();
        });
        UIController::removeItemsIntoListMessage(moved);
        forceReloadTableView();
        // The shell is told last, once both the store and this list no longer hold the messages.
        if (auto* shell = VuroOnlineAppDelegate::sharedDelegate())
            shell->reloadNewMails(*this);
    }
    panel->setPlayer(other);
    panel->setParentViewController(this);
    panel->view().setFrame(Util::isPad() ? platform::Rect {0, 0, 980, 720} : platform::Rect {0, 0, 460, 255});
    // Only friend mode has a full Player record; in the message modes just the name and id are
    // filled in, so no avatar is assigned.
    if (m_viewType == kFriendList && panel->imgAvatar())
        Resources::getInstance().assignAvatarId(other.avatar(), panel->imgAvatar());

    const auto openPanels = static_cast<double>(m_listChatView.size());
    const double tabWidth = kTabWidth;
    const double tabHeight = kTabHeight;
    // Each tab starts one tab width plus one point after the one before: with two panels open and
    // two tabs in the strip, the third starts at two widths plus 2.
    auto tab = std::make_shared<platform::Button>(
        platform::Rect {{tabWidth * openPanels + tabsInStrip, 0}, {tabWidth, tabHeight}});
    tab->setTag(kTabHidden);
    tab->setTitle(other.name());
    // On the tablet the button's own bold 15 fills the 90-point tab with a
    // nine-letter name; there the list tab's font leaves room. The phone keeps
    // the button's own.
    if (Util::isPad())
        tab->titleLabel().setFont(m_btnTabFriend ? m_btnTabFriend->titleLabel().font() : platform::Font::boldSystemFont(12));
    tab->setContentHorizontalAlignment(platform::Button::ContentAlignment::Center);
    if (m_btnTabFriend)
        setTabPicture(*m_btnTabFriend, "buttonFriend_nen.png");
    setTabPicture(*tab, "tabFriend.png");
    tab->addTarget(*this, "doSelectChatView", [this](platform::Control& sender) { doSelectChatView(sender); },
        platform::ControlEvent::TouchUpInside);
    // Taken before the push at the end, so this number is also the new tab's position in
    // m_listButtonChatView.
    const std::size_t tabsBefore = m_listButtonChatView.size();
    if (m_scrollView) {
        m_scrollView->addSubview(tab);
        const double width = static_cast<double>(tabsBefore + 1) * tabWidth;
        m_scrollView->setContentSize({width, tabHeight});
        // From the fifth tab on, the strip scrolls to its end. With four tabs before it the
        // content is five widths wide, so the offset is one width and the last four widths are in
        // view.
        if (tabsBefore > 3)
            m_scrollView->setContentOffset({width - 4 * tabWidth, 0}, true);
    }
    // Hidden from the start, so a chat that arrives while another panel is open does not cover it.
    panel->view().setHidden(true);
    if (m_mainTabView)
        m_mainTabView->addSubview(panel->rootView());
    // The panel, the position and the tab are recorded together, under the name that is also the
    // tab's title. The map's shared pointer is what keeps the panel alive for m_activeChatView.
    m_listChatView[other.name()] = panel;
    m_listButtonIndex[other.name()] = std::to_string(tabsBefore);
    m_listButtonChatView.push_back(std::move(tab));
    return true;
}

bool FriendListView::showChatViewForUser(const std::string& name)
{
    setListShown(false);
    auto found = m_listChatView.find(name);
    if (found == m_listChatView.end())
        return false;
    // The wanted panel is hidden along with the others, so it must be unhidden after this loop.
    // That leaves one panel visible at most.
    for (auto& [other, panel] : m_listChatView)
        panel->hideView();
    found->second->view().setHidden(false);
    // A plain pointer that owns nothing: it must be cleared before its panel leaves
    // m_listChatView.
    m_activeChatView = found->second.get();
    found->second->reloadChats();
    return true;
}

void FriendListView::doSelectChatView(platform::Control& tapped)
{
    markTabShown(tapped);
    if (auto* button = dynamic_cast<platform::Button*>(&tapped))
        showChatViewForUser(tabTitle(*button));
}

// Lights one tab and dims the rest, except unread ones, which keep both look and tag until they
// are shown themselves. Tabs are compared by address, so a control outside the strip lights
// nothing.
void FriendListView::markTabShown(const platform::Control& shown)
{
    for (const auto& tab : stripButtons()) {
        if (tab.get() == &shown) {
            setTabPicture(*tab, "tabFriend.png");
            tab->setTag(kTabShown);
            if (m_btnTabFriend)
                setTabPicture(*m_btnTabFriend, "buttonFriend_nen.png");
        } else if (tab->tag() != kTabUnread) {
            setTabPicture(*tab, "tabFriend_nen.png");
            tab->setTag(kTabHidden);
        }
    }
}

void FriendListView::markTabShown(const std::string& name)
{
    // A panel shown from its row or by its first chat gets the look and the
    // tag of a tapped tab: without the tag, the next chat from the same friend
    // would mark the very tab being read as unread.
    for (const auto& tab : stripButtons()) {
        if (tabTitle(*tab) == name) {
            // Hands over to the version that takes a control, so a tab chosen by name and a tapped
            // one end up in the same state. A name without a tab changes nothing.
            markTabShown(*tab);
            return;
        }
    }
}

void FriendListView::showMyTableView()
{
    // Tabs are repainted first and the unread look is put back afterwards; the other way round,
    // this loop would paint over it.
    for (const auto& tab : m_listButtonChatView)
        setTabPicture(*tab, "tabFriend_nen.png");
    if (m_btnTabFriend)
        setTabPicture(*m_btnTabFriend, "buttonFriend.png");
    setListShown(true);
    for (const auto& tab : stripButtons()) {
        if (tab->tag() == kTabUnread) {
            setTabPicture(*tab, "buttonFriend_nen.png");
            break;
        }
    }
    for (auto& [name, panel] : m_listChatView)
        panel->hideView();
    forceReloadTableView();
    // With this null, the next chat to arrive in friend mode brings its own panel on screen
    // instead of only marking a tab.
    m_activeChatView = nullptr;
}

// Detaches the tabs and adds them again in the order of m_listButtonChatView, so that
// stripButtons, which reads the subviews, meets them in that order. Frames are not touched here;
// rearrangeButtonAtIndex moves them.
void FriendListView::resetScrollView()
{
    if (!m_scrollView)
        return;
    for (const auto& tab : m_listButtonChatView)
        tab->removeFromSuperview();
    m_scrollView->setContentSize({static_cast<double>(m_listButtonChatView.size()) * kTabWidth, kTabHeight});
    for (const auto& tab : m_listButtonChatView)
        m_scrollView->addSubview(tab);
}

// Closes the gap a removed tab left by moving each tab from index onwards one tab width to the
// left. It expects the removed tab to be out of the vector already. An index at or past the end
// moves nothing.
void FriendListView::rearrangeButtonAtIndex(std::size_t index)
{
    for (std::size_t i = index; i < m_listButtonChatView.size(); ++i) {
        auto frame = m_listButtonChatView[i]->frame();
        frame.origin.x -= frame.size.width;
        m_listButtonChatView[i]->setFrame(frame);
    }
}

void FriendListView::removeViewOfUsername(const std::string& closedName)
{
    // The panel that asks is kept alive until it has returned.
    const std::string name = closedName;
    std::size_t closedIndex = 0;
    // The position is searched by title; when no tab has the name, closedIndex ends up equal to
    // the vector's size and the erase is skipped.
    while (closedIndex < m_listButtonChatView.size() && tabTitle(*m_listButtonChatView[closedIndex]) != name)
        ++closedIndex;
    if (closedIndex < m_listButtonChatView.size()) {
        m_listButtonChatView[closedIndex]->removeFromSuperview();
        m_listButtonChatView.erase(m_listButtonChatView.begin() + static_cast<std::ptrdiff_t>(closedIndex));
    }
    if (auto closed = m_listChatView.find(name); closed != m_listChatView.end()) {
        // The pointer is compared and cleared while the map entry still exists, so it never
        // outlives the entry it was taken from.
        if (m_activeChatView == closed->second.get())
            m_activeChatView = nullptr;
        // The panel calls this from its own code, so destroying it now would pull the object from
        // under the running call. It is held here until the next closed panel takes its place.
        m_closedPanel = std::move(closed->second);
        m_listChatView.erase(closed);
    }
    resetScrollView();
    // With the last tab gone there is no panel to fall back on, so the positions are dropped and
    // the list returns.
    if (m_listButtonChatView.empty()) {
        m_listButtonIndex.clear();
        setListShown(true);
        if (m_btnTabFriend)
            setTabPicture(*m_btnTabFriend, "buttonFriend.png");
    } else {
        // The tab that slides into the closed place is shown, or the new last one when the end was
        // closed. With A, B and C open, closing B shows C, since min(1, 1) is 1; closing C shows
        // B, since min(2, 1) is 1.
        const std::size_t shown = std::min(closedIndex, m_listButtonChatView.size() - 1);
        const std::string shownName = tabTitle(*m_listButtonChatView[shown]);
        if (auto panel = m_listChatView.find(shownName); panel != m_listChatView.end()) {
            for (auto& [other, each] : m_listChatView)
                each->hideView();
            panel->second->view().setHidden(false);
            m_activeChatView = panel->second.get();
        }
        setTabPicture(*m_listButtonChatView[shown], "tabFriend.png");
        // Positions after the closed tab drop by one to match the vector. With A 0, B 1 and C 2,
        // closing B leaves A at 0 and moves C to 1. The closed name is erased only afterwards, as
        // its position is needed for the comparison.
        const int closedPosition = m_listButtonIndex.count(name) ? std::stoi(m_listButtonIndex[name]) : -1;
        for (auto& [other, index] : m_listButtonIndex)
            if (std::stoi(index) > closedPosition)
                index = std::to_string(std::stoi(index) - 1);
        m_listButtonIndex.erase(name);
        if (m_btnTabFriend)
            setTabPicture(*m_btnTabFriend, "buttonFriend_nen.png");
    }
    resetScrollView();
    rearrangeButtonAtIndex(closedIndex);
}

// Routes an incoming chat. In a message mode, a sender without a panel is put at the top of the
// list and into the shared store. Otherwise the text becomes a line in the sender's panel, which
// is made if needed. That panel takes the screen only when no other one has it; if one does, the
// sender's tab is marked unread instead.
void FriendListView::onChatFromWithMessage(std::shared_ptr<VuroMessage> message)
{
    if (!message)
        return;
    const std::string name = message->fromName();
    if (m_viewType != kFriendList && !m_listChatView.count(name)) {
        m_listMessage.insert(m_listMessage.begin(), message);
        UIController::addItemIntoListMessage(message);
        forceReloadTableView();
        return;
    }
    // A chat carrying the user's own name stops here, so the user gets no panel for talking to
    // themselves.
    if (auto me = UIController::myInfo(); me && me->name() == name)
        return;
    // Only friend mode can make a new panel at this point, because a message mode without one has
    // already returned. The message is passed along so that a sender who is not a friend still
    // gets an id to answer to.
    createChatViewForUser(name, message.get());
    for (const auto& tab : stripButtons()) {
        // A tab tagged as shown is left alone, as its panel is the one being read; the new line
        // simply appears there.
        if (tab->tag() != kTabShown && tabTitle(*tab) == name) {
            setTabPicture(*tab, "buttonFriend_nen.png");
            tab->setTag(kTabUnread);
            break;
        }
    }
    // The list tab wears the list's own look only while the list is shown. A
    // panel opened from a row, or by an earlier chat, leaves its tab without
    // the shown tag, so the tags alone would light the list tab over it.
    if (m_btnTabFriend)
        setTabPicture(*m_btnTabFriend, m_activeChatView ? "buttonFriend_nen.png" : "buttonFriend.png");
    // The panel that takes the screen is the sender's, so the sender's tab,
    // not merely the first, wears the shown look; it stays marked unread.
    if (!m_activeChatView && showChatViewForUser(name)) {
        if (m_btnTabFriend)
            setTabPicture(*m_btnTabFriend, "buttonFriend_nen.png");
        for (const auto& tab : m_listButtonChatView)
            if (tabTitle(*tab) == name)
                setTabPicture(*tab, "tabFriend.png");
    }
    if (auto panel = m_listChatView.find(name); panel != m_listChatView.end()) {
        Chat line;
        line.setName(name);
        line.setContent(message->message());
        line.setIsMe(0);
        line.setTime(message->time());
        // The line is added whether or not the panel is visible, so an unread chat is complete
        // when its tab is tapped.
        panel->second->arrChat().push_back(std::move(line));
        // Needed even when the panel has just been shown: showChatViewForUser reloaded it before
        // this line was added.
        panel->second->reloadChats();
    }
}

// --- Actions ---

void FriendListView::doAddFriend()
{
    if (!m_addFriendView)
        return;
    view().addSubview(m_addFriendView->rootView());
    // The view is attached by hand and not pushed on the navigation stack, so its appearance call
    // is made by hand as well.
    m_addFriendView->viewWillAppear(false);
}

void FriendListView::showSendAdminView()
{
    if (!m_sendAdminView)
        return;
    view().addSubview(m_sendAdminView->rootView());
    // Called by hand for the same reason as in doAddFriend.
    m_sendAdminView->viewWillAppear(false);
}

void FriendListView::doShowMessageView()
{
    auto mailbox = ScreenRegistry::make("MessageView");
    // The new screen is reached through MailListScreen, so this code needs no knowledge of its
    // class. The same number serves as mode and as store filter, and the entries are handed over
    // before the push so the list is filled when it appears.
    if (auto* list = dynamic_cast<MailListScreen*>(mailbox.get()))
        list->showMailList(3, UIController::listMessageWithFilter(3));
    if (mailbox && navigationController())
        navigationController()->pushViewController(std::move(mailbox), true);
}

void FriendListView::onRemoveAll()
{
    // This only asks. The messages stay until doRemoveAllMessages runs, and the OK value is set
    // before the dialog opens so that it is in place when the user answers.
    UIController::setOkValue(DLG_DELETE_ALL_MESSAGES);
    UIController::startCancelOkDlg(
        friendListText("VURO_thongbao_xoa_item"), friendListText("VURO_cancel"), friendListText("VURO_OK"));
}

void FriendListView::doRemoveAllMessages()
{
    // The store is cleared of these entries first, while m_listMessage still names them. Messages
    // that are not in this list stay in the store.
    UIController::removeItemsIntoListMessage(m_listMessage);
    m_listMessage = {};
    forceReloadTableView();
}

void FriendListView::doBack()
{
    // Outside a navigation stack there is nothing to pop, and the call does nothing.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}
