#pragma once

#include "gallery/checks/PageFailure.h"

#include <vector>

namespace platform {
class Label;
}

namespace gallery {

// Money written other than the one way: an amount grouped by thousands, a
// space and "Zel" ("1.250.000 Zel"), with the same grouping mark all over the
// page. Wrong are another spelling of the currency ("ZEL", "zel"), a dollar
// sign, an amount not grouped or not spaced from its currency. The forms a
// part of the service fixes on its own are listed once in kOwnForms.
class MoneyFormatCheck {
public:
    static std::vector<PageFailure> check(const std::vector<const platform::Label*>& labels);
};

} // namespace gallery
