#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Button;
class ImageView;
class Label;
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
    // The panel is as wide as its picture; the player's name titles it, the
    // shown buttons stand in one column under it, and the cancel button last.
    // With all five buttons the phone's panel covers the top seat whole and the
    // tablet's stays clear of it: neither cuts a player's avatar or name.
    static constexpr double kPanelWidth = 240;
    static constexpr double kButtonSpacing = 33;
    static constexpr double kFirstButtonY = 50;
    static constexpr double kCancelGap = 6;
    static constexpr double kBottomMargin = 12;
    static constexpr double kButtonHeight = 30;
    // The panel's height for `buttons` shown buttons.
    static constexpr double panelHeight(int buttons)
    {
        return kFirstButtonY + kButtonSpacing * buttons + kCancelGap + kButtonHeight / 2 + kBottomMargin;
    }
    // The tablet keeps the phone menu's coordinates and draws the whole panel
    // this much larger, in proportion to its screen.
    static constexpr double kTabletScale = 1.5;

    void viewWillAppear(bool animated) override;
    void doKick();
    void doViewInfo();
    void doAddFriend();
    void doPresentGift();
    void doBuzz();

    const std::shared_ptr<platform::ImageView>& imgBg() const { return m_imgBg; }
    const std::shared_ptr<platform::Label>& lblTitle() const { return m_lblTitle; }
    const std::shared_ptr<platform::Button>& btnKick() const { return m_btnKick; }
    const std::shared_ptr<platform::Button>& btnBuzz() const { return m_btnBuzz; }
    const std::shared_ptr<platform::Button>& btnCancel() const { return m_btnCancel; }

    static const platform::InterfaceTable& menuPlayerInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuPlayerInterfaceTable(); }

private:
    void layOut(Case seatCase);

    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnKick, m_btnViewInfo, m_btnAddFriend, m_btnPresentGift, m_btnBuzz, m_btnCancel;
    // Whether the first button kicks (else it stands the user up at Poker).
    bool m_kicks = false;
};
