#pragma once

namespace platform {

class TabBar;
class TabBarItem;

class TabBarDelegate {
public:
    virtual ~TabBarDelegate() = default;
    // The user tapped `item` (also when it was already the selected one).
    virtual void tabBarDidSelectItem(TabBar&, TabBarItem&) {}
};

} // namespace platform
