/*
 * Lists players in a table and turns a tap on one into an invite request followed by a return to
 * the previous screen. The players and the kind of list are handed in through setters that only
 * store them; showDataTableView then makes the table read m_onlineList again. Building a row and
 * inviting both look the player up by row number, so each checks the number against the current
 * list first.
 */
#include "screens/community/InviteFriendView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"

VURO_REGISTER_SCREEN(InviteFriendView)

const platform::InterfaceTable& InviteFriendView::inviteFriendViewInterfaceTable()
{
    // Built once, on the first call, and chained to the base table so the outlets and actions
    // declared there stay reachable.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("InviteFriendView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &InviteFriendView::m_myTableView)
              .action("doBack", &InviteFriendView::doBack);
    return table;
}

void InviteFriendView::viewDidLoad()
{
    // Stays up after this method ends: neither the reload here nor showDataTableView takes it
    // down, so whoever delivers the players also has to call hideLoadingScreen.
    showLoadingScreen();
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
    VuroViewController::viewDidLoad();
}

void InviteFriendView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // Only kFriends (1) gives the friends title; any other value, the default 0 included, gives
    // the waiting list.
    WindowTitle::setUppercaseTextOfKey(m_typeInvite == kFriends ? "VURO_friendI" : "VURO_waitingList");
}

void InviteFriendView::showDataTableView()
{
    if (m_myTableView)
        m_myTableView->reloadData();
}

void InviteFriendView::doBack()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

int InviteFriendView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_onlineList.size());
}

std::shared_ptr<platform::TableViewCell> InviteFriendView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // The row number is part of the identifier, so row 7 asks only for "cellInvitingFriendList_7".
    // A cell that comes back already carries its labels, and adding them again would stack a
    // second set on the first.
    const std::string identifier = "cellInvitingFriendList_" + std::to_string(path.row);
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (cell)
        return cell;
    cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_onlineList.size())
        return cell;
    // Built once, when the row is made: the phone's places on both devices.
    const Player& player = m_onlineList[static_cast<std::size_t>(path.row)];
    auto& content = cell->contentView();
    const auto bold16 = platform::Font::boldSystemFont(16);
    content.addSubview(CommunityRow::label(
        {55, 0, 350, 21}, bold16, platform::Color::white(), platform::TextAlignment::Left, player.name()));
    content.addSubview(CommunityRow::label({55, 19, 184, 21}, bold16, platform::Color::yellow(),
        platform::TextAlignment::Left, CommunityRow::moneyText(player.money())));
    // Right of the avatar: at x 5 the line lay over the picture's foot.
    content.addSubview(CommunityRow::label({55, 40, 382, 20}, platform::Font::systemFont(12), platform::Color::white(),
        platform::TextAlignment::Left, player.userProfile().status()));
    content.addSubview(CommunityRow::avatar({0, 0, 50, 50}, player.avatar()));
    CommunityRow::setOnlineAccessory(*cell, player.isReady() != 0);
    return cell;
}

std::optional<double> InviteFriendView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

void InviteFriendView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    inviteRow(path.row);
}

void InviteFriendView::inviteRow(int row)
{
    // A row outside the list sends nothing and leaves the screen open.
    if (row < 0 || static_cast<std::size_t>(row) >= m_onlineList.size())
        return;
    // The invite goes out before doBack, because the pop may release this screen and m_onlineList
    // with it; nothing may touch a member after that call.
    GlobalService::getInstance().requestInviteWithUserId(m_onlineList[static_cast<std::size_t>(row)].IDDB());
    doBack();
}
