#include "shell/Application.h"

#include "app/AlertDialogPresenter.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/ui/GameController.h"
#include "lobby/GlobalLobbyLink.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/StorePurchaseManager.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/foundation/ResourceDirectory.h"
#include "shell/BarUnderPopups.h"
#include "shell/GameControllerTables.h"
#include "shell/NavigationLobbyShell.h"
#include "shell/NavigationScreenStack.h"
#include "transport/MobileClient.h"

#include <stdexcept>

Application::Application(platform::Window& window)
{
    auto signIn = ScreenRegistry::make("LoginView");
    if (!signIn)
        throw std::logic_error("The client is built without its sign-in screen");
    m_navigation = std::make_shared<platform::NavigationController>(std::move(signIn));

    VuroOnlineAppDelegate::LaunchServices services;
    services.setPROVIDER = [](int8_t provider) { GlobalService::setPROVIDER(provider); };
    services.addPaymentObserver
        = [] { platform::PaymentQueue::defaultQueue().addTransactionObserver(&StorePurchaseManager::sharedHelper()); };
    services.startGame = [] { GameController::startGame(); };
    services.stackChanged = [](platform::NavigationController& stack) { GameController::closeTablesOffStack(stack); };
    m_delegate = std::make_unique<VuroOnlineAppDelegate>(window, m_navigation, services);
    // Handed out only once the window's layout has loaded: a constructor that
    // throws must leave nothing of this application reachable.
    m_dialogs = std::make_unique<AlertDialogPresenter>();
    UIController::setDialogPresenter(m_dialogs.get());

    // The lobby and the dialogs reach the screens and the connection through
    // these from the first screen on; no connection exists before launch ends.
    m_screenStack = std::make_unique<NavigationScreenStack>(*m_delegate);
    m_lobbyShell = std::make_unique<NavigationLobbyShell>(*m_delegate, *m_screenStack);
    m_gameTables = std::make_unique<GameControllerTables>();
    GlobalLogicHandler::getInstance().setShell(m_lobbyShell.get());
    UIController::setScreenStack(m_screenStack.get());
    UIController::setLobbyLink(&GlobalLobbyLink::getInstance());
    UIController::setGameTables(m_gameTables.get());

    m_delegate->didFinishLaunchingWithOptions();
    m_barUnderPopups = std::make_unique<BarUnderPopups>(*m_delegate);
}

Application::~Application()
{
    // The connection ends first, its threads with it: nothing the server still
    // sends may reach a client being taken down, nor the run loop and the
    // static objects that go after it as the program ends.
    transport::MobileClient::getInstance().shutDown();
    // Replies still on their way to the main thread must find no shell that is gone.
    GlobalLogicHandler::getInstance().setShell(nullptr);
    UIController::setLobbyLink(nullptr);
    UIController::setGameTables(nullptr);
    UIController::setScreenStack(nullptr);
    UIController::setDialogPresenter(nullptr);
    platform::PaymentQueue::defaultQueue().removeTransactionObserver(&StorePurchaseManager::sharedHelper());
    // An animation still running (a card flying to a seat) holds its
    // completion, which holds the views it moves: let go of them, or the
    // screens would outlive the program as a loop the leak check reports.
    platform::Animator::reset();
    // The tables made in this run go with it, not with the program's static
    // objects, after the run loop their views post to.
    GameController::releaseScreens();
}
