#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Makes the client's screens and popups by class name. Each class registers
// itself in its own source file, so whoever opens a screen needs neither its
// header nor its library: the application, the lobby's shell, the dialog
// handler, the base screen and the tests all make screens here.
//
// How to add a screen, say `PrizeView`, a full screen of the shop:
//   1. src/screens/shop/PrizeView.h and .cpp: the class, deriving from
//      VuroViewController with "PrizeView" (a popup: from
//      CustomUIActionSheetViewController). When the shell treats it apart (the
//      top bar, buttons, background, badge or lottery entry), it overrides
//      shellTraits(); an interface that the lobby or the dialogs ask of it names
//      it in kScreenClass.
//   2. resources/layouts/PrizeView.json and PrizeView-iPad.json; the side menu
//      comes in with {"include": "parts/SideMenu", ...} ("parts/SideMenu-iPad"
//      on the tablet).
//   3. In PrizeView.cpp: VURO_REGISTER_SCREEN(PrizeView)
// Nothing else: the folder's library is linked whole into the client and its
// tests (vuro_library SCREENS), and the layout test loads the new files against
// the class. Open it with make("PrizeView"); ask for the screen on top with
// ScreenStack::top<Interface>().
//
// Registration happens before main; after that the registry is read on the
// main thread only.
class ScreenRegistry {
public:
    using Maker = std::function<std::shared_ptr<platform::ViewController>()>;

    // Registers the maker of `className`; a second class under the same name is
    // refused with a log line.
    static bool add(std::string className, Maker maker);
    template <class Screen>
    static bool add(std::string className)
    {
        return add(std::move(className), [] { return std::shared_ptr<platform::ViewController>(std::make_shared<Screen>()); });
    }

    // The registered class names, in order.
    static std::vector<std::string> classNames();

    // Whether a screen of `className` is built; when not, one log line names it.
    static bool isBuilt(std::string_view className);

    // A new screen of `className`, or null when none is built.
    static std::shared_ptr<platform::ViewController> make(std::string_view className);
    // The same as the interface `Screen` the caller knows it by; null when the
    // screen is not one.
    template <class Screen>
    static std::shared_ptr<Screen> make(std::string_view className)
    {
        return std::dynamic_pointer_cast<Screen>(make(className));
    }

    // The screen `shown` (the one on top of the navigation stack) as a `Screen`,
    // or null when it is not one. An interface that names the class answering it
    // (a static kScreenClass) logs when that class is not built yet, so a
    // question to a missing screen is answered "not on top" and says why.
    template <class Screen, class Shown>
    static std::shared_ptr<Screen> asTop(const std::shared_ptr<Shown>& shown)
    {
        auto screen = std::dynamic_pointer_cast<Screen>(shown);
        if constexpr (requires { Screen::kScreenClass; }) {
            if (!screen)
                isBuilt(Screen::kScreenClass);
        }
        return screen;
    }
};

// In a screen's .cpp file: registers the class under its own name.
#define VURO_REGISTER_SCREEN(Class)                                                                                \
    namespace {                                                                                                     \
    [[maybe_unused]] const bool registeredScreen##Class = ::ScreenRegistry::add<Class>(#Class);                     \
    }
