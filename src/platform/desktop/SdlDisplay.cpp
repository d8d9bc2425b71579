#include "platform/desktop/SdlDisplay.h"

#include "platform/desktop/Painter.h"
#include "platform/desktop/PainterContext.h"
#include "platform/desktop/ScreenMapping.h"
#include "platform/desktop/SdlPresenter.h"
#include "platform/desktop/SurfacePrefetcher.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/TextureKey.h"
#include "platform/desktop/ViewRenderer.h"
#include "platform/desktop/X11WindowUpdater.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewMarks.h"
#include "platform/ui/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

namespace {

// Whether the machine offers a GPU to draw with (a DRM render node).
bool hasRenderNode()
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/dev/dri", error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with("renderD"))
            return true;
    }
    return false;
}

// Whether a window there would show on one of the displays, at least in part
// (a display unplugged since leaves it nowhere).
bool isOnSomeDisplay(const SDL_Rect& window)
{
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&window, &bounds))
            return true;
    }
    return false;
}

// The key that puts a second finger down with the first.
constexpr Uint16 secondFingerKeys = KMOD_CTRL;

using Recording = ViewDrawCache::Recording;
using Redrawn = std::vector<std::pair<const View*, std::shared_ptr<const Recording>>>;

// What a view's recording shows now: the one it was last drawn again alone, if so.
const Recording& shown(const Recording& recording, const Redrawn& redrawn)
{
    for (const auto& [view, again] : redrawn) {
        if (view == recording.view)
            return *again;
    }
    return recording;
}

std::size_t partsIn(const Recording& recording, const Redrawn& redrawn)
{
    std::size_t parts = 0;
    for (const DrawList::Call& call : recording.calls)
        parts += call.kind == DrawList::Call::Kind::BeginPart ? 1 : 0;
    for (const auto& subview : recording.subviews)
        parts += partsIn(shown(*subview.second, redrawn), redrawn);
    return parts;
}

// Whether `view` draws somewhere inside `recording`, as one of its subviews or deeper.
bool drawsWithin(const Recording& recording, const View* view)
{
    return std::any_of(recording.subviews.begin(), recording.subviews.end(),
        [view](const auto& subview) { return subview.second->view == view || drawsWithin(*subview.second, view); });
}

bool reaches(const std::vector<Vertex>& polygon, const DamageTracker::Area& area)
{
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& corner : polygon) {
        x0 = std::min(x0, corner.x);
        y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x);
        y1 = std::max(y1, corner.y);
    }
    // A pixel of slack, as the edges are rounded.
    return x0 <= float(area.x1) + 1 && float(area.x0) - 1 <= x1 && y0 <= float(area.y1) + 1 && float(area.y0) - 1 <= y1;
}

// The frame's calls again, the polygons only where they reach `area`.
void replayWithin(const Recording& recording, const Redrawn& redrawn, const DamageTracker::Area& area, DrawList& list)
{
    auto subview = recording.subviews.begin();
    for (std::size_t i = 0; i <= recording.calls.size(); ++i) {
        for (; subview != recording.subviews.end() && subview->first == i; ++subview)
            replayWithin(shown(*subview->second, redrawn), redrawn, area, list);
        if (i == recording.calls.size())
            break;
        const DrawList::Call& call = recording.calls[i];
        if (call.kind != DrawList::Call::Kind::Polygon || reaches(call.polygon, area))
            list.make(call);
    }
}

// What the first frame of a window shows that takes long to make: its picture
// files and its lines of text, each once, in the order it draws them.
struct FirstFrame {
    std::vector<std::string> pictures;
    std::vector<TextKey> texts;
};

// Foresees the first frame of `window` in a window of `width` x `height`
// pixels: it lays the window out and draws it, into a list of its own.
FirstFrame firstFrame(Window& window, int width, int height, double now)
{
    window.layoutIfNeeded();
    const ScreenMapping mapping(window.bounds().size, width, height);
    DrawList list;
    Painter painter(list, mapping.projection(), mapping.scale());
    painter.clipTo(window.bounds());
    ViewRenderer(painter, now).draw(window);
    FirstFrame first;
    std::unordered_set<std::string> seenFiles;
    std::unordered_set<TextKey> seenTexts;
    for (const auto& batch : list.batches()) {
        if (const auto* file = std::get_if<PictureFile>(&batch.texture); file && seenFiles.insert(file->path).second)
            first.pictures.push_back(file->path);
        else if (const auto* text = std::get_if<TextKey>(&batch.texture); text && seenTexts.insert(*text).second)
            first.texts.push_back(*text);
    }
    return first;
}

} // namespace

