#pragma once

#include <memory>
#include <string_view>

namespace platform {
class ViewController;
}

// The entries that the side menus of the main menu, the game list, the shop and
// the lottery share: the feedback popup, telling a friend, the help line, and
// the terms and guide pages.
class SlideMenuActions {
public:
    // Shows `popup` (the feedback popup) over `host`, titled for feedback.
    static void showSendAdminView(platform::ViewController& host, const std::shared_ptr<platform::ViewController>& popup);
    static void showTellFriendView(platform::ViewController& host);
    static void callHotline();
    // Opens the page screen, which picks its page by the top bar's title: the text
    // of `titleKey` in upper case.
    static void showEventPage(platform::ViewController& host, std::string_view titleKey);
    // While the slide menu is out (the top bar's menu button marked 1), slides it in.
    static bool isMenuOut();
};
