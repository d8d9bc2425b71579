/*
 * Shows the actions for a tapped seat: kick or stand up, view info, add a friend, give a gift and
 * buzz. Each appearance first restores the buttons to a common state, then works out whose seat it
 * is and lets layOut hide, retitle and stack them. The actions look up the current table and its
 * tapped player again when pressed, so a table or player gone by then means nothing is sent. Each
 * of them closes the panel.
 */
#include "games/common/popups/menuPlayer.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/popups/CurrentTable.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <array>

namespace {

bool isTwoPlayerGame(int game) { return GameRegistry::isFamily(game, GameFamily::TwoPlayerBoard); }

// -1 stands for nobody signed in.
int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

const platform::InterfaceTable& menuPlayer::menuPlayerInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuPlayer", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("imgBg", &menuPlayer::m_imgBg)
              .outlet("btnKick", &menuPlayer::m_btnKick)
              .outlet("btnViewInfo", &menuPlayer::m_btnViewInfo)
              .outlet("btnAddFriend", &menuPlayer::m_btnAddFriend)
              .outlet("btnPresentGift", &menuPlayer::m_btnPresentGift)
              .outlet("btnBuzz", &menuPlayer::m_btnBuzz)
              .action("doKick", &menuPlayer::doKick)
              .action("doViewInfo", &menuPlayer::doViewInfo)
              .action("doAddFriend", &menuPlayer::doAddFriend)
              .action("doPresentGift", &menuPlayer::doPresentGift)
              .action("doBuzz", &menuPlayer::doBuzz);
    return table;
}

void menuPlayer::viewWillAppear(bool animated)
{
    const std::array<std::shared_ptr<platform::Button>, 5> buttons { m_btnKick, m_btnViewInfo, m_btnAddFriend,
        m_btnPresentGift, m_btnBuzz };
    const bool caro = GameRegistry::currentHas(&GameInfo::paperPopups);
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::namedOrStandIn(caro ? "caro-bg-menu.png" : "bg_submenu.png"));
    for (const auto& button : buttons) {
        if (!button)
            continue;
        button->setBackgroundImage(platform::Image::namedOrStandIn(caro ? "caro-menu-item.png" : "button_chuc_nang1.png"));
        // Undoes the hiding from an earlier appearance. If there is no current table, layOut is
        // not called and the buttons stay visible.
        button->setHidden(false);
    }
    auto& texts = Resources::getInstance();
    // Set each time because layOut may have retitled the kick button for the user's own Poker
    // seat.
    const std::pair<const std::shared_ptr<platform::Button>*, std::string> titles[] = {
        { &m_btnKick, texts.textOrEmpty("VURO_kick") }, { &m_btnViewInfo, texts.textOrEmpty("VURO_showInfo") },
        { &m_btnAddFriend, texts.textOrEmpty("VURO_addFriend") },
        { &m_btnPresentGift, texts.textOrEmpty("VURO_presentGift") }, { &m_btnBuzz, "BUZZ" } };
    for (const auto& [button, title] : titles) {
        if (*button)
            (*button)->setTitle(title);
    }
    // Must come before layOut, which turns it off when the button means standing up.
    m_kicks = m_btnKick != nullptr;

    if (auto table = CurrentTable::ofCurrentGame()) {
        auto tapped = table->screen->CurrentControlPlayer();
        const int32_t me = signedInUserId();
        Case seatCase = Case::Other;
        // The user's own seat is tested before ownership, so an owner who taps himself gets the
        // menu for his own seat and not the one for kicking others. An owner who taps another seat
        // while a game is under way falls through to Other, which has no kick.
        if (tapped && tapped->IDDB() == me)
            seatCase = GameRegistry::isFamily(table->gameType, GameFamily::Poker) ? Case::OwnPokerSeat : Case::OwnSeat;
        else if (me == table->screen->ownerID() && !table->screen->isGameUnderWay())
            seatCase = Case::OwnerIdleTable;
        layOut(seatCase);
    }
    // Called after the layout, since the slide-in centres the panel by the height that layOut
    // gives it.
    CustomUIActionSheetViewController::viewWillAppear(animated);
}

