/*
 * Runs the slide menu shared by the shop's full screens. The interface table ties labels and
 * buttons to members by name, the captions are filled in at each appearance, and the button
 * actions pass straight on to SlideMenuActions. The feedback screen is made once at load and
 * handed over at each use.
 */
#include "screens/shop/ShopMenuScreen.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/Label.h"
#include "app/ui/SlideMenuActions.h"

#include <utility>

const platform::InterfaceTable& ShopMenuScreen::shopMenuInterfaceTable()
{
    // Built at the first call and kept. It names the base screen's table as its parent, and a
    // derived screen chains to this one in the same way.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ShopMenuScreen", &VuroViewController::vuroInterfaceTable())
              .outlet("lblGopY", &ShopMenuScreen::m_lblGopY)
              .outlet("lblGoiTroGiup", &ShopMenuScreen::m_lblGoiTroGiup)
              .outlet("lblTangBanBe", &ShopMenuScreen::m_lblTangBanBe)
              .outlet("lblDangXuat", &ShopMenuScreen::m_lblDangXuat)
              .outlet("lblHuongDan", &ShopMenuScreen::m_lblHuongDan)
              .action("showSendAdminView", &ShopMenuScreen::showSendAdminView)
              .action("showTellFriendView", &ShopMenuScreen::showTellFriendView)
              .action("callHotline", &ShopMenuScreen::callHotline)
              .action("clickQuyDinh", &ShopMenuScreen::clickQuyDinh)
              .action("clickHuongDan", &ShopMenuScreen::clickHuongDan);
    return table;
}

void ShopMenuScreen::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Made here, so sendAdminView() is null until the view has loaded.
    m_sendAdminView = ScreenRegistry::make("SendAdminView");
}

void ShopMenuScreen::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // The raw pointers serve this call only; the members keep the labels alive. A label missing
    // from the interface is null and is skipped below, so a layout may leave some out.
    const std::pair<platform::Label*, const char*> captions[] = {{m_lblGopY.get(), "VURO_Comment"},
        {m_lblGoiTroGiup.get(), "VURO_callHelp"}, {m_lblTangBanBe.get(), "VURO_tellFriend"},
        {m_lblDangXuat.get(), "VURO_logout"}, {m_lblHuongDan.get(), "VURO_guide"}};
    for (const auto& [label, key] : captions) {
        if (label)
            label->setText(Resources::getInstance().textOrEmpty(key));
    }
}

void ShopMenuScreen::showSendAdminView() { SlideMenuActions::showSendAdminView(*this, m_sendAdminView); }
void ShopMenuScreen::showTellFriendView() { SlideMenuActions::showTellFriendView(*this); }
void ShopMenuScreen::callHotline() { SlideMenuActions::callHotline(); }
void ShopMenuScreen::clickQuyDinh() { SlideMenuActions::showEventPage(*this, "VURO_term"); }
void ShopMenuScreen::clickHuongDan() { SlideMenuActions::showEventPage(*this, "VURO_guide"); }
