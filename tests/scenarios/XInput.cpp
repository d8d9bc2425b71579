/*
 * Drives another program's window by faking pointer and key events at the X server, and reads its
 * pixels back. findWindowOf has to succeed first: it stores the window that later points are
 * relative to and gives it the keyboard focus, since faked keys go to whichever window has the
 * focus. Taps and drags are built from moveTo and button, each of which waits for the server, so
 * events arrive in order and the pauses between them are real.
 */
#include "XInput.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Looks through the window tree below `window` for a window of `pid`.
Window windowOfProcess(Display* display, Window window, Atom pidAtom, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data) {
        // Xlib hands back 32-bit properties as an array of long, even where long has 64 bits,
        // hence the read through unsigned long.
        const bool ours = count == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        XFree(data);
        if (ours) {
            // A window that matches but is not viewable does not end the search; its children are
            // still looked through.
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
                return window;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount)) {
        // Depth first, stopping at the first match, so the window nearest the root on a branch
        // wins over those inside it.
        for (unsigned int i = 0; i < childCount && !found; ++i)
            found = windowOfProcess(display, children[i], pidAtom, pid);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

XInput::XInput()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        throw std::runtime_error("no X display (DISPLAY is not set or cannot be opened)");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        throw std::runtime_error("the X server has no XTest extension");
    }
}

XInput::~XInput() { XCloseDisplay(m_display); }

bool XInput::findWindowOf(pid_t pid)
{
    // True asks for the atom only if it already exists. None means that no program has used the
    // name on this server yet, so no window can carry the property.
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return false;
    m_window = windowOfProcess(m_display, DefaultRootWindow(m_display), pidAtom, pid);
    if (m_window)
        XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
    sync();
    return m_window != 0;
}

// Sends the buffered requests and waits until the server has processed them; False keeps any
// queued events.
void XInput::sync() { XSync(m_display, False); }

void XInput::moveTo(double x, double y)
{
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTest moves the pointer in screen coordinates, so the window's point is translated on each
    // move, which also allows for a window that has moved meanwhile.
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), static_cast<int>(std::lround(x)),
        static_cast<int>(std::lround(y)), &rootX, &rootY, &child);
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootX, rootY, CurrentTime);
    sync();
}

void XInput::button(bool down)
{
    XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
    sync();
}

void XInput::tap(double x, double y)
{
    moveTo(x, y);
    button(true);
    // A finger rests a moment on the glass; the client sees down and up apart.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    button(false);
}

void XInput::drag(double fromX, double fromY, double toX, double toY, int steps)
{
    moveTo(fromX, fromY);
    button(true);
    // Evenly spaced moves with the button held: from 0 to 100 in 10 steps the pointer stops at 10,
    // 20 and so on, and the last step lands exactly on the end point. With no steps the button
    // comes up where it went down.
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    button(false);
}

bool XInput::type(const std::string& text)
{
    // The whole text is checked before the first key goes down, so an unsupported character in the
    // middle leaves no half-typed text.
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    for (const char c : text) {
        // For printable ASCII the X key symbol has the same value as the character code.
        const KeySym symbol = static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (!code)
            return false;
        // Compares with what the key gives unshifted: the key for 'A' gives 'a', so Shift is held
        // around it.
        const bool shifted = XkbKeycodeToKeysym(m_display, code, 0, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
        sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool XInput::key(const std::string& name)
{
    static const std::map<std::string, KeySym, std::less<>> modifierKeys{
        {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}, {"alt", XK_Alt_L}};
    std::vector<KeyCode> modifiers;
    std::string_view rest = name;
    // Takes one modifier off the front per round: "ctrl+shift+q" yields ctrl, then shift, and
    // leaves "q". A plus at the very end is not treated as a separator.
    for (auto plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
        const auto modifier = modifierKeys.find(rest.substr(0, plus));
        if (modifier == modifierKeys.end())
            return false;
        modifiers.push_back(XKeysymToKeycode(m_display, modifier->second));
        rest.remove_prefix(plus + 1);
    }
    const KeySym symbol = XStringToKeysym(std::string(rest).c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(m_display, symbol);
    // Key code 0 means the keyboard has no such key. Checking all codes before pressing any means
    // a refusal leaves no modifier held down.
    if (!code || std::find(modifiers.begin(), modifiers.end(), KeyCode{0}) != modifiers.end())
        return false;
    for (const KeyCode modifier : modifiers)
        XTestFakeKeyEvent(m_display, modifier, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    // Releases in reverse order, the last one pressed first.
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    sync();
    return true;
}

std::vector<std::pair<int, int>> XInput::pixelsOfColour(int red, int green, int blue, int tolerance)
{
    std::vector<std::pair<int, int>> found;
    XWindowAttributes attributes;
    if (!m_window || !XGetWindowAttributes(m_display, m_window, &attributes))
        return found;
    XImage* image = XGetImage(m_display, m_window, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return found;
    // A channel of the pixel, by its mask, as 0..255.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask)
            return 0;
        // Moves the mask down to bit 0 and scales its range to 255. With mask f800 the shift is 11
        // and top is 31, so a channel value of 16 becomes 16 * 255 / 31 = 131. A zero mask must be
        // caught before this, as the loop would find no set bit.
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const unsigned long top = mask >> shift;
        return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
    };
    // Points are collected row by row from the top, left to right within a row.
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (std::abs(channel(pixel, image->red_mask) - red) <= tolerance
                && std::abs(channel(pixel, image->green_mask) - green) <= tolerance
                && std::abs(channel(pixel, image->blue_mask) - blue) <= tolerance)
                found.emplace_back(x, y);
        }
    }
    XDestroyImage(image);
    return found;
}
