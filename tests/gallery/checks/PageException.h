#pragma once

#include "gallery/checks/PageFailure.h"

#include <string>

namespace gallery {

// A failure a page is allowed, with the reason: the rule, the view (matched
// against the start of the failure's view, e.g. `Label "Bình"` or just
// `Button`), and on which size (both unless told).
struct PageException {
    enum class On { Both, Phone, Tablet };

    std::string rule;
    std::string view;
    std::string reason;
    On on = On::Both;

    bool covers(const PageFailure& failure, bool tablet) const;
};

} // namespace gallery
