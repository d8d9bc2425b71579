#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// The actions on one seated player: kick (stand up on the user's own Poker
// seat), view the player's card, add as a friend, give a gift, buzz. The table
// opens it on a tapped seat; which buttons show depends on whose seat it is,
// whether the user owns the table and whether a game runs.
class menuPlayer : public CustomUIActionSheetViewController {
public:
    menuPlayer() : CustomUIActionSheetViewController("menuPlayer") { }

    // Which buttons the tapped seat offers.
    enum class Case { OwnSeat, OwnPokerSeat, OwnerIdleTable, Other };
    static constexpr double kButtonSpacing = 35;
    static constexpr double kFirstButtonY = 40;
    // The tablet keeps the phone menu's coordinates and draws the whole panel
    // this much larger, in proportion to its screen.
    static constexpr double kTabletScale = 1.6;

    void viewWillAppear(bool animated) override;
    void doKick();
    void doViewInfo();
    void doAddFriend();
    void doPresentGift();
    void doBuzz();

    const std::shared_ptr<platform::ImageView>& imgBg() const { return m_imgBg; }
    const std::shared_ptr<platform::Button>& btnKick() const { return m_btnKick; }

    static const platform::InterfaceTable& menuPlayerInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuPlayerInterfaceTable(); }

private:
    void layOut(Case seatCase);

    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Button> m_btnKick, m_btnViewInfo, m_btnAddFriend, m_btnPresentGift, m_btnBuzz;
    // Whether the first button kicks (else it stands the user up at Poker).
    bool m_kicks = false;
};
