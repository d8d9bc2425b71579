#include "shell/NavigationScreenStack.h"

#include "app/ScreenFactory.h"
#include "app/ShellScreen.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/VuroViewController.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace {

void noScreen(const char* what) { platform::Log::format("No %s screen for this dialog", what); }

} // namespace

ScreenStack::Screen NavigationScreenStack::topScreen()
{
    auto* shell = dynamic_cast<ShellScreen*>(m_delegate.navigationController()->topViewController());
    if (!shell)
        return Screen::Other;
    switch (shell->screenKind()) {
    case ScreenKind::TienLen: return Screen::TienLenTable;
    case ScreenKind::TienLenMB: return Screen::TienLenMBTable;
    case ScreenKind::PhomNew: return Screen::PhomTable;
    case ScreenKind::Avatar: return Screen::AvatarShop;
    case ScreenKind::Money: return Screen::Money;
    case ScreenKind::Message: return Screen::Mailbox;
    case ScreenKind::FriendList: return Screen::FriendList;
    default: return Screen::Other;
    }
}

void NavigationScreenStack::popTopScreen() { m_delegate.navigationController()->popViewController(true); }

void NavigationScreenStack::pushMoneyScreen()
{
    auto money = ScreenFactory::makeMoneyView();
    if (!money) {
        noScreen("money");
        return;
    }
    m_delegate.navigationController()->pushViewController(std::move(money), true);
}

bool NavigationScreenStack::isServerInfoHidden()
{
    const auto& ticker = m_delegate.lblServerInfo();
    return !ticker || ticker->isHidden();
}

void NavigationScreenStack::showWindowTitle()
{
    if (const auto& title = m_delegate.lblWindowTitle())
        title->setHidden(false);
}

std::optional<int32_t> NavigationScreenStack::buyAvatarId()
{
    noScreen("avatar shop");
    return std::nullopt;
}

std::optional<int32_t> NavigationScreenStack::buyItemId()
{
    noScreen("avatar shop");
    return std::nullopt;
}

std::optional<ChargeMoneyInfo> NavigationScreenStack::selectedMoneyInfo()
{
    noScreen("top-up list");
    return std::nullopt;
}

std::string NavigationScreenStack::moneyReceiptStringFromServer()
{
    noScreen("top-up list");
    return {};
}

void NavigationScreenStack::showMoneyLoadingScreen()
{
    if (auto* money = dynamic_cast<VuroViewController*>(m_delegate.navigationController()->topViewController()))
        money->showLoadingScreen();
}

void NavigationScreenStack::moneyCompleteRechargeWithApp() { noScreen("top-up list"); }

std::optional<TransactionMoneyInfo> NavigationScreenStack::selectedTransactionMoneyInfo()
{
    noScreen("profile");
    return std::nullopt;
}

std::string NavigationScreenStack::transactionReceiptStringFromServer()
{
    noScreen("profile");
    return {};
}

void NavigationScreenStack::showTransactionLoadingScreen() { noScreen("profile"); }

void NavigationScreenStack::transactionCompleteRechargeWithApp() { noScreen("profile"); }

void NavigationScreenStack::mailboxShowSendMailView() { noScreen("mail writing"); }

void NavigationScreenStack::mailboxRemoveAllMessages() { noScreen("mailbox list"); }

void NavigationScreenStack::friendListRemoveAllMessages() { noScreen("friend chat list"); }
