#pragma once

#include "platform/ui/Size.h"

#include <string>
#include <string_view>

namespace platform {

class UserDefaults;

// The device the client presents itself as: a phone (480 x 320 points in
// landscape) or a tablet (1024 x 768). The setting "deviceIdiom" ("phone" or
// "tablet") chooses it at start-up; until then it is a phone. Safe to read
// from any thread.
class Device {
public:
    enum class Idiom { Phone, Pad };

    static Idiom idiom();
    static void setIdiom(Idiom idiom);
    static constexpr const char* idiomKey = "deviceIdiom";
    // Takes the idiom from `settings`; a missing or unknown value means a phone.
    static void loadIdiom(const UserDefaults& settings);
    static bool isPad() { return idiom() == Idiom::Pad; }

    // The screen in landscape, the orientation every screen uses.
    static Size screenSize();
    // The same screen held upright, for the falling-block game's popups.
    static Size portraitScreenSize();
    // "<base>-iPad" on a tablet, else `base`.
    static std::string interfaceFileName(std::string_view base);
};

} // namespace platform
