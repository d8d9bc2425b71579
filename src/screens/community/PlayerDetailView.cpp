/*
 * Fills and shows a card about one player and can start a friend search for that player. A caller
 * hands over a PlayerCard through updateViewWithData, which keeps a copy and writes its values
 * into the labels; viewWillAppear separately fills the captions and picks the background.
 * addFriend works from the kept copy, so it does nothing until a card has been delivered. Labels
 * and pictures are bound by the names in the interface table, and an unbound one is skipped.
 */
#include "screens/community/PlayerDetailView.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

VURO_REGISTER_SCREEN(PlayerDetailView)

namespace {
// The falling-block table's upright card.
[[maybe_unused]] const bool registeredTetrisCard = ScreenRegistry::add(
    "PlayerDetailTetrisView", [] { return std::make_shared<PlayerDetailView>("PlayerDetailTetrisView"); });
} // namespace

namespace {

std::string playerCardText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// A layout may leave an outlet unbound, so a null label is passed over and callers need no check
// of their own.
void setPlayerCardLabel(const std::shared_ptr<platform::Label>& label, const std::string& value)
{
    if (label)
        label->setText(value);
}

} // namespace

const platform::InterfaceTable& PlayerDetailView::playerDetailViewInterfaceTable()
{
    // Built once on the first call and shared by all instances, so both layout names of this class
    // bind through it.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PlayerDetailView",
            &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("imgViewAvatar", &PlayerDetailView::m_imgViewAvatar)
              .outlet("imgBg", &PlayerDetailView::m_imgBg)
              .outlet("lblName", &PlayerDetailView::m_lblName)
              .outlet("lblMoney", &PlayerDetailView::m_lblMoney)
              .outlet("lblLevel", &PlayerDetailView::m_lblLevel)
              .outlet("lblWin", &PlayerDetailView::m_lblWin)
              .outlet("lblLose", &PlayerDetailView::m_lblLose)
              .outlet("lblDraw", &PlayerDetailView::m_lblDraw)
              .outlet("lblGiveup", &PlayerDetailView::m_lblGiveup)
              .outlet("lblNameTitle", &PlayerDetailView::m_lblNameTitle)
              .outlet("lblMoneyTitle", &PlayerDetailView::m_lblMoneyTitle)
              .outlet("lblLevelTitle", &PlayerDetailView::m_lblLevelTitle)
              .outlet("lblWinTitle", &PlayerDetailView::m_lblWinTitle)
              .outlet("lblLoseTitle", &PlayerDetailView::m_lblLoseTitle)
              .outlet("lblDrawTitle", &PlayerDetailView::m_lblDrawTitle)
              .outlet("lblGiveupTitle", &PlayerDetailView::m_lblGiveupTitle)
              .action("addFriend", &PlayerDetailView::addFriend)
              .action("slideOut", &PlayerDetailView::slideOut);
    return table;
}

void PlayerDetailView::updateViewWithData(const PlayerCard& card)
{
    // Loads the view first if needed, because the outlets are bound on loading. Without this call,
    // a card delivered before the first showing would meet null labels and its values would be
    // dropped silently.
    view();
    m_playerDetail = card;
    setPlayerCardLabel(m_lblName, card.name);
    setPlayerCardLabel(m_lblMoney,
        Util::format("%@ %@", {Util::formatNumber(card.money), playerCardText("VURO_zel")}));
    if (m_imgViewAvatar)
        Resources::getInstance().assignAvatarId(card.avatar, m_imgViewAvatar);
    // A scratch Player turns the raw experience into a level and a percentage. Level 12 with 40
    // percent reads "12 + 40%", the doubled sign in the format giving one percent sign.
    Player levelOf;
    levelOf.setExp(card.exp);
    setPlayerCardLabel(m_lblLevel, Util::format("%d + %d%%", {levelOf.level().lv(), levelOf.level().percent()}));
    setPlayerCardLabel(m_lblWin, std::to_string(card.wins));
    setPlayerCardLabel(m_lblLose, std::to_string(card.losses));
    setPlayerCardLabel(m_lblDraw, std::to_string(card.draws));
    setPlayerCardLabel(m_lblGiveup, std::to_string(card.giveUps));
}

void PlayerDetailView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    // The captions do not depend on the card, so they are read anew on each appearance.
    setPlayerCardLabel(m_lblNameTitle, playerCardText("VURO_nick"));
    setPlayerCardLabel(m_lblMoneyTitle, playerCardText("VURO_money"));
    setPlayerCardLabel(m_lblLevelTitle, playerCardText("VURO_level"));
    setPlayerCardLabel(m_lblWinTitle, playerCardText("VURO_won"));
    setPlayerCardLabel(m_lblLoseTitle, playerCardText("VURO_lose"));
    setPlayerCardLabel(m_lblDrawTitle, playerCardText("VURO_draw"));
    setPlayerCardLabel(m_lblGiveupTitle, playerCardText("VURO_giveup"));
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::named(
            GameRegistry::currentHas(&GameInfo::paperPopups) ? "caro-bg-menu.png" : "bg_profile.png"));
}

void PlayerDetailView::addFriend()
{
    if (!m_playerDetail)
        return;
    // The name is stored and flushed before the search begins, so it is already in the settings
    // when an answer comes.
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(m_playerDetail->name, "REQUEST_ADD_FRIEND");
    settings.synchronize();
    GlobalService::getInstance().searchFriend(m_playerDetail->name);
}
