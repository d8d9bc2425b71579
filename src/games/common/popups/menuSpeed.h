#pragma once

#include "app/ui/CustomUIActionSheetViewController.h"

#include <memory>

namespace platform {
class Button;
class Control;
class ImageView;
} // namespace platform

// The Caro table's speed: faster, normal or slower, kept by the table for its
// next start request.
class menuSpeed : public CustomUIActionSheetViewController {
public:
    menuSpeed() : CustomUIActionSheetViewController("menuSpeed") { }

    void viewWillAppear(bool animated) override;
    // The button's tag is the speed code: 0 faster, 1 normal, 2 slower.
    void doSetupSpeed(platform::Control& button);

    static const platform::InterfaceTable& menuSpeedInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return menuSpeedInterfaceTable(); }

private:
    std::shared_ptr<platform::Button> m_btnFaster, m_btnNormal, m_btnSlower;
    std::shared_ptr<platform::ImageView> m_imgFaster, m_imgNormal, m_imgSlower;
};
