#pragma once

#include "gallery/checks/PageException.h"
#include "gallery/checks/PageFailure.h"

#include <vector>

namespace platform {
class View;
}

namespace gallery {

class PagePicture;

// Runs every check on every view a person sees in the window: text cut or too
// small, a control covered, content leaving the window, text with too little
// contrast, money written another way; and on the page: a top bar without a
// title, a bubble over what must stay seen, a popup's contents against its
// panel, a tablet page in phone proportions. A label hidden under something
// drawn over it is not judged.
class PageChecker {
public:
    static std::vector<PageFailure> check(platform::View& window, const PagePicture& picture);
    // The failures no exception covers.
    static std::vector<PageFailure> unexcused(
        const std::vector<PageFailure>& failures, const std::vector<PageException>& exceptions, bool tablet);
};

} // namespace gallery
