/*
 * Declares a shop page that leaves the interface table to ShopPageView and supplies only its rows,
 * the purchase choice and the kind of goods.
 */
#pragma once

#include "app/model/ItemInfo.h"
#include "screens/shop/ShopPageView.h"

#include <vector>

// One page of the item shop (item category 2).
class ItemView : public ShopPageView {
public:
    ItemView(int32_t page = 0, int32_t type = 0) : ShopPageView("ItemView", page, type) {}

    const std::vector<ItemInfo>& listAvatars() const { return m_listAvatars; }

    const platform::InterfaceTable& interfaceTable() const override { return shopPageInterfaceTable(); }

protected:
    std::vector<Row> storedRows() override;
    void chooseForPurchase(AvatarShopView& shop, std::size_t index) override;
    bool sellsAvatars() const override { return false; }

private:
    // Replaced whole by storedRows; the index given to chooseForPurchase counts in this order.
    std::vector<ItemInfo> m_listAvatars;
};
