#pragma once

#include "app/ProfileItemsPanel.h"
#include "app/model/Asset.h"
#include "app/model/Avatar.h"
#include "app/model/UserItemInfo.h"
#include "app/ui/CustomUIActionSheetViewController2.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Label;
struct Notification;
class TableView;
} // namespace platform

// The list panel over the profile: the user's avatars, items or event items,
// whichever list arrived last. Tapping an avatar wears it, tapping an event
// item opens it as a gift, tapping an item only closes the panel.
class ItemProfileView : public CustomUIActionSheetViewController2,
                        public ProfileItemsPanel,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate {
public:
    static constexpr const char* kReloadMyAvatars = "reloadMyAvatars";
    static constexpr const char* kReloadMyItems = "reloadMyItems";
    static constexpr const char* kReloadItemEvent = "reloadItemEvent";
    static constexpr double kPictureRetrySeconds = 0.033;

    ItemProfileView();
    ~ItemProfileView() override;

    const std::optional<std::string>& selectedItem() const { return m_selectedItem; }
    // The number of rows of the list shown.
    std::size_t dataItemCount() const;
    const std::vector<Avatar>& avatars() const { return m_avatars; }
    const std::vector<UserItemInfo>& items() const { return m_items; }
    const std::vector<Asset>& events() const { return m_events; }
    const std::shared_ptr<platform::TableView>& tbvItem() const { return m_tbvItem; }

    // Registers for the one answer that fills the panel with that list.
    void observeList(const char* notificationName);

    void reloadDataAvatar(const platform::Notification& notification);
    void reloadDataItem(const platform::Notification& notification);
    void reloadDataItemEvent(const platform::Notification& notification);
    void deleteItem() override;
    void updateAvatarImage() override;
    // What updateAvatarImage does for the avatars, for the item list and the
    // event list.
    void updateItemImage();
    void updateEventItemImage();
    // Refreshes the pictures of list 0 (avatars), 1 (items) or 2 (event items)
    // on the main thread.
    void updateListAvatarImages(int32_t list);
    void close() { slideOut(); }

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& itemProfileInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return itemProfileInterfaceTable(); }

    static constexpr double kPhoneRowHeight = 50;
    static constexpr double kTabletRowHeight = 60;

private:
    void showList(const std::string& name);

    std::optional<std::string> m_selectedItem;
    std::vector<Avatar> m_avatars;
    std::vector<UserItemInfo> m_items;
    std::vector<Asset> m_events;
    int32_t m_row = 0;
    std::shared_ptr<platform::TableView> m_tbvItem;
};
