#pragma once

#include "app/PlayerDetailPopup.h"
#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The player card: one player's name, money, avatar, level and record, with a
// button that asks to add the player as a friend.
class PlayerDetailView : public CustomUIActionSheetViewController, public PlayerDetailPopup {
public:
    // The falling-block table loads its upright variant, "PlayerDetailTetrisView".
    explicit PlayerDetailView(std::string interfaceName = "PlayerDetailView")
        : CustomUIActionSheetViewController(std::move(interfaceName)) {}

    const std::optional<PlayerCard>& playerDetail() const { return m_playerDetail; }

    void updateViewWithData(const PlayerCard& card) override;
    void viewWillAppear(bool animated) override;
    void addFriend();

    static const platform::InterfaceTable& playerDetailViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return playerDetailViewInterfaceTable(); }

private:
    std::shared_ptr<platform::ImageView> m_imgViewAvatar;
    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Label> m_lblName, m_lblMoney, m_lblLevel, m_lblWin, m_lblLose, m_lblDraw, m_lblGiveup;
    std::shared_ptr<platform::Label> m_lblNameTitle, m_lblMoneyTitle, m_lblLevelTitle, m_lblWinTitle, m_lblLoseTitle,
        m_lblDrawTitle, m_lblGiveupTitle;
    std::optional<PlayerCard> m_playerDetail;
};
