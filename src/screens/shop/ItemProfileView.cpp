/*
 * Shows one of three lists, avatars, items or event items, in a sliding panel, and acts on the row
 * tapped. observeList registers for a list's notification; when it arrives, the matching handler
 * stores the data and showList makes that list the current one. From then on m_selectedItem
 * decides which vector the table, the deletion and the picture updates use. Missing pictures are
 * filled in by repeated passes on the main run loop, which stop once the list is complete or
 * another is shown.
 */
#include "screens/shop/ItemProfileView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Picture.h"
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

ItemProfileView::ItemProfileView() : CustomUIActionSheetViewController2("ItemProfileView") {}

ItemProfileView::~ItemProfileView()
{
    // The observers and the scheduled calls capture this object's bare address, so both kinds must
    // be withdrawn before it goes.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    platform::RunLoop::main().cancelAll(this);
}

const platform::InterfaceTable& ItemProfileView::itemProfileInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ItemProfileView", &customUIActionSheetInterfaceTable())
              .outlet("tbvItem", &ItemProfileView::m_tbvItem)
              .action("close", &ItemProfileView::close);
    return table;
}

void ItemProfileView::observeList(const char* notificationName)
{
    // Copied into a string so that the comparisons below test the text and not the pointer. A name
    // that matches none of the three registers nothing.
    const std::string name = notificationName;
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
    // Must be set before the reload, because the row count and the cells are both chosen by this
    // name.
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
    // A notification with another kind of payload leaves the earlier list as it was, and that list
    // is then shown. The two handlers below do the same.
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
    // Before the first list arrives no name matches, so the table is empty.
    return 0;
}

// Removes the row last tapped from the current list, using the m_row that the selection handler
// stored. The list must not have been switched or reordered in between, as only the position is
// remembered.
void ItemProfileView::deleteItem()
{
    const auto at = static_cast<std::size_t>(m_row);
    // Rejects a negative row before the cast value counts, and a row past the end. It also covers
    // the state with no list chosen, where the count is 0, so the last branch below can only mean
    // event items.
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

namespace {

// One pass over a list: each record without a picture asks the item-picture
// store for the one of its id and keeps what comes back; the table is redrawn
// after each record. Says whether any picture was missing.
template <class Record, class IdOf, class PictureOf, class SetPicture>
bool askForMissingPictures(std::vector<Record>& list, platform::TableView* table, IdOf idOf, PictureOf pictureOf,
                           SetPicture setPicture)
{
    bool missing = false;
    // By index: a redraw may not keep the list where it was.
    for (std::size_t at = 0; at < list.size(); ++at) {
        if (!pictureOf(list[at])) {
            // Set even when the store delivers the picture on the next line. A list with one gap
            // therefore gets a second pass, which finds nothing missing and ends the retries.
            missing = true;
            // An empty result leaves the record without a picture, so the next pass asks for it
            // again.
            if (auto picture = Resources::getInstance().getItemImageWithKey(idOf(list[at])))
                setPicture(list[at], picture);
        }
        if (table)
            table->reloadData();
    }
    return missing;
}

} // namespace

void ItemProfileView::updateAvatarImage()
{
    // Also ends a running series: a retry scheduled for the avatars does nothing once another list
    // is shown.
    if (m_selectedItem != kReloadMyAvatars)
        return;
    const bool missing = askForMissingPictures(
        m_avatars, m_tbvItem.get(), [](const Avatar& avatar) { return avatar.avatarId(); },
        [](const Avatar& avatar) { return avatar.img(); },
        [](Avatar& avatar, const Picture& picture) { avatar.setImg(picture); });
    // Schedules one further pass instead of waiting here, so the main thread stays free. Passing
    // this as owner lets the destructor cancel it.
    if (missing)
        platform::RunLoop::main().schedule(kPictureRetrySeconds, [this] { updateAvatarImage(); }, this);
}

void ItemProfileView::updateItemImage()
{
    if (m_selectedItem != kReloadMyItems)
        return;
    // Works as for the avatars, with the item id as the picture key.
    const bool missing = askForMissingPictures(
        m_items, m_tbvItem.get(), [](const UserItemInfo& item) { return item.itemId(); },
        [](const UserItemInfo& item) { return item.imageIcon(); },
        [](UserItemInfo& item, const Picture& picture) { item.setImageIcon(picture); });
    if (missing)
        platform::RunLoop::main().schedule(kPictureRetrySeconds, [this] { updateItemImage(); }, this);
}

void ItemProfileView::updateEventItemImage()
{
    if (m_selectedItem != kReloadItemEvent)
        return;
    // Event items look up their picture by imgAssetId, which is separate from the assetId used to
    // open the gift.
    const bool missing = askForMissingPictures(
        m_events, m_tbvItem.get(), [](const Asset& event) { return event.imgAssetId(); },
        [](const Asset& event) { return event.icon(); },
        [](Asset& event, const Picture& picture) { event.setIcon(picture); });
    if (missing)
        platform::RunLoop::main().schedule(kPictureRetrySeconds, [this] { updateEventItemImage(); }, this);
}

void ItemProfileView::updateListAvatarImages(int32_t list)
{
    // Any thread may ask; the lists and the table are the main thread's.
    platform::RunLoop::main().schedule(0, [this, list] {
        if (list == 0)
            updateAvatarImage();
        else if (list == 1)
            updateItemImage();
        else if (list == 2)
            updateEventItemImage();
    }, this);
}

int ItemProfileView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(dataItemCount()); }

