#pragma once

#include "platform/ui/Size.h"

#include <string>
#include <string_view>

namespace platform {

// The device the client presents itself as: a phone (480 x 320 points in
// landscape) or a tablet (1024 x 768). A setting chooses it at start-up; until
// then it is a phone. Safe to read from any thread.
class Device {
public:
    enum class Idiom { Phone, Pad };

    static Idiom idiom();
    static void setIdiom(Idiom idiom);
    static bool isPad() { return idiom() == Idiom::Pad; }

    // The screen in landscape, the orientation every screen uses.
    static Size screenSize();
    // The same screen held upright, for the falling-block game's popups.
    static Size portraitScreenSize();
    // "<base>-iPad" on a tablet, else `base`.
    static std::string interfaceFileName(std::string_view base);
};

} // namespace platform
