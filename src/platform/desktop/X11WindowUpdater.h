#pragma once

#include <memory>
#include <vector>

struct SDL_Rect;
struct SDL_Window;

namespace platform {

// Puts areas of an X11 window's surface (where SDL's software renderer draws)
// on the screen without waiting for the X server: SDL's own update of the
// window's surface ends in a round trip to the server every time, which a
// frame that changes a button's few pixels does not need. The pixels are
// copied into the request as it is made, so the surface may be drawn on again
// at once. Xlib comes from SDL's X11 video driver, already loaded.
class X11WindowUpdater {
public:
    // Nothing unless `window` is an X11 window whose surface matches its visual.
    static std::unique_ptr<X11WindowUpdater> forWindow(SDL_Window* window);
    ~X11WindowUpdater();
    X11WindowUpdater(const X11WindowUpdater&) = delete;
    X11WindowUpdater& operator=(const X11WindowUpdater&) = delete;

    // False when it could not (the caller then updates through SDL).
    bool update(const std::vector<SDL_Rect>& rects);

private:
    struct Xlib;
    X11WindowUpdater() = default;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Xlib> m_xlib;
};

} // namespace platform
