#pragma once

#include "gallery/checks/PageException.h"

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
// registry and pushed. The page must pass the gallery's checks but for its
// exceptions, one line each with its reason.
struct GalleryPage {
    std::string screen;
    std::string state;
    std::function<void(Application&, testing_support::UiDriver&)> show;
    std::vector<gallery::PageException> exceptions = {};

    // "<Screen>[-<state>]"
    std::string name() const { return state.empty() ? screen : screen + "-" + state; }
};

// An exception on one size only (both by default).
inline constexpr auto kPhoneOnly = gallery::PageException::On::Phone;
inline constexpr auto kTabletOnly = gallery::PageException::On::Tablet;

// Each screen area adds its pages from its own file under pages/ with a static
// GallerySection, so areas built side by side never edit the same list.
// Sections are shown by `order`, then by the order they were added. `file` is
// the page file the section is written in.
struct GallerySection {
    GallerySection(int order, std::vector<GalleryPage> pages, const char* file = __builtin_FILE());
};

// Every page of the gallery, in section order.
const std::vector<GalleryPage>& galleryPages();

// The pages this run draws: those of the page file that VURO_GALLERY_PAGES
// names (its name alone, e.g. TienLenPages), or every page when it is unset; a
// name of no page file ends the program. CTest draws each page file as a test
// of its own, side by side.
const std::vector<GalleryPage>& galleryPagesToDraw();