SdlDisplay::SdlDisplay(Window& window, DisplayOptions options)
    : m_root(window), m_screen(window.bounds().size), m_options(std::move(options)), m_input(window.bounds().size), m_keyboard(window), m_wheel(window)
{
    const Size screen = window.bounds().size;
    int width = static_cast<int>(std::lround(screen.width * m_options.initialScale));
    int height = static_cast<int>(std::lround(screen.height * m_options.initialScale));
    if (const auto& placement = m_options.placement) {
        width = placement->width;
        height = placement->height;
        if (screen.height > screen.width)
            std::swap(width, height);
    }
    const FirstFrame first = firstFrame(window, width, height, now());

    // SIGINT and SIGTERM reach the loop through quitFromAnyThread().
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::format("Display: no window can be opened (%s)", SDL_GetError());
        return;
    }
    if (TTF_Init() != 0)
        Log::format("Display: text cannot be drawn (%s)", TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The first frame's text and pictures are made on a thread of their own
    // while the window is opened. Not before SDL's video start: once a second
    // thread has run, every read of a file by character takes a lock, and the
    // video start reads the keyboard's compose table so, half a megabyte of it.
    m_prefetcher = std::make_unique<SurfacePrefetcher>(first.texts, first.pictures);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a GPU the accelerated renderers end in OpenGL's own software
    // rasteriser, which takes most of a second to load and start and draws these
    // screens no faster than SDL's software renderer. SDL would also put the
    // window's surface behind OpenGL; the surface is kept in plain memory. A
    // renderer named in SDL_RENDER_DRIVER is left to SDL.
    const bool softwareOnly = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !hasRenderNode();
    if (softwareOnly)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (const auto& placement = m_options.placement) {
        if (isOnSomeDisplay({placement->x, placement->y, width, height})) {
            x = placement->x;
            y = placement->y;
        }
    }
    m_window = SDL_CreateWindow(m_options.title.c_str(), x, y, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Log::format("Display: no window can be opened (%s)", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(m_window, static_cast<int>(screen.width / 4), static_cast<int>(screen.height / 4));
    if (!softwareOnly)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m_renderer)
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Log::format("Display: nothing can be drawn in the window (%s)", SDL_GetError());
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0)
        Log::format("Display: drawing with the %s renderer", info.name);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode) == 0 && mode.refresh_rate > 0)
        m_scheduler.setFrameInterval(1.0 / mode.refresh_rate);
    m_textures = std::make_unique<TextureCache>(m_renderer);
    m_textures->setPrefetcher(m_prefetcher.get());
    m_presenter = std::make_unique<SdlPresenter>(m_renderer, *m_textures);
    // Only the software renderer keeps the last frame's pixels where the next
    // frame draws (the window's own surface); other renderers draw every frame whole.
    m_keepsPixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (m_keepsPixels)
        m_x11 = X11WindowUpdater::forWindow(m_window);
    m_wakeUp->eventType = SDL_RegisterEvents(1);
    SDL_StopTextInput();
}

