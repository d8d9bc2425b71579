#pragma once

#include <memory>

class AlertDialogPresenter;
class BarUnderPopups;
class GameControllerTables;
class NavigationLobbyShell;
class NavigationScreenStack;
class VuroOnlineAppDelegate;

namespace platform {
class NavigationController;
class Window;
} // namespace platform

// The running client: the navigation stack with the sign-in screen at its root,
// the application delegate, the dialogs' presenter, and the links that let the
// lobby and the dialogs reach the screens, the connection and the store. Built
// on the main thread; while it lives it is the one the lobby and UIController
// talk to.
class Application {
public:
    // Starts the client in `window`, which outlives the application.
    explicit Application(platform::Window& window);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    VuroOnlineAppDelegate& delegate() const { return *m_delegate; }
    const std::shared_ptr<platform::NavigationController>& navigation() const { return m_navigation; }

private:
    std::shared_ptr<platform::NavigationController> m_navigation;
    std::unique_ptr<AlertDialogPresenter> m_dialogs;
    std::unique_ptr<VuroOnlineAppDelegate> m_delegate;
    std::unique_ptr<NavigationScreenStack> m_screenStack;
    std::unique_ptr<NavigationLobbyShell> m_lobbyShell;
    std::unique_ptr<GameControllerTables> m_gameTables;
    std::unique_ptr<BarUnderPopups> m_barUnderPopups;
};
