#pragma once

#include "app/ScreenKind.h"

#include <typeinfo>

// What the application shell needs of a full screen: its kind and the side menu
// that the top bar's menu button opens. Every full screen answers it through its
// base class.
class ShellScreen {
public:
    virtual ~ShellScreen() = default;

    virtual ScreenClass screenClass() const = 0;
    ScreenKind screenKind() const { return screenClass().kind; }
    // Whether the screen is of the class that declared its kind, not a subclass.
    bool isExactly(ScreenKind kind) const
    {
        const ScreenClass declared = screenClass();
        return declared.kind == kind && declared.type == typeid(*this);
    }

    virtual void showMenu() = 0;
};
