#pragma once

// The profile's list of owned items as the profile screen drives it when the
// lobby reports a change: the opened item leaves the list, the worn avatar is
// redrawn.
class ProfileItemsPanel {
public:
    virtual ~ProfileItemsPanel() = default;

    virtual void deleteItem() = 0;
    virtual void updateAvatarImage() = 0;
};
