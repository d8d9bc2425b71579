/*
 * Opens the avatar shop or the item shop from the entry screen, both through openShop with a
 * different kind. The menu's captions and actions come from ShopMenuScreen, to whose interface
 * table this one is chained.
 */
#include "screens/shop/ShopView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "screens/shop/AvatarShopView.h"
#include "app/ui/SlideMenuActions.h"

VURO_REGISTER_SCREEN(ShopView)

const platform::InterfaceTable& ShopView::shopInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ShopView", &ShopMenuScreen::shopMenuInterfaceTable())
              .outlet("viewAvatars", &ShopView::m_viewAvatars)
              .outlet("viewItems", &ShopView::m_viewItems)
              .outlet("lblAvatars", &ShopView::m_lblAvatars)
              .outlet("lblItems", &ShopView::m_lblItems)
              .action("clickAvatarsShop", &ShopView::clickAvatarsShop)
              .action("clickItemsShop", &ShopView::clickItemsShop)
              .action("backGroundHidden", &ShopView::backGroundHidden);
    return table;
}

void ShopView::viewWillAppear(bool animated)
{
    // The base fills the menu's captions; only the two shop captions are left to set here.
    ShopMenuScreen::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_lblAvatars)
        m_lblAvatars->setText(texts.textOrEmpty("VURO_avatar"));
    if (m_lblItems)
        m_lblItems->setText(texts.textOrEmpty("VURO_items"));
}

// Pushes a new shop screen each time. Without a navigation controller the tap does nothing.
void ShopView::openShop(int32_t kind)
{
    if (auto* navigation = navigationController())
        navigation->pushViewController(std::make_shared<AvatarShopView>(kind), true);
}

// Calls showMenu only while the menu is out, so a tap on the background cannot bring it in.
void ShopView::backGroundHidden()
{
    if (SlideMenuActions::isMenuOut())
        showMenu();
}
