#pragma once

#include <string>
#include <string_view>

class ConnectOKListener;

namespace platform {
class ImageView;
class NavigationController;
class ViewController;
} // namespace platform

// What the sign-in and registration screens do alike: the language's pictures,
// the connection of the forgotten-password request, and the guide, tell-a-friend
// and hotline actions.
class SignInActions {
public:
    // The flag of the language the switch selects next.
    static std::string nextLanguageFlag();
    // Runs the two pictures of the animated button in turn, 0.4 s a cycle.
    static void animateButton(platform::ImageView& view, const std::string& first, const std::string& second);
    static constexpr double kButtonCycleSeconds = 0.4;

    // The forgotten-password server: the one last connected to ("ipServer",
    // "portServer"), else the configured default ("Server", "Port").
    static void useLastOrDefaultServer();
    // Closes an open connection silently, names `listener` and connects.
    static void connectWith(platform::ViewController& screen, ConnectOKListener& listener);

    // Pushes a new screen of `className`; false, with the registry's log line,
    // when no such screen is built.
    static bool open(platform::NavigationController* navigation, std::string_view className);
    // Pushes the page screen and titles it with the guide's key, which makes it the guide.
    static void openGuide(platform::NavigationController* navigation);
    static void openTellFriend(platform::NavigationController* navigation);
    static void callHotline();
};
