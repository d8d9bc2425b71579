#pragma once

#include "app/ScreenStack.h"

class VuroOnlineAppDelegate;

// The delegate's navigation stack and top bar, as the dialogs and the lobby's
// shell see them. Main thread only.
class NavigationScreenStack final : public ScreenStack {
public:
    // `delegate` outlives the stack.
    explicit NavigationScreenStack(VuroOnlineAppDelegate& delegate) : m_delegate(delegate) {}

    std::shared_ptr<platform::ViewController> topScreen() override;
    void popTopScreen() override;
    void pushScreen(std::string_view className) override;

    bool isServerInfoHidden() override;
    void showWindowTitle() override;

private:
    VuroOnlineAppDelegate& m_delegate;
};