SdlDisplay::~SdlDisplay()
{
    RunLoop::main().setWakeUpHandler({});
    if (m_textures)
        m_textures->setPrefetcher(nullptr);
    m_prefetcher.reset();
    m_x11.reset();
    m_presenter.reset();
    m_textures.reset();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    IMG_Quit();
    if (TTF_WasInit())
        TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlDisplay::quitFromAnyThread()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

double SdlDisplay::now() const { return RunLoop::main().clock().now(); }

int SdlDisplay::run()
{
    if (!isOpen())
        return 1;
    RunLoop& loop = RunLoop::main();
    // Work posted from other threads, or timers added, wake the event wait. One
    // wake-up event at a time is enough: the loop runs everything due when it wakes.
    loop.setWakeUpHandler([wakeUp = m_wakeUp] {
        if (wakeUp->pending.exchange(true))
            return;
        SDL_Event wake{};
        wake.type = wakeUp->eventType;
        SDL_PushEvent(&wake);
    });
    if (m_options.screenshotPath) {
        if (m_options.screenshotDelay > 0)
            loop.schedule(m_options.screenshotDelay, [this] { m_screenshotDue = true; m_scheduler.invalidate(); }, this);
        else
            m_screenshotDue = true;
    }

    while (!m_quit) {
        loop.runUntilIdle();
        followTextTarget();
        if (m_scheduler.shouldDraw(now(), View::displayGeneration(), m_motionDue)) {
            drawChanges();
            if (m_screenshotDue && m_options.screenshotPath) {
                m_status = takeScreenshot(*m_options.screenshotPath) ? 0 : 1;
                break;
            }
            if (auto afterFirstFrame = std::exchange(m_options.afterFirstFrame, nullptr))
                afterFirstFrame();
        }
        const auto sleep = m_scheduler.sleepTime(now(), View::displayGeneration(), m_motionDue, loop.secondsUntilNextTimer());
        SDL_Event event;
        int got = 0;
        if (!sleep)
            got = SDL_WaitEvent(&event);
        else
            got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::min(*sleep, 3600.0) * 1000)));
        while (got) {
            handle(event);
            got = SDL_PollEvent(&event);
        }
    }
    loop.cancelAll(this);
    loop.setWakeUpHandler({});
    return m_status;
}

