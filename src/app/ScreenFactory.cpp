/*
 * Keeps one replaceable function per screen and calls it on request, so the code that opens a
 * screen needs no link to the code that builds it; a make before its set gives the caller null.
 */
#include "app/ScreenFactory.h"

#include "platform/ui/ViewController.h"

ScreenFactory::Makers& ScreenFactory::makers()
{
    // Built on first use, so a setter that runs during static initialisation already finds it
    // constructed.
    static Makers all;
    return all;
}

void ScreenFactory::setMessageViewMaker(MailMaker maker) { makers().messageView = std::move(maker); }
void ScreenFactory::setFriendListViewMaker(MailMaker maker) { makers().friendListView = std::move(maker); }
void ScreenFactory::setMoneyViewMaker(Maker maker) { makers().moneyView = std::move(maker); }
void ScreenFactory::setLottoSubViewMaker(Maker maker) { makers().lottoSubView = std::move(maker); }

std::shared_ptr<platform::ViewController> ScreenFactory::makeMessageView(int messageType, MessageList entries)
{
    // A null from the maker itself passes through unchanged, so callers check the result even
    // after registration.
    return makers().messageView ? makers().messageView(messageType, std::move(entries)) : nullptr;
}

std::shared_ptr<platform::ViewController> ScreenFactory::makeFriendListView(int viewType, MessageList entries)
{
    return makers().friendListView ? makers().friendListView(viewType, std::move(entries)) : nullptr;
}

std::shared_ptr<platform::ViewController> ScreenFactory::makeMoneyView()
{
    return makers().moneyView ? makers().moneyView() : nullptr;
}

std::shared_ptr<platform::ViewController> ScreenFactory::makeLottoSubView()
{
    return makers().lottoSubView ? makers().lottoSubView() : nullptr;
}

void ScreenFactory::resetForTesting()
{
    makers() = Makers{};
}
