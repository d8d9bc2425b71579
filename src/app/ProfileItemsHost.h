#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// What the belongings menu of the profile (AssetsView) asks of the profile screen
// on top: its list panel (ItemProfileView), and showing it over the profile.
class ProfileItemsHost {
public:
    virtual ~ProfileItemsHost() = default;

    virtual std::shared_ptr<platform::ViewController> itemProfileView() = 0;
    // Adds the panel over the profile and slides it in.
    virtual void showMyProfileItems() = 0;
};
