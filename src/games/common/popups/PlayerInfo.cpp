/*
 * Fills the player card's labels and avatar from values handed in by the caller. Nothing is kept
 * for later: the values go straight into whichever outlets are connected, so the card's view has
 * to be loaded before they are set. The avatar's id comes from a static shared by all cards, which
 * must be set first.
 */
#include "games/common/popups/PlayerInfo.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

const platform::InterfaceTable& PlayerInfo::playerInfoInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PlayerInfo", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblName", &PlayerInfo::m_lblName)
              .outlet("lblMoney", &PlayerInfo::m_lblMoney)
              .outlet("lblLevel", &PlayerInfo::m_lblLevel)
              .outlet("lblWin", &PlayerInfo::m_lblWin)
              .outlet("lblLose", &PlayerInfo::m_lblLose)
              .outlet("lblGiveup", &PlayerInfo::m_lblGiveup)
              .outlet("imgAvatar", &PlayerInfo::m_imgAvatar)
              .action("doAddFriend", &PlayerInfo::doAddFriend);
    return table;
}

void PlayerInfo::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
}

void PlayerInfo::loadInfoWithName(
    const std::string& name, int64_t money, int32_t level, int32_t wins, int32_t losses, int32_t giveUps)
{
    auto& resources = Resources::getInstance();
    // Uses the id stored by the last setAva call, or 0 if there was none; filling the card without
    // setting it again shows the previous player's picture.
    if (m_imgAvatar)
        resources.assignAvatarId(s_avatarId, m_imgAvatar);
    // Each row points at the label member instead of copying it, and pairs it with a caption key
    // and the value as text.
    const std::pair<const std::shared_ptr<platform::Label>*, std::pair<const char*, std::string>> rows[] = {
        { &m_lblName, { "VURO_nick", name } }, { &m_lblMoney, { "VURO_money", std::to_string(money) } },
        { &m_lblLevel, { "VURO_level", std::to_string(level) } }, { &m_lblWin, { "VURO_vuro", std::to_string(wins) } },
        { &m_lblLose, { "VURO_lose", std::to_string(losses) } },
        { &m_lblGiveup, { "VURO_giveup", std::to_string(giveUps) } } };
    for (const auto& [label, row] : rows) {
        // An unconnected label is skipped, and the other rows are still filled.
        if (*label)
            (*label)->setText(Util::format("%@: %@", { resources.textOrEmpty(row.first), row.second }));
    }
}

VURO_REGISTER_SCREEN(PlayerInfo)