Size SdlDisplay::windowSize() const
{
    int width = 0, height = 0;
    if (m_window)
        SDL_GetWindowSize(m_window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

std::optional<WindowPlacement> SdlDisplay::placement() const
{
    if (!m_window)
        return std::nullopt;
    WindowPlacement placement;
    SDL_GetWindowPosition(m_window, &placement.x, &placement.y);
    SDL_GetWindowSize(m_window, &placement.width, &placement.height);
    if (m_screen.height > m_screen.width)
        std::swap(placement.width, placement.height);
    return placement;
}

void SdlDisplay::followScreenSize()
{
    const Size screen = m_root.bounds().size;
    if (screen == m_screen || screen.width <= 0 || screen.height <= 0)
        return;
    const Size now = windowSize();
    const double scale = std::min(now.width / m_screen.width, now.height / m_screen.height);
    m_screen = screen;
    m_input.setScreen(screen);
    SDL_SetWindowMinimumSize(m_window, static_cast<int>(screen.width / 4), static_cast<int>(screen.height / 4));
    SDL_SetWindowSize(m_window, static_cast<int>(std::lround(screen.width * scale)),
        static_cast<int>(std::lround(screen.height * scale)));
}

void SdlDisplay::drawFrame()
{
    m_presentWhole = true;
    drawChanges();
}

void SdlDisplay::redrawAll()
{
    m_damage.damageAll();
    drawFrame();
}

void SdlDisplay::drawChanges()
{
    if (const auto marked = ViewMarks::take(); marked && drawOnly(*marked))
        return;
    m_redrawn.clear();
    ++m_treeWalks;
    m_root.layoutIfNeeded();
    followScreenSize();
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, &pixelWidth, &pixelHeight);
    const ScreenMapping mapping(m_root.bounds().size, pixelWidth, pixelHeight);

    m_drawList.clear();
    Painter painter(m_drawList, mapping.projection(), mapping.scale());
    painter.clipTo(m_root.bounds());
    ViewRenderer renderer(painter, now(), &m_drawCache);
    renderer.draw(m_root);
    m_drawCache.endFrame();
    m_motionDue = renderer.motionDue();
    drawComposition(painter);

    m_damage.setWindowSize(pixelWidth, pixelHeight);
    if (!m_keepsPixels)
        m_damage.damageAll();
    m_drawnAreas = m_damage.update(m_drawList.parts());
    const bool whole = std::exchange(m_presentWhole, false)
        || (m_drawnAreas.size() == 1 && m_drawnAreas.front() == DamageTracker::Area{0, 0, pixelWidth, pixelHeight});
    // What the frame only added on top (a popup coming up) is drawn over the
    // window's pixels, which hold what lies under it.
    std::size_t drawnAlready = 0;
    if (const auto added = m_damage.firstPartAddedOnTop())
        drawnAlready = m_drawList.firstBatchOfPartsFrom(*added).value_or(0);
    if (!m_drawnAreas.empty())
        m_presenter->draw(m_drawList, m_drawnAreas, drawnAlready);
    // The frame is read back before it is presented, while the picture is whole.
    for (auto& capture : std::exchange(m_captures, {})) {
        const bool written = takeScreenshot(capture.path);
        RunLoop::main().post([done = std::move(capture.done), written] { done(written); });
    }
    if (!(m_screenshotDue && m_options.screenshotPath) && (whole || !m_drawnAreas.empty())) {
        if (whole) {
            SDL_RenderPresent(m_renderer);
        } else {
            presentDrawnAreas();
        }
    }
    m_textures->endFrame();
    if (m_prefetcher) {
        // Whatever the first frame did not take from it is not needed.
        m_textures->setPrefetcher(nullptr);
        m_madeAhead = m_prefetcher->taken();
        m_prefetcher.reset();
    }
    m_scheduler.didDraw(now(), View::displayGeneration());
    m_drawnSize = {pixelWidth, pixelHeight};
}

// A frame where a few views changed in place (a button's picture, a label's
// text), with nothing moving and the window as it was: those views are laid
// out and drawn again alone, from where the last frame's drawing stood before
// them, and only the pixels they reach are put on the screen, with what lies
// under and over them there. The rest of the tree is neither laid out nor
// walked.
bool SdlDisplay::drawOnly(const std::vector<View*>& marked)
{
    if (!m_keepsPixels || m_damage.needsAll() || m_motionDue || m_screenshotDue || !m_keyboard.composition().empty()
        || m_root.bounds().size != m_screen)
        return false;
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, &pixelWidth, &pixelHeight);
    const auto frame = m_drawCache.recordingOf(m_root);
    if (!frame || std::pair(pixelWidth, pixelHeight) != m_drawnSize)
        return false;
    // Views outside the window show nothing; a view inside another marked one is drawn with it.
    std::vector<View*> views;
    for (View* view : marked) {
        if (view == &m_root)
            return false;
        if (view->window() != &m_root)
            continue;
        const bool inside = std::any_of(marked.begin(), marked.end(),
            [&](View* other) { return other != view && other->window() == &m_root && view->isDescendantOf(*other); });
        if (!inside)
            views.push_back(view);
    }
    for (View* view : views) {
        if (!m_drawCache.placementOf(*view))
            return false;
    }
    for (View* view : views)
        view->layoutIfNeeded();
    if (const auto more = ViewMarks::take(); !more
        || std::any_of(more->begin(), more->end(), [&](View* laidOut) {
               return laidOut->window() == &m_root
                   && std::none_of(views.begin(), views.end(), [&](View* view) { return laidOut->isDescendantOf(*view); });
           }))
        return false;

    const ScreenMapping mapping(m_root.bounds().size, pixelWidth, pixelHeight);
    std::vector<DamageTracker::Area> changed;
    struct Run {
        View* view;
        std::size_t shownParts;
        std::vector<DrawList::Part> parts;
    };
    std::vector<Run> runs;
    Redrawn redrawn = m_redrawn;
    for (View* view : views) {
        const auto before = m_drawCache.recordingOf(*view);
        DrawList alone;
        Painter painter(alone, mapping.projection(), mapping.scale());
        painter.place(*m_drawCache.placementOf(*view));
        ViewRenderer renderer(painter, now(), &m_drawCache);
        renderer.draw(*view);
        auto after = view->isHidden() ? std::make_shared<Recording>(Recording{view, {}, {}}) : m_drawCache.recordingOf(*view);
        if (renderer.motionDue() || !after || after == before || !before)
            return false;
        const std::size_t count = partsIn(shown(*before, redrawn), redrawn);
        // A view that showed nothing (hidden until now) has no place among the
        // parts shown to put its drawing in: the whole tree is walked instead,
        // and what changed is found from its parts, as nothing shown has changed yet.
        if (count == 0)
            return false;
        // The view's new drawing holds its subviews' as they are now: what one of
        // them drew alone before is stale, and would be drawn again where it stood.
        std::erase_if(redrawn, [&](const auto& entry) { return entry.first == view || drawsWithin(*after, entry.first); });
        redrawn.emplace_back(view, after);
        runs.push_back({view, count, alone.parts()});
    }
    // Only now, with every view drawn, is what the window shows changed.
    for (const Run& run : runs) {
        auto areas = m_damage.replaceRun(reinterpret_cast<std::uintptr_t>(run.view), run.shownParts, run.parts);
        if (!areas) {
            m_damage.damageAll();
            return false;
        }
        changed.insert(changed.end(), areas->begin(), areas->end());
    }
    m_redrawn = std::move(redrawn);
    m_drawnAreas = DamageTracker::merged(changed, {0, 0, pixelWidth, pixelHeight});
    std::erase_if(m_drawnAreas, [](const DamageTracker::Area& area) { return area.isEmpty(); });
    if (!m_drawnAreas.empty()) {
        DamageTracker::Area reach = m_drawnAreas.front();
        for (const auto& area : m_drawnAreas)
            reach = reach.united(area);
        m_drawList.clear();
        replayWithin(*frame, m_redrawn, reach, m_drawList);
        m_presenter->draw(m_drawList, m_drawnAreas);
    }
    // The window keeps the pixels of earlier frames: what is read back is whole.
    for (auto& capture : std::exchange(m_captures, {})) {
        const bool written = takeScreenshot(capture.path);
        RunLoop::main().post([done = std::move(capture.done), written] { done(written); });
    }
    if (!m_drawnAreas.empty())
        presentDrawnAreas();
    m_textures->endFrame();
    m_scheduler.didDraw(now(), View::displayGeneration());
    return true;
}