void menuPlayer::layOut(Case seatCase)
{
    // Kick, view info, add friend, gift, buzz.
    std::array<bool, 5> shown {};
    switch (seatCase) {
    case Case::OwnSeat: shown = { false, true, false, true, false }; break;
    case Case::OwnPokerSeat: shown = { true, true, false, true, false }; break;
    case Case::OwnerIdleTable: shown = { true, true, true, true, true }; break;
    case Case::Other: shown = { false, true, true, true, true }; break;
    }
    // The one button serves two purposes. Its title and m_kicks change together, so doKick does
    // what the title says.
    if (seatCase == Case::OwnPokerSeat && m_btnKick) {
        m_btnKick->setTitle(Resources::getInstance().textOrEmpty("VURO_standUp"));
        m_kicks = false;
    }
    const std::array<std::shared_ptr<platform::Button>, 5> buttons { m_btnKick, m_btnViewInfo, m_btnAddFriend,
        m_btnPresentGift, m_btnBuzz };
    // Counts only the buttons shown, so hidden ones leave no gap. On the user's own seat, view
    // info takes slot 0 and the gift slot 1, though they are second and fourth in the list. A
    // button absent from the layout uses no slot either.
    int slot = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        buttons[i]->setHidden(!shown[i]);
        if (shown[i])
            buttons[i]->setCenter({ columnX(), centreY(slot++) });
    }
    // One height serves both the background and the panel, so the two end at the same line.
    const double height = backgroundHeight(seatCase);
    if (m_imgBg) {
        const platform::Rect frame = m_imgBg->frame();
        m_imgBg->setFrame({ frame.minX(), frame.minY(), backgroundWidth(), height });
    }
    // The panel ends with its background, which the slide-in centres.
    if (const auto& panel = actionSheetView()) {
        const platform::Rect bounds = panel->bounds();
        panel->setBounds({ bounds.minX(), bounds.minY(), bounds.width(), height });
    }
}

double menuPlayer::scale() { return Util::isPad() ? kTabletScale : 1; }

// The middle of the screen's width: 512 on the tablet and 240 on the phone.
double menuPlayer::columnX() { return (Util::isPad() ? 1024 : 480) / 2.0; }

// Follows one of three paths: standing up from the user's own Poker seat, removing everyone else
// from a two-player board, or removing just the tapped player. The choice between the first and
// the others was made when the menu appeared.
void menuPlayer::doKick()
{
    auto table = CurrentTable::ofCurrentGame();
    if (!m_kicks) {
        // Only the Poker table offers standing up, whichever game is current.
        if (auto poker = std::dynamic_pointer_cast<CardTableScreen>(GameController::screenOfFamily(GameFamily::Poker)))
            poker->doStandUp();
    } else if (table) {
        auto& service = GlobalService::getInstance();
        const int32_t me = signedInUserId();
        // Here the tapped seat is not consulted; the loop goes by the chairs.
        if (isTwoPlayerGame(table->gameType)) {
            // Every chair but the user's, an empty one (-1) too.
            for (const auto& player : table->screen->players()) {
                if (player && player->IDDB() != me)
                    service.kickWithRoomId(table->roomId(), table->boardId(), player->IDDB());
            }
        } else if (auto tapped = table->screen->CurrentControlPlayer()) {
            service.kickWithRoomId(table->roomId(), table->boardId(), tapped->IDDB());
        }
    }
    slideOut();
}

void menuPlayer::doViewInfo()
{
    if (auto table = CurrentTable::ofCurrentGame()) {
        if (auto tapped = table->screen->CurrentControlPlayer()) {
            GlobalService::getInstance().requestInfoOfWithIDDB(tapped->IDDB());
            // The request carries only the id, so the avatar already known at the table is handed
            // to PlayerInfo separately, as a 16-bit number.
            PlayerInfo::setAva(static_cast<int16_t>(tapped->avatar()));
        }
    }
    slideOut();
}

void menuPlayer::doAddFriend()
{
    if (auto table = CurrentTable::ofCurrentGame()) {
        if (auto tapped = table->screen->CurrentControlPlayer()) {
            auto& settings = platform::UserDefaults::standardUserDefaults();
            // The name is stored before the search is sent, so it is in place when the answer
            // arrives.
            settings.setString(tapped->name(), "REQUEST_ADD_FRIEND");
            settings.synchronize();
            GlobalService::getInstance().searchFriend(tapped->name());
        }
    }
    slideOut();
}

void menuPlayer::doPresentGift()
{
    // Closes this panel before the table is told to show the gift view, unlike the other actions,
    // which close it last.
    slideOut();
    if (auto table = CurrentTable::ofCurrentGame())
        table->screen->showGiftView();
}

void menuPlayer::doBuzz()
{
    if (auto table = CurrentTable::ofCurrentGame()) {
        if (auto tapped = table->screen->CurrentControlPlayer())
            GlobalService::getInstance().requestBuzzWithId(tapped->IDDB());
    }
    slideOut();
}

VURO_REGISTER_SCREEN(menuPlayer)
