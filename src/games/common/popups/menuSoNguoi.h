#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
}

// The table's maximum of players: four, three or two. The server decides
// whether it takes effect.
class menuSoNguoi : public CustomUIActionSheetViewController {
public:
    menuSoNguoi() : CustomUIActionSheetViewController("menuSoNguoi") { }

    void viewWillAppear(bool animated) override;
    void doSet4Players() { setMaxPlayers(4); }
    void doSet3Players() { setMaxPlayers(3); }
    void doSetSoloPlayers() { setMaxPlayers(2); }

    static const platform::InterfaceTable& menuSoNguoiInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuSoNguoiInterfaceTable(); }

private:
    void setMaxPlayers(int8_t max);

    std::shared_ptr<platform::Button> m_btn4Nguoi, m_btn3Nguoi, m_btn2nguoi;
};