// Only what changed goes to the screen: straight to X11 where it can, else
// through SDL's window surface, else the whole frame.
void SdlDisplay::presentDrawnAreas()
{
    SDL_RenderFlush(m_renderer);
    std::vector<SDL_Rect> rects;
    for (const DamageTracker::Area& area : m_drawnAreas)
        rects.push_back({area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0});
    if (!(m_x11 && m_x11->update(rects))
        && SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(m_renderer);
}

std::size_t SdlDisplay::batchesDrawn() const { return m_presenter ? m_presenter->batchesDrawn() : 0; }

void SdlDisplay::captureNextFrame(std::filesystem::path path, std::function<void(bool written)> done)
{
    m_captures.push_back({std::move(path), std::move(done)});
    m_scheduler.invalidate();
}

Rect SdlDisplay::toWindowUnits(const Rect& points) const
{
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(m_renderer, &pixelWidth, &pixelHeight);
    const ScreenMapping mapping(m_root.bounds().size, pixelWidth, pixelHeight);
    const double toWindow = pixelWidth > 0 ? double(windowWidth) / pixelWidth : 1;
    const Point topLeft = mapping.toPixels(points.origin);
    return {topLeft.x * toWindow, topLeft.y * toWindow, points.size.width * mapping.scale() * toWindow,
        points.size.height * mapping.scale() * toWindow};
}

bool SdlDisplay::takeScreenshot(const std::filesystem::path& target)
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    const std::string path = target.string();
    // A ".bmp" name is written uncompressed: timing the first frame then does not
    // time the compression of its picture.
    const bool bitmap = path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".bmp") == 0;
    bool saved = shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0
        && (bitmap ? SDL_SaveBMP(shot, path.c_str()) : IMG_SavePNG(shot, path.c_str())) == 0;
    if (saved)
        Log::format("Screenshot written to %s", path.c_str());
    else
        Log::format("Screenshot could not be written to %s (%s)", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return saved;
}

Point SdlDisplay::mouseToPoints(int x, int y) const
{
    // Mouse positions come in window units, which differ from pixels on a
    // high-density screen.
    int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(m_renderer, &pixelWidth, &pixelHeight);
    const double sx = windowWidth > 0 ? double(pixelWidth) / windowWidth : 1;
    const double sy = windowHeight > 0 ? double(pixelHeight) / windowHeight : 1;
    return ScreenMapping(m_root.bounds().size, pixelWidth, pixelHeight).toPoints(x * sx, y * sy);
}

