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
    // The player's name titles the panel; the shown buttons, the cancel button
    // last, stand two to a row under it (a last one alone in the middle), so
    // that on the phone the panel fits between the top seat and the bottom one.
    static constexpr double kPanelWidth = 320;
    static constexpr double kButtonWidth = 140;
    static constexpr double kButtonHeight = 30;
    static constexpr double kColumnOffset = 75;
    static constexpr double kFirstRowY = 58;
    static constexpr double kRowSpacing = 36;
    static constexpr double kTitleTop = 10;
    static constexpr double kBottomMargin = 14;
    // The centre of the `slot`th button of `items` (the cancel button one of them).
    static constexpr platform::Point slot(int slot, int items)
    {
        const double y = kFirstRowY + kRowSpacing * (slot / 2);
        if (slot == items - 1 && items % 2 == 1)
            return { kPanelWidth / 2, y };
        return { kPanelWidth / 2 + (slot % 2 == 0 ? -kColumnOffset : kColumnOffset), y };
    }
    static constexpr double panelHeight(int items)
    {
        return kFirstRowY + kRowSpacing * ((items + 1) / 2 - 1) + kButtonHeight / 2 + kBottomMargin;
    }
    // The tablet keeps these coordinates and draws the whole panel this much
    // larger, in proportion to its screen.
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
