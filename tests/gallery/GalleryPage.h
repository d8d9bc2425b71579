#pragma once

#include <functional>
#include <string>
#include <vector>

class Application;

namespace testing_support {
class UiDriver;
}

// One picture of the screen gallery: a screen class, the state it is shown in
// (empty for its first look), and how to get there from the freshly started
// client on the sign-in screen. Without `show`, the screen is made through the
// registry and pushed.
struct GalleryPage {
    std::string screen;
    std::string state;
    std::function<void(Application&, testing_support::UiDriver&)> show;

    // "<Screen>[-<state>]"
    std::string name() const { return state.empty() ? screen : screen + "-" + state; }
};

// Every page of the gallery; each screen area adds its rows in GalleryPages.cpp.
const std::vector<GalleryPage>& galleryPages();
