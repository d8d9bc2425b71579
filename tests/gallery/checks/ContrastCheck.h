#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class Label;
}

namespace gallery {

class PagePicture;

// A label whose text does not stand out from what is drawn behind it: the
// contrast between the text's colour (with its alpha) and the median of the
// picture's pixels under the text's box is below 3:1.
class ContrastCheck {
public:
    static constexpr double kMinimumRatio = 3.0;
    static std::optional<PageFailure> check(const platform::Label& label, const PagePicture& picture);
};

} // namespace gallery
