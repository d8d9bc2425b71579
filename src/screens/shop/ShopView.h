/*
 * Declares the shop's entry screen, which adds two shop buttons and a background tap to the slide
 * menu it inherits.
 */
#pragma once

#include "screens/shop/ShopMenuScreen.h"

#include <cstdint>
#include <memory>

namespace platform {
class Label;
}

// The shop's entry screen: the avatar shop and the item shop.
class ShopView : public ShopMenuScreen {
public:
    ShopView() : ShopMenuScreen("ShopView") {}

    void viewWillAppear(bool animated) override;

    // Kind 0 opens the avatars and kind 1 the items; AvatarShopView receives the number as it
    // stands.
    void clickAvatarsShop() { openShop(0); }
    void clickItemsShop() { openShop(1); }
    void backGroundHidden();

    static const platform::InterfaceTable& shopInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return shopInterfaceTable(); }

private:
    void openShop(int32_t kind);

    std::shared_ptr<platform::View> m_viewAvatars, m_viewItems;
    std::shared_ptr<platform::Label> m_lblAvatars, m_lblItems;
};
