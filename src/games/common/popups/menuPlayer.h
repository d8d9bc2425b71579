#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Point.h"

#include <array>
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
    // The tablet's panel stays clear of the top seat.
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
    // The phone's panel is wider and lays the buttons, the cancel button last,
    // two to a row (a last one alone in the middle), so that it fits between the
    // top seat and the bottom one.
    static constexpr double kPhonePanelWidth = 320;
    static constexpr double kPhoneButtonWidth = 140;
    static constexpr double kPhoneColumnOffset = 75;
    static constexpr double kPhoneFirstRowY = 58;
    static constexpr double kPhoneRowSpacing = 36;
    static constexpr double kPhoneTitleTop = 10;
    // The centre of the phone's `slot`th button of `items` (the cancel button one of them).
    static constexpr platform::Point phoneSlot(int slot, int items)
    {
        const double y = kPhoneFirstRowY + kPhoneRowSpacing * (slot / 2);
        if (slot == items - 1 && items % 2 == 1)
            return { kPhonePanelWidth / 2, y };
        return { kPhonePanelWidth / 2 + (slot % 2 == 0 ? -kPhoneColumnOffset : kPhoneColumnOffset), y };
    }
    static constexpr double phonePanelHeight(int items)
    {
        return kPhoneFirstRowY + kPhoneRowSpacing * ((items + 1) / 2 - 1) + kButtonHeight / 2 + kBottomMargin + 2;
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
    void layOutOnPhone(const std::array<std::shared_ptr<platform::Button>, 5>& buttons, const std::array<bool, 5>& shown);

    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::Button> m_btnKick, m_btnViewInfo, m_btnAddFriend, m_btnPresentGift, m_btnBuzz, m_btnCancel;
    // Whether the first button kicks (else it stands the user up at Poker).
    bool m_kicks = false;
};
