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
    // The shown buttons stand in one column across the middle of the landscape
    // screen (the same on the falling-block table), 35 points apart, on a
    // background 240 wide whose height follows their number. The tablet draws
    // the whole menu 1.6 times as large (its layout file too): at the phone's
    // sizes a 240 x 200 menu with 13-point titles fills 6% of the 1024 x 768
    // screen and reads as a phone menu left in the middle of it.
    static constexpr double kFirstCentreY = 40;
    static constexpr double kRowSpacing = 35;
    static constexpr double kBackgroundWidth = 240;
    static constexpr double kTabletScale = 1.6;
    static double scale();
    static double columnX();
    static double centreY(int slot) { return (kFirstCentreY + kRowSpacing * slot) * scale(); }
    static double backgroundWidth() { return kBackgroundWidth * scale(); }
    static double backgroundHeight(Case seatCase) { return phoneBackgroundHeight(seatCase) * scale(); }
    static constexpr double phoneBackgroundHeight(Case seatCase)
    {
        switch (seatCase) {
        case Case::OwnSeat: return 100;
        case Case::OwnPokerSeat: return 135;
        case Case::OwnerIdleTable: return 200;
        case Case::Other: return 170;
        }
        return 200;
    }

    void viewWillAppear(bool animated) override;
    void doKick();
    void doViewInfo();
    void doAddFriend();
    void doPresentGift();
    void doBuzz();

    const std::shared_ptr<platform::ImageView>& imgBg() const { return m_imgBg; }
    const std::shared_ptr<platform::Button>& btnKick() const { return m_btnKick; }
    const std::shared_ptr<platform::Button>& btnBuzz() const { return m_btnBuzz; }

    static const platform::InterfaceTable& menuPlayerInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuPlayerInterfaceTable(); }

private:
    void layOut(Case seatCase);

    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Button> m_btnKick, m_btnViewInfo, m_btnAddFriend, m_btnPresentGift, m_btnBuzz;
    // Whether the first button kicks (else it stands the user up at Poker).
    bool m_kicks = false;
};
