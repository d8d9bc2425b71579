#include "screens/shop/ItemProfileView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/UserItemsOfCategory.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Notification.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ShopCells.h"

VURO_REGISTER_SCREEN(ItemProfileView)

namespace {

constexpr const char* kPictureRetry = "updateAvatarImage";

} // namespace

ItemProfileView::ItemProfileView() : CustomUIActionSheetViewController2("ItemProfileView") {}

ItemProfileView::~ItemProfileView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::RunLoop::main().cancelAll(this);
}

const platform::InterfaceTable& ItemProfileView::itemProfileInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ItemProfileView", &customUIActionSheetInterfaceTable())
              .outlet("tbvItem", &ItemProfileView::m_tbvItem)
              .outlet("lblTitle", &ItemProfileView::m_lblTitle)
              .action("close", &ItemProfileView::close);
    return table;
}

void ItemProfileView::observeList(const char* notificationName)
{
    // The list is asked for next; until it comes the panel waits visibly.
    showLoadingScreen();
    const std::string name = notificationName;
    if (m_lblTitle) {
        const char* title = name == kReloadMyAvatars ? "VURO_avatar" : name == kReloadMyItems ? "VURO_items" : "VURO_EventItem";
        m_lblTitle->setText(Resources::getInstance().textOrEmpty(title));
    }
    auto& center = platform::NotificationCenter::defaultCenter();
    if (name == kReloadMyAvatars)
        center.addObserver(this, name, [this](const platform::Notification& n) { reloadDataAvatar(n); });
    else if (name == kReloadMyItems)
        center.addObserver(this, name, [this](const platform::Notification& n) { reloadDataItem(n); });
    else if (name == kReloadItemEvent)
        center.addObserver(this, name, [this](const platform::Notification& n) { reloadDataItemEvent(n); });
}

void ItemProfileView::showList(const std::string& name)
{
    hideLoadingScreen();
    m_selectedItem = name;
    if (m_tbvItem) {
        m_tbvItem->setDataSource(this);
        m_tbvItem->setDelegate(this);
        m_tbvItem->reloadData();
    }
    // Each registration serves one answer.
    platform::NotificationCenter::defaultCenter().removeObserver(this, name);
}

void ItemProfileView::reloadDataAvatar(const platform::Notification& notification)
{
    if (const auto* avatars = notification.objectAs<std::vector<Avatar>>())
        m_avatars = *avatars;
    showList(kReloadMyAvatars);
}

void ItemProfileView::reloadDataItem(const platform::Notification& notification)
{
    if (const auto* items = notification.objectAs<UserItemsOfCategory>())
        m_items = items->userItemsList();
    showList(kReloadMyItems);
}

void ItemProfileView::reloadDataItemEvent(const platform::Notification& notification)
{
    if (const auto* events = notification.objectAs<std::vector<Asset>>())
        m_events = *events;
    showList(kReloadItemEvent);
}

std::size_t ItemProfileView::dataItemCount() const
{
    if (m_selectedItem == kReloadMyAvatars)
        return m_avatars.size();
    if (m_selectedItem == kReloadMyItems)
        return m_items.size();
    if (m_selectedItem == kReloadItemEvent)
        return m_events.size();
    return 0;
}

void ItemProfileView::deleteItem()
{
    const auto at = static_cast<std::size_t>(m_row);
    if (m_row < 0 || at >= dataItemCount())
        return;
    if (m_selectedItem == kReloadMyAvatars)
        m_avatars.erase(m_avatars.begin() + m_row);
    else if (m_selectedItem == kReloadMyItems)
        m_items.erase(m_items.begin() + m_row);
    else
        m_events.erase(m_events.begin() + m_row);
    if (m_tbvItem)
        m_tbvItem->reloadData();
}

