#pragma once

#include "gallery/checks/PageFailure.h"

#include <optional>

namespace platform {
class Label;
}

namespace gallery {

// A label whose text does not fit it: wider than a one-line label, or more lines
// than a wrapping label shows, so that it is cut or ends in an ellipsis.
class TextCutCheck {
public:
    static std::optional<PageFailure> check(const platform::Label& label);
};

} // namespace gallery
