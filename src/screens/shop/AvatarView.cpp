/*
 * Supplies one avatar page with its rows from the cache and hands the chosen avatar to the shop.
 */
#include "screens/shop/AvatarView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "screens/shop/AvatarShopView.h"

VURO_REGISTER_SCREEN(AvatarView)

std::vector<ShopPageView::Row> AvatarView::storedRows()
{
    // A page not in the cache gives no rows. The list is kept so that a row's index also finds its
    // avatar in chooseForPurchase.
    m_listAvatars = Resources::getInstance().caches().getAvatarsShopList(page(), type()).value_or(std::vector<Avatar> {});
    std::vector<Row> rows;
    for (const auto& avatar : m_listAvatars)
        rows.push_back({avatar.avatarId(), avatar.name(), avatar.price(), avatar.expireDay()});
    return rows;
}

void AvatarView::chooseForPurchase(AvatarShopView& shop, std::size_t index)
{
    if (index < m_listAvatars.size())
        shop.setBuyAvatar(m_listAvatars[index]);
}
