#include "shell/Application.h"

#include "app/AlertDialogPresenter.h"
#include "app/Resources.h"
#include "app/ScreenFactory.h"
#include "app/UIController.h"
#include "app/VuroOnlineAppDelegate.h"
#include "lobby/GlobalLobbyLink.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "lobby/StorePurchaseManager.h"
#include "platform/services/PaymentQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/foundation/ResourceDirectory.h"
#include "screens/community/FriendListView.h"
#include "screens/community/MessageView.h"
#include "screens/lobby/LoginView.h"
#include "screens/shop/LottoSubView.h"
#include "screens/shop/MoneyView.h"
#include "shell/NavigationLobbyShell.h"
#include "shell/NavigationScreenStack.h"

namespace {

void registerScreenMakers()
{
    ScreenFactory::setMessageViewMaker([](int type, ScreenFactory::MessageList entries) {
        return std::make_shared<MessageView>(type, std::move(entries));
    });
    ScreenFactory::setFriendListViewMaker([](int type, ScreenFactory::MessageList entries) {
        return std::make_shared<FriendListView>(type, std::move(entries));
    });
    ScreenFactory::setMoneyViewMaker([] { return std::make_shared<MoneyView>(); });
    ScreenFactory::setLottoSubViewMaker([] { return std::make_shared<LottoSubView>(); });
}

} // namespace

Application::Application(platform::Window& window)
{
    registerScreenMakers();
    m_dialogs = std::make_unique<AlertDialogPresenter>();
    UIController::setDialogPresenter(m_dialogs.get());
    m_navigation = std::make_shared<platform::NavigationController>(std::make_shared<LoginView>());

    VuroOnlineAppDelegate::LaunchServices services;
    services.setPROVIDER = [](int8_t provider) { GlobalService::setPROVIDER(provider); };
    services.addPaymentObserver
        = [] { platform::PaymentQueue::defaultQueue().addTransactionObserver(&StorePurchaseManager::sharedHelper()); };
    // No game is built yet, so there are no game message handlers to register.
    services.startGame = [] {};
    m_delegate = std::make_unique<VuroOnlineAppDelegate>(window, m_navigation, services);

    // The lobby and the dialogs reach the screens and the connection through
    // these from the first screen on; no connection exists before launch ends.
    m_lobbyShell = std::make_unique<NavigationLobbyShell>(*m_delegate);
    m_screenStack = std::make_unique<NavigationScreenStack>(*m_delegate);
    GlobalLogicHandler::getInstance().setShell(m_lobbyShell.get());
    UIController::setScreenStack(m_screenStack.get());
    UIController::setLobbyLink(&GlobalLobbyLink::getInstance());

    m_delegate->didFinishLaunchingWithOptions();
}

Application::~Application()
{
    // Replies still on their way to the main thread must find no shell that is gone.
    GlobalLogicHandler::getInstance().setShell(nullptr);
    UIController::setLobbyLink(nullptr);
    UIController::setScreenStack(nullptr);
    UIController::setDialogPresenter(nullptr);
    platform::PaymentQueue::defaultQueue().removeTransactionObserver(&StorePurchaseManager::sharedHelper());
}