void SdlDisplay::handle(const SDL_Event& event)
{
    if (event.type == m_wakeUp->eventType) {
        m_wakeUp->pending = false;
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        m_quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            m_root.handleTouches(m_input.cancel());
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // The window's pixels were lost or no longer fit it.
            m_damage.damageAll();
            m_scheduler.invalidate();
            break;
        default:
            // The mouse coming or going, the focus, a move: the pixels stay as they are.
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            m_root.handleTouches(m_input.buttonDown(
                mouseToPoints(event.button.x, event.button.y), (SDL_GetModState() & secondFingerKeys) != 0));
        break;
    case SDL_MOUSEMOTION:
        if (m_input.isDown())
            m_root.handleTouches(m_input.moved(mouseToPoints(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            m_root.handleTouches(m_input.buttonUp(mouseToPoints(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEWHEEL: {
        const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        m_wheel.scroll(mouseToPoints(x, y), {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        break;
    }
    case SDL_KEYDOWN:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        m_keyboard.typed(event.text.text);
        m_scheduler.invalidate();
        break;
    case SDL_TEXTEDITING:
        m_keyboard.composing(event.edit.text);
        m_scheduler.invalidate();
        break;
    default:
        break;
    }
}

void SdlDisplay::handleKey(const SDL_Event& event)
{
    switch (event.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        m_keyboard.pressed(KeyboardInput::Key::Return);
        break;
    case SDLK_BACKSPACE:
        m_keyboard.pressed(KeyboardInput::Key::Backspace);
        break;
    case SDLK_ESCAPE:
        if (!event.key.repeat)
            m_keyboard.pressed(KeyboardInput::Key::Escape);
        break;
    case SDLK_TAB:
        m_keyboard.pressed((event.key.keysym.mod & KMOD_SHIFT) != 0 ? KeyboardInput::Key::BackTab : KeyboardInput::Key::Tab);
        break;
    case SDLK_q:
        // Ctrl+Q ends the program as closing the window or SIGTERM does.
        if ((event.key.keysym.mod & KMOD_CTRL) != 0 && !event.key.repeat)
            m_quit = true;
        break;
    default:
        break;
    }
}

void SdlDisplay::followTextTarget()
{
    View* target = m_keyboard.textTargetView();
    if (target == m_textView)
        return;
    m_textView = target;
    m_keyboard.composing({});
    m_scheduler.invalidate();
    if (!target) {
        SDL_StopTextInput();
        return;
    }
    // The input method's own window opens by the field.
    int pixelWidth = 0, pixelHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const ScreenMapping mapping(m_root.bounds().size, pixelWidth, pixelHeight);
    const Rect field = target->convertRectTo(target->bounds(), nullptr);
    const Point topLeft = mapping.toPixels(field.origin);
    const double toWindow = pixelWidth > 0 ? double(windowWidth) / pixelWidth : 1;
    SDL_Rect area{static_cast<int>(topLeft.x * toWindow), static_cast<int>(topLeft.y * toWindow),
        static_cast<int>(field.size.width * mapping.scale() * toWindow), static_cast<int>(field.size.height * mapping.scale() * toWindow)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlDisplay::drawComposition(Painter& painter)
{
    const std::string& text = m_keyboard.composition();
    if (text.empty() || !m_textView)
        return;
    const Font font = Font::systemFont(16);
    const Rect field = m_textView->convertRectTo(m_textView->bounds(), nullptr);
    const double width = font.widthOf(text) + 8, height = font.lineHeight() + 4;
    const Size screen = m_root.bounds().size;
    // Under the field, or over it when there is no room below.
    double y = field.maxY() + 2;
    if (y + height > screen.height)
        y = field.minY() - height - 2;
    const Rect box{std::clamp(field.minX(), 0.0, std::max(0.0, screen.width - width)), y, width, height};
    painter.fillRect(box, Color::white(1, 0.95), 3);
    painter.strokeRect(box, 1, Color::rgb(60, 90, 160), 3);
    PainterContext(painter).drawText(text, {box.minX() + 4, box.minY() + 2}, font, Color::black());
    // The composed text is underlined, as input methods show it.
    painter.fillRect({box.minX() + 4, box.maxY() - 3, width - 8, 1}, Color::black());
}

} // namespace platform
