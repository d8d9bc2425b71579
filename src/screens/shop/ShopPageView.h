#pragma once

#include "app/ui/VuroViewController.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AvatarShopView;

namespace platform {
class TableView;
}

// One page of the shop: a table of the page's records, each row with its
// picture, name, price and whether the user can afford it. A tap starts the
// purchase of that row. Each row keeps the cell it was first drawn with.
class ShopPageView : public VuroViewController,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate {
public:
    // What a row shows of its record.
    struct Row {
        int32_t id = 0;
        std::string name;
        int32_t price = 0;
        // Avatars only.
        std::optional<int32_t> expireDay;
    };

    // Where a row's pieces go, on the phone and on the tablet.
    struct RowFrames {
        platform::Rect name, price, expiry, picture;
        double priceFontSize;
        platform::TextAlignment priceAlignment;
        // The other texts' and the marker's sizes are the phone's times this.
        double textScale;
    };
    static constexpr double kTabletTextScale = 1.75;
    static RowFrames rowFrames(bool avatars, bool pad);
    static constexpr double kPhoneMarkerSide = 20;

    ShopPageView(std::string interfaceName, int32_t page, int32_t type);


    int32_t page() const { return m_page; }
    int32_t type() const { return m_type; }
    const std::vector<Row>& rows() const { return m_rows; }
    std::optional<Row> focusedAvatar() const { return m_focused; }
    const std::shared_ptr<platform::TableView>& tableView() const { return m_tableView; }
    void setShop(std::weak_ptr<AvatarShopView> shop) { m_shop = std::move(shop); }

    void viewDidLoad() override;
    // The purchase confirmation for the focused row.
    void doBuyAvatar();

    int tableViewNumberOfRowsInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path) override;

    static const platform::InterfaceTable& shopPageInterfaceTable();

protected:
    // Takes the stored records of this page (none when it is not stored), as rows.
    virtual std::vector<Row> storedRows() = 0;
    // Hands the tapped record to the shop as the one to buy.
    virtual void chooseForPurchase(AvatarShopView& shop, std::size_t index) = 0;
    // Avatar rows carry an expiry line and their own frames.
    virtual bool sellsAvatars() const = 0;

    std::shared_ptr<platform::TableView> m_tableView;

private:
    int32_t m_page;
    int32_t m_type;
    std::vector<Row> m_rows;
    std::optional<Row> m_focused;
    std::weak_ptr<AvatarShopView> m_shop;
};