void ItemProfileView::updateAvatarImage()
{
    if (m_selectedItem != kReloadMyAvatars)
        return;
    bool missing = false;
    for (auto& avatar : m_avatars) {
        if (avatar.img())
            continue;
        missing = true;
        if (auto picture = Resources::getInstance().getItemImageWithKey(avatar.avatarId()))
            avatar.setImg(picture);
    }
    if (m_tbvItem)
        m_tbvItem->reloadData();
    if (missing) {
        platform::RunLoop::main().cancelAll(this, kPictureRetry);
        platform::RunLoop::main().schedule(kPictureRetrySeconds, [this] { updateAvatarImage(); }, this, kPictureRetry);
    }
}

int ItemProfileView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(dataItemCount()); }

std::optional<double> ItemProfileView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return platform::Device::isPad() ? kTabletRowHeight : kPhoneRowHeight;
}

std::shared_ptr<platform::TableViewCell> ItemProfileView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = ShopCells::emptiedCell(table, Util::format("ItemProfileCellIdentifier_%d", {path.row}), true);
    cell->setAccessoryView(nullptr);
    const auto row = static_cast<std::size_t>(path.row);
    if (path.row < 0 || row >= dataItemCount())
        return cell;
    int32_t pictureId = 0;
    std::string first, second;
    if (m_selectedItem == kReloadMyAvatars) {
        const auto& avatar = m_avatars[row];
        pictureId = avatar.avatarId();
        first = avatar.name();
        second = avatar.desc();
        const auto me = UIController::myInfo();
        if (me && me->avatar() == avatar.avatarId()) {
            const double mark = platform::Device::isPad() ? 36 : 20;
            auto worn = std::make_shared<platform::ImageView>(platform::Rect {0, 0, mark, mark});
            worn->setImage(platform::Image::namedOrStandIn("online.png"));
            cell->setAccessoryView(worn);
        }
    } else if (m_selectedItem == kReloadMyItems) {
        pictureId = m_items[row].itemId();
        first = m_items[row].name();
        second = m_items[row].short_desc();
    } else {
        pictureId = m_events[row].imgAssetId();
        first = m_events[row].name();
        second = m_events[row].description();
    }
    auto& content = cell->contentView();
    // A plate per good: its picture in the plate's well at the left, its name
    // and description beside it.
    const bool pad = platform::Device::isPad();
    const double rowHeight = pad ? kTabletRowHeight : kPhoneRowHeight;
    const double gap = pad ? 4 : 2;
    // The plates stop short of the list's right edge, where its scroll bar runs.
    const double width = table.bounds().size.width - (pad ? kTabletScrollBarRoom : kPhoneScrollBarRoom);
    const double plate = rowHeight - 2 * gap;
    content.addSubview(ShopCells::picture({0, gap, width, plate}, "goods-row.png"));
    const double inset = pad ? 10 : 7;
    auto picture = std::make_shared<platform::ImageView>(platform::Rect {inset, gap + inset, plate - 2 * inset, plate - 2 * inset});
    // Fitted to its well: a good's picture as the server sends it is larger
    // than the row and, centred at its own size, covers the names beside it.
    picture->setContentMode(platform::ContentMode::ScaleAspectFit);
    Resources::getInstance().assignGoodsId(pictureId, picture);
    content.addSubview(picture);
    const double textX = plate + (pad ? 18 : 10);
    const double textWidth = width - textX - (pad ? 56 : 32);
    content.addSubview(ShopCells::label({textX, gap + plate * 0.14, textWidth, plate * 0.38}, first, platform::Color::white(), pad ? 26 : 15));
    content.addSubview(ShopCells::label({textX, gap + plate * 0.54, textWidth, plate * 0.32}, second, platform::Color::white(0.8), pad ? 20 : 13));
    return cell;
}

void ItemProfileView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (path.row < 0 || row >= dataItemCount())
        return;
    m_row = path.row;
    if (m_selectedItem == kReloadMyAvatars) {
        const int32_t avatarId = m_avatars[row].avatarId();
        if (auto me = UIController::myInfo())
            me->setAvatar(avatarId);
        GlobalService::getInstance().requestChangeAvatar(avatarId);
    } else if (m_selectedItem == kReloadItemEvent) {
        GlobalService::getInstance().requestOpenGift(m_events[row].assetId());
    }
    slideOut();
}
