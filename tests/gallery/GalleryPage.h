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

// Each screen area adds its pages from its own file under pages/ with a static
// GallerySection, so areas built side by side never edit the same list.
// Sections are shown by `order`, then by the order they were added.
struct GallerySection {
    GallerySection(int order, std::vector<GalleryPage> pages);
};

// Every page of the gallery, in section order.
const std::vector<GalleryPage>& galleryPages();
