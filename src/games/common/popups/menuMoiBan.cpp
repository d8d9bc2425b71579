/*
 * Offers two buttons that lead to the same invitation screen in different modes. Both actions go
 * through openInvitation, which closes this panel, creates the screen by its registered name, sets
 * its mode, pushes it and then asks the server for the matching list. Titles and pictures are set
 * again at each appearance, the pictures according to the current game.
 */
#include "games/common/popups/menuMoiBan.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalService.h"
#include "lobby/IInviteFriendScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

const platform::InterfaceTable& menuMoiBan::menuMoiBanInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuMoiBan", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("imgBg", &menuMoiBan::m_imgBg)
              .outlet("btnWaitingRoom", &menuMoiBan::m_btnWaitingRoom)
              .outlet("btnFriends", &menuMoiBan::m_btnFriends)
              .action("doInviteFriend", &menuMoiBan::doInviteFriend)
              .action("doInviteWaitPlayer", &menuMoiBan::doInviteWaitPlayer);
    return table;
}

void menuMoiBan::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto& texts = Resources::getInstance();
    if (m_btnWaitingRoom)
        m_btnWaitingRoom->setTitle(texts.textOrEmpty("VURO_waitingList"));
    if (m_btnFriends)
        m_btnFriends->setTitle(texts.textOrEmpty("VURO_friendI"));
    const bool caro = GameRegistry::currentHas(&GameInfo::paperPopups);
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::namedOrStandIn(caro ? "caro-bg-menu.png" : "bg_submenu.png"));
    for (const auto& button : { m_btnWaitingRoom, m_btnFriends }) {
        if (button)
            button->setBackgroundImage(platform::Image::namedOrStandIn(caro ? "caro-menu-item.png" : "button_chuc_nang1.png"));
    }
}

void menuMoiBan::doInviteFriend() { openInvitation(kInviteFriends); }

void menuMoiBan::doInviteWaitPlayer() { openInvitation(kInviteWaiting); }

void menuMoiBan::openInvitation(int mode)
{
    // Comes first, so the panel closes even when the invitation screen cannot be shown.
    slideOut();
    // The list is asked for only once the screen is on top: the lobby hands an
    // arriving list to the invitation screen only then.
    auto invitation = ScreenRegistry::make(IInviteFriendScreen::kScreenClass);
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    if (!invitation || !navigation) {
        platform::Log::print("invitation screen not shown; no list asked for");
        return;
    }
    // The mode is set before the push, so the screen has it when it comes up. It also has to
    // happen here because the push moves the pointer away and leaves invitation empty.
    if (auto screen = std::dynamic_pointer_cast<IInviteFriendScreen>(invitation))
        screen->setTypeInvite(mode);
    navigation->pushViewController(std::move(invitation), true);
    // The same mode value picks the request, so the list asked for matches the mode given to the
    // screen. Any value other than kInviteFriends asks for the waiting players.
    if (mode == kInviteFriends)
        GlobalService::getInstance().requestFriendList();
    else
        GlobalService::getInstance().requestWaitingList();
}

VURO_REGISTER_SCREEN(menuMoiBan)
