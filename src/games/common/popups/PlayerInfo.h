#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/TablePlayerInfoPopup.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A small card of one player: nick, money, level, wins, losses and give-ups
// beside the avatar. The avatar is the one last handed to setAva.
class PlayerInfo : public CustomUIActionSheetViewController, public TablePlayerInfoPopup {
public:
    PlayerInfo() : CustomUIActionSheetViewController("PlayerInfo") { }

    static void setAva(int16_t avatarId) { s_avatarId = avatarId; }
    static int16_t ava() { return s_avatarId; }

    void loadInfoWithName(const std::string& name, int64_t money, int32_t level, int32_t wins, int32_t losses,
        int32_t giveUps) override;
    void viewWillAppear(bool animated) override;
    // The add-friend button of the card does nothing.
    void doAddFriend() { }

    static const platform::InterfaceTable& playerInfoInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return playerInfoInterfaceTable(); }

private:
    static inline int16_t s_avatarId = 0;
    std::shared_ptr<platform::Label> m_lblName, m_lblMoney, m_lblLevel, m_lblWin, m_lblLose, m_lblGiveup;
    std::shared_ptr<platform::ImageView> m_imgAvatar;
};
