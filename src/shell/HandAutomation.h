#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace platform {
class NavigationController;
class View;
} // namespace platform

// The user's hand at the card table on top, for UI automation: each card's id,
// whether it is raised, and its view as the automation describes views, in
// display order:
//   {"table": "TienLenView", "cards": [{"id": 0, "selected": false, "view": {...}}, ...]}
// No "table" and no cards when no card table with a hand of the user is on top.
class HandAutomation {
public:
    using Describe = std::function<nlohmann::json(const platform::View&)>;

    static nlohmann::json cardsInHand(const platform::NavigationController& navigation, const Describe& describe);
};
