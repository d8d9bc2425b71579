#pragma once

#include "app/model/VuroMessage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class ViewController;
}

// Makes the screens that the application shell opens but that later parts of
// the client build: the mailbox, the friend list's message tab, the money screen
// and the compact lottery panel. The program registers the makers at start-up;
// a maker not registered makes nothing.
class ScreenFactory {
public:
    using MessageList = std::vector<std::shared_ptr<VuroMessage>>;
    using Maker = std::function<std::shared_ptr<platform::ViewController>()>;
    // The screen for a kind of mailbox entries and those entries, its table
    // already reloaded.
    using MailMaker = std::function<std::shared_ptr<platform::ViewController>(int kind, MessageList entries)>;

    // `MessageView` with a message type.
    static void setMessageViewMaker(MailMaker maker);
    // `FriendListView` with a view type.
    static void setFriendListViewMaker(MailMaker maker);
    // `MoneyView` from its layout file.
    static void setMoneyViewMaker(Maker maker);
    // `LottoSubView` from its layout file.
    static void setLottoSubViewMaker(Maker maker);

    static std::shared_ptr<platform::ViewController> makeMessageView(int messageType, MessageList entries);
    static std::shared_ptr<platform::ViewController> makeFriendListView(int viewType, MessageList entries);
    static std::shared_ptr<platform::ViewController> makeMoneyView();
    static std::shared_ptr<platform::ViewController> makeLottoSubView();

    // Forgets every maker. Tests only.
    static void resetForTesting();

private:
    struct Makers {
        MailMaker messageView;
        MailMaker friendListView;
        Maker moneyView;
        Maker lottoSubView;
    };
    static Makers& makers();
};
