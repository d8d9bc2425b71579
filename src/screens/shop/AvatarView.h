/*
 * Adapts the general shop page to avatars: the base class drives the page and calls the protected
 * overrides for its rows and for the purchase choice, while this class keeps the avatars behind
 * those rows.
 */
#pragma once

#include "app/model/Avatar.h"
#include "screens/shop/ShopPageView.h"

#include <vector>

// One page of the avatar shop.
class AvatarView : public ShopPageView {
public:
    AvatarView(int32_t page = 0, int32_t type = 0) : ShopPageView("AvatarView", page, type) {}

    ShellTraits shellTraits() const override
    {
        // Starts from the base traits and changes just the menu button, so later changes to the
        // base still reach this page.
        ShellTraits traits = ShopPageView::shellTraits();
        traits.menuButton = false;
        return traits;
    }

    const std::vector<Avatar>& listAvatars() const { return m_listAvatars; }

    const platform::InterfaceTable& interfaceTable() const override { return shopPageInterfaceTable(); }

protected:
    std::vector<Row> storedRows() override;
    void chooseForPurchase(AvatarShopView& shop, std::size_t index) override;
    bool sellsAvatars() const override { return true; }

private:
    std::vector<Avatar> m_listAvatars;
};
