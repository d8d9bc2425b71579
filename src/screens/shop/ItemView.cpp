/*
 * Turns the stored items of one shop page into table rows, and hands the item behind a chosen row
 * back to the shop.
 */
#include "screens/shop/ItemView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "screens/shop/AvatarShopView.h"

VURO_REGISTER_SCREEN(ItemView)

std::vector<ShopPageView::Row> ItemView::storedRows()
{
    // The full items stay here in the same order as the rows, so a row index also finds its item.
    // A missing category gives an empty page.
    m_listAvatars = Resources::getInstance()
                        .caches()
                        .getItemsOfCategory(AvatarShopView::kItemCategory, AvatarShopView::kItemGender, page())
                        .value_or(std::vector<ItemInfo> {});
    std::vector<Row> rows;
    for (const auto& item : m_listAvatars)
        rows.push_back({item.itemId(), item.name(), item.price(), std::nullopt});
    return rows;
}

void ItemView::chooseForPurchase(AvatarShopView& shop, std::size_t index)
{
    // An index beyond the page chooses nothing.
    if (index < m_listAvatars.size())
        shop.setBuyItem(m_listAvatars[index]);
}
