#pragma once

#include "app/ShellTraits.h"

#include <typeinfo>

// What the application shell needs of a full screen: what it does around the
// screen, and the side menu that the top bar's menu button opens. Every full
// screen answers it through its base class.
class ShellScreen {
public:
    virtual ~ShellScreen() = default;

    // The traits of an ordinary screen unless the class declares others.
    virtual ShellTraits shellTraits() const { return {}; }

    virtual void showMenu() = 0;

protected:
    // Whether the screen is of class `Class` itself, not of a subclass.
    template <class Class>
    bool isExactly() const
    {
        return typeid(*this) == typeid(Class);
    }
};
