#pragma once

#include "app/ScreenStack.h"

class VuroOnlineAppDelegate;

// The dialogs' view of the delegate's navigation stack and top bar. Questions
// about screens the client does not have yet (avatar shop, profile, the money
// screen's choices) log that the screen is missing and answer nothing. Main
// thread only.
class NavigationScreenStack final : public ScreenStack {
public:
    // `delegate` outlives the stack.
    explicit NavigationScreenStack(VuroOnlineAppDelegate& delegate) : m_delegate(delegate) {}

    Screen topScreen() override;
    void popTopScreen() override;
    void pushMoneyScreen() override;

    bool isServerInfoHidden() override;
    void showWindowTitle() override;

    std::optional<int32_t> buyAvatarId() override;
    std::optional<int32_t> buyItemId() override;

    std::optional<ChargeMoneyInfo> selectedMoneyInfo() override;
    std::string moneyReceiptStringFromServer() override;
    void showMoneyLoadingScreen() override;
    void moneyCompleteRechargeWithApp() override;

    std::optional<TransactionMoneyInfo> selectedTransactionMoneyInfo() override;
    std::string transactionReceiptStringFromServer() override;
    void showTransactionLoadingScreen() override;
    void transactionCompleteRechargeWithApp() override;

    void mailboxShowSendMailView() override;
    void mailboxRemoveAllMessages() override;
    void friendListRemoveAllMessages() override;

private:
    VuroOnlineAppDelegate& m_delegate;
};
