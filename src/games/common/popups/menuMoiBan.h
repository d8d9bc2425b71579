#pragma once

#include <string>

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Button;
class ImageView;
} // namespace platform

// Whom to invite to the user's table: friends or the players waiting in the
// lobby. Either choice opens the invitation screen in that mode and asks the
// server for its list.
class menuMoiBan : public CustomUIActionSheetViewController {
public:
    // The falling-block table loads its upright variant of the layout.
    explicit menuMoiBan(std::string interfaceName = "menuMoiBan") : CustomUIActionSheetViewController(std::move(interfaceName)) { }

    static constexpr int kInviteFriends = 1;
    static constexpr int kInviteWaiting = 2;

    void viewWillAppear(bool animated) override;
    void doInviteFriend();
    void doInviteWaitPlayer();

    static const platform::InterfaceTable& menuMoiBanInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuMoiBanInterfaceTable(); }

private:
    void openInvitation(int mode);

    std::shared_ptr<platform::ImageView> m_imgBg;
    std::shared_ptr<platform::Button> m_btnWaitingRoom, m_btnFriends;
};