std::optional<double> ItemProfileView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return platform::Device::isPad() ? kTabletRowHeight : kPhoneRowHeight;
}

// Builds a row from nothing each time: old parts are stripped, then a picture and two lines of
// text are added. The subviews are walked in a copy, since removing one changes the container it
// came from.
std::shared_ptr<platform::TableViewCell> ItemProfileView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // The row number is part of the identifier, so a cell is reused only for the same row: row 3
    // asks for "ItemProfileCellIdentifier_3".
    const std::string identifier = Util::format("ItemProfileCellIdentifier_%d", {path.row});
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    // Found or new, the row loses the labels and pictures of its last filling.
    for (auto& part : std::vector(cell->contentView().subviews()))
        if (dynamic_cast<platform::Label*>(part.get()) || dynamic_cast<platform::ImageView*>(part.get()))
            part->removeFromSuperview();
    // Clears the mark of the avatar in use, which would otherwise stay on a reused cell after the
    // user changed avatar or list.
    cell->setAccessoryView(nullptr);
    const auto row = static_cast<std::size_t>(path.row);
    // The list may have shrunk since the table last counted its rows; such a row comes back blank.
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
        // Only the avatar the user currently wears gets the mark, and none does while the user's
        // data is not available.
        if (me && me->avatar() == avatar.avatarId()) {
            auto mark = platform::Image::named("online.png");
            // The mark's frame follows its image. If the image is not found, the frame has no size
            // and the row shows no mark.
            auto worn = std::make_shared<platform::ImageView>(
                platform::Rect {{0, 0}, mark ? mark->size() : platform::Size {}});
            worn->setImage(std::move(mark));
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
    auto picture = std::make_shared<platform::ImageView>(platform::Rect {0, 0, 50, 50});
    // Fitted to its frame: a good's picture as the server sends it is larger
    // than the row and, centred at its own size, covers the lines beside it.
    picture->setContentMode(platform::ContentMode::ScaleAspectFit);
    // The picture view is handed over with its id, and all three kinds of list use this same call,
    // whatever their ids stand for.
    Resources::getInstance().assignAvatarId(pictureId, picture);
    content.addSubview(picture);
    // Both lines start at x 55, five points right of the 50-point picture, and lie one above the
    // other: 0 to 21 for the name, 22 to 43 for the description.
    content.addSubview(ShopCells::label({55, 0, 250, 21}, first, platform::Color::white(), 16));
    content.addSubview(ShopCells::label({55, 22, 300, 21}, second, platform::Color::gray(), 14));
    return cell;
}

void ItemProfileView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (path.row < 0 || row >= dataItemCount())
        return;
    // Remembered for deleteItem, and stored before any request is sent so that it is already right
    // when an answer leads to a deletion.
    m_row = path.row;
    if (m_selectedItem == kReloadMyAvatars) {
        const int32_t avatarId = m_avatars[row].avatarId();
        // The local user data changes at once, without waiting for the server, so the next time
        // the rows are filled the mark is on the new avatar.
        if (auto me = UIController::myInfo())
            me->setAvatar(avatarId);
        GlobalService::getInstance().requestChangeAvatar(avatarId);
    } else if (m_selectedItem == kReloadItemEvent) {
        // Opening needs the asset's own id, not the picture id the row was drawn with. A tap on an
        // ordinary item matches neither branch and just closes the panel.
        GlobalService::getInstance().requestOpenGift(m_events[row].assetId());
    }
    slideOut();
}
