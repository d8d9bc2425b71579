#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct _XDisplay;

// Real input to a program's X window through the XTest extension: the pointer
// moves, buttons and keys go down and up as a person's would, and the X server
// delivers them to the window like any others.
class XInput {
public:
    // Opens the display named in $DISPLAY; throws std::runtime_error without it or XTest.
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // Finds the top-level window of process `pid` (its _NET_WM_PID); false when none is mapped yet.
    bool findWindowOf(pid_t pid);

    // Points are in the window's own pixels.
    void tap(double x, double y);
    void drag(double fromX, double fromY, double toX, double toY, int steps = 10);
    // Types printable ASCII text; false (and nothing typed) for any other character.
    bool type(const std::string& text);
    // A key by its X name (Return, Escape, BackSpace, Tab), after any of the
    // modifiers "ctrl+", "shift+" and "alt+" held down with it: "ctrl+q".
    bool key(const std::string& name);
    // The points of the window's pixels whose colour lies within `tolerance`
    // of (red, green, blue) in each channel, as the X server shows them.
    std::vector<std::pair<int, int>> pixelsOfColour(int red, int green, int blue, int tolerance);

private:
    void moveTo(double x, double y);
    void button(bool down);
    void sync();

    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
};
