#pragma once

#include "platform/desktop/DamageTracker.h"
#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/FrameScheduler.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/KeyboardInput.h"
#include "platform/desktop/ViewDrawCache.h"
#include "platform/desktop/WheelScroller.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform {

class Control;
class Painter;
class SdlPresenter;
class SurfacePrefetcher;
class TextureCache;
class View;
class X11WindowUpdater;
class Window;

// The device's screen in a desktop window: draws the window's view tree through
// SDL2 when something changed, turns mouse and keyboard into touches and key
// presses, and runs the main run loop in between, sleeping while nothing
// happens.
class SdlDisplay {
public:
    SdlDisplay(Window& window, DisplayOptions options);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // False when no window could be opened (no display); the reason is logged.
    bool isOpen() const { return m_window != nullptr; }

    // Runs until the window is closed (or the screenshot is written). Returns
    // the program's exit status.
    int run();
    // Ends run() as closing the window does. Any thread, while the display is open.
    void quitFromAnyThread();

    // Pressed on Escape when no alert or popup is up: the screen's back button, if it has one.
    void setBackButton(std::function<Control*()> backButton) { m_keyboard.setBackButton(std::move(backButton)); }
    // Called on Escape when no alert is up, before the back button: closes the frontmost popup.
    void setPopupCloser(std::function<bool()> closePopup) { m_keyboard.setPopupCloser(std::move(closePopup)); }

    // Lays out and puts one whole frame in the window now, whether or not
    // anything changed: every pixel goes to the screen, and those of the
    // areas that look different from the last frame (all of them where the
    // window's pixels are not kept) are drawn again first.
    void drawFrame();
    // Lays out and draws every pixel of one frame again, as when everything changed.
    void redrawAll();
    // Lays out and draws one frame now, of only the areas that look different
    // from the last frame (everything after a change of size or an uncovering).
    void drawChanges();
    // The areas (window pixels) the last frame drew; none when nothing changed.
    const std::vector<DamageTracker::Area>& drawnAreas() const { return m_drawnAreas; }
    // How many batches of its draw list the last frame that drew drew (each area counts its own).
    std::size_t batchesDrawn() const;
    // Writes a PNG of the next frame to `path` (drawn soon, whether or not
    // anything changed), then calls `done` with whether it was written.
    void captureNextFrame(std::filesystem::path path, std::function<void(bool written)> done);
    // A rectangle of the screen (in points) in the window's own units, where
    // the mouse's positions are given.
    Rect toWindowUnits(const Rect& points) const;
    std::uint64_t framesDrawn() const { return m_scheduler.framesDrawn(); }
    // How many frames laid out and drew the whole view tree (the others drew
    // only the few views that changed).
    std::uint64_t treeWalks() const { return m_treeWalks; }
    // How many of the first frame's lines of text and pictures it took made
    // ahead, on another thread, while the window was opened.
    std::size_t madeAhead() const { return m_madeAhead; }
    // The window's size in the desktop's units (not pixels of a dense screen).
    Size windowSize() const;
    // Where the window is and how large, to open it there next time.
    std::optional<WindowPlacement> placement() const;

private:
    // Draws again only `views`, marked changed since the last frame, when that
    // is all that can look different; false, having changed nothing shown,
    // when the whole tree must be drawn.
    bool drawOnly(const std::vector<View*>& views);
    void presentDrawnAreas();
    bool takeScreenshot(const std::filesystem::path& path);
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    // Typing is on while a field that takes text has the focus.
    void followTextTarget();
    void drawComposition(Painter& painter);
    // Turns the desktop window with the screen it shows, keeping its scale.
    void followScreenSize();
    Point mouseToPoints(int x, int y) const;
    double now() const;

    Window& m_root;
    Size m_screen;
    DisplayOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    // Decodes the first frame's pictures while the window is made; gone after that frame.
    std::unique_ptr<SurfacePrefetcher> m_prefetcher;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<SdlPresenter> m_presenter;
    // Partial frames go to an X11 window through it, without a round trip.
    std::unique_ptr<X11WindowUpdater> m_x11;
    DrawList m_drawList;
    ViewDrawCache m_drawCache;
    DamageTracker m_damage;
    std::vector<DamageTracker::Area> m_drawnAreas;
    // Views drawn again alone since the last whole walk, with what they drew:
    // the frame shown is the last walk's recording with these put in.
    std::vector<std::pair<const View*, std::shared_ptr<const ViewDrawCache::Recording>>> m_redrawn;
    std::pair<int, int> m_drawnSize{0, 0};
    std::uint64_t m_treeWalks = 0;
    std::size_t m_madeAhead = 0;
    bool m_keepsPixels = false;
    // The next frame goes to the screen whole, however little of it was drawn.
    bool m_presentWhole = false;
    FrameScheduler m_scheduler;
    InputMapper m_input;
    KeyboardInput m_keyboard;
    WheelScroller m_wheel;
    View* m_textView = nullptr;
    // Shared with the run loop's wake-up handler, which another thread may
    // still be calling just after the display has gone.
    struct WakeUp {
        std::uint32_t eventType = 0;
        std::atomic<bool> pending{false};
    };
    std::shared_ptr<WakeUp> m_wakeUp = std::make_shared<WakeUp>();
    std::optional<double> m_motionDue;
    bool m_quit = false;
    bool m_screenshotDue = false;
    struct Capture {
        std::filesystem::path path;
        std::function<void(bool)> done;
    };
    std::vector<Capture> m_captures;
    int m_status = 0;
};

} // namespace platform
