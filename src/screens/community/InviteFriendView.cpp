#include "screens/community/InviteFriendView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/RowMetrics.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/CommunityRow.h"

VURO_REGISTER_SCREEN(InviteFriendView)

const platform::InterfaceTable& InviteFriendView::inviteFriendViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("InviteFriendView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &InviteFriendView::m_myTableView)
              .action("doBack", &InviteFriendView::doBack);
    return table;
}

void InviteFriendView::viewDidLoad()
{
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
    WindowTitle::setUppercaseTextOfKey(m_typeInvite == kFriends ? "VURO_inviteFriends" : "VURO_inviteWaiting");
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
    const std::string identifier = "cellInvitingFriendList_" + std::to_string(path.row);
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_onlineList.size())
        return cell;
    // Each row index keeps its own cell, but the list under it is replaced
    // whole by the lobby: the row is filled from the player now at that index
    // every time, so what it shows is the player a tap invites.
    const Player& player = m_onlineList[static_cast<std::size_t>(path.row)];
    CommunityRow::clear(*cell);
    auto& content = cell->contentView();
    const auto& m = RowMetrics::forDevice();
    content.addSubview(CommunityRow::avatar(m.rect(6, 6, 52, 52), player.avatar()));
    // Whether the player is online, on the avatar's corner.
    content.addSubview(CommunityRow::picture(
        m.rect(44, 44, 16, 16), player.isReady() != 0 ? "online.png" : "upline.png"));
    content.addSubview(CommunityRow::label(m.rect(68, 3, 300, 19), m.boldSystemFont(16), platform::Color::white(),
        platform::TextAlignment::Left, player.name()));
    content.addSubview(CommunityRow::label(m.rect(68, 21, 240, 18), m.boldSystemFont(14), platform::Color::rgb(255, 214, 90),
        platform::TextAlignment::Left, CommunityRow::moneyText(player.money())));
    content.addSubview(CommunityRow::label(m.rect(68, 40, 300, 18), m.systemFont(12),
        platform::Color::rgb(200, 214, 232), platform::TextAlignment::Left, player.userProfile().status()));
    content.addSubview(CommunityRow::picture(m.rect(29, kRowHeight - 3, 422, 3), "line_server_list.png"));
    // The invitation a tap on the row sends, as a button the eye finds.
    auto invite = std::make_shared<platform::Button>(m.rect(0, 0, 72, 30));
    invite->setBackgroundImage(platform::Image::named("button_chuc_nang.png"));
    invite->setTitle(Resources::getInstance().textOrEmpty("VURO_invite"));
    invite->titleLabel().setFont(m.boldSystemFont(14));
    invite->setTitleColor(platform::Color::white());
    invite->setTag(path.row);
    invite->addTarget(*this, "inviteRow",
        [this](platform::Control& sender) { inviteRow(sender.tag()); }, platform::ControlEvent::TouchUpInside);
    cell->setAccessoryView(std::move(invite));
    return cell;
}

std::optional<double> InviteFriendView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return RowMetrics::forDevice()(kRowHeight);
}

void InviteFriendView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    inviteRow(path.row);
}

void InviteFriendView::inviteRow(int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_onlineList.size())
        return;
    GlobalService::getInstance().requestInviteWithUserId(m_onlineList[static_cast<std::size_t>(row)].IDDB());
    doBack();
}
