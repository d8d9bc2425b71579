#pragma once

#include "app/model/ChargeMoneyInfo.h"
#include "app/model/TransactionMoneyInfo.h"

#include <cstdint>
#include <optional>
#include <string>

// What the dialog handler uses of the navigation stack and the screens that the
// later subsystems build (tables, shop, money, profile, mailbox, friend list),
// and of the top bar. The application registers its implementation
// (UIController::setScreenStack).
class ScreenStack {
public:
    // The kinds of screen the dialog handler tells apart when it is on top.
    enum class Screen {
        Other,
        TienLenTable,
        TienLenMBTable,
        PhomTable,
        AvatarShop,
        Money,
        Profile,
        Mailbox,
        FriendList,
    };

    virtual ~ScreenStack() = default;

    virtual Screen topScreen() = 0;
    virtual void popTopScreen() = 0;
    // Creates a money screen from its interface file and pushes it.
    virtual void pushMoneyScreen() = 0;

    // Top bar: whether the notice label is hidden, and showing the title label.
    virtual bool isServerInfoHidden() = 0;
    virtual void showWindowTitle() = 0;

    // Avatar shop: what the user last asked to buy.
    virtual std::optional<int32_t> buyAvatarId() = 0;
    virtual std::optional<int32_t> buyItemId() = 0;

    // Money screen.
    virtual std::optional<ChargeMoneyInfo> selectedMoneyInfo() = 0;
    virtual std::string moneyReceiptStringFromServer() = 0;
    virtual void showMoneyLoadingScreen() = 0;
    virtual void moneyCompleteRechargeWithApp() = 0;

    // The profile's pending-receipt panel (`transactionView`).
    virtual std::optional<TransactionMoneyInfo> selectedTransactionMoneyInfo() = 0;
    virtual std::string transactionReceiptStringFromServer() = 0;
    virtual void showTransactionLoadingScreen() = 0;
    virtual void transactionCompleteRechargeWithApp() = 0;

    // Mailbox and friend list.
    virtual void mailboxShowSendMailView() = 0;
    virtual void mailboxRemoveAllMessages() = 0;
    virtual void friendListRemoveAllMessages() = 0;
};
