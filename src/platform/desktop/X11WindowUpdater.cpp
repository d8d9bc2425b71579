/*
 * Copies changed rectangles of SDL's window surface to an X11 window through Xlib functions looked
 * up at run time. Creation gives null if any step fails; after that, each update wraps the current
 * surface in a temporary XImage, checks that its pixel layout fits the window, and queues one put
 * request per rectangle that is not empty after clipping. The display connection and window stay
 * SDL's; the graphics context belongs to this class, which frees it on destruction.
 */
#include "platform/desktop/X11WindowUpdater.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

struct X11WindowUpdater::Xlib {
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XCreateGC) CreateGC = nullptr;
    decltype(&XFreeGC) FreeGC = nullptr;
    decltype(&XCreateImage) CreateImage = nullptr;
    decltype(&XPutImage) PutImage = nullptr;
    decltype(&XFlush) Flush = nullptr;
    Display* display = nullptr;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
};

namespace {

template <typename Function>
bool bind(void* library, Function& function, const char* name)
{
    // dlsym returns an untyped pointer; Function is deduced from Xlib's own declaration, so the
    // signature matches the header.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

} // namespace

std::unique_ptr<X11WindowUpdater> X11WindowUpdater::forWindow(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    // SDL's driver opened it; this only finds it.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    auto xlib = std::make_unique<Xlib>();
    const bool bound = bind(library, xlib->GetWindowAttributes, "XGetWindowAttributes")
        && bind(library, xlib->CreateGC, "XCreateGC") && bind(library, xlib->FreeGC, "XFreeGC")
        && bind(library, xlib->CreateImage, "XCreateImage") && bind(library, xlib->PutImage, "XPutImage")
        && bind(library, xlib->Flush, "XFlush");
    // Gives back only the reference dlopen just took; the library was loaded before, so the
    // pointers stay valid.
    dlclose(library);
    XWindowAttributes attributes{};
    if (!bound || !xlib->GetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return nullptr;
    xlib->display = info.info.x11.display;
    xlib->window = info.info.x11.window;
    xlib->visual = attributes.visual;
    xlib->depth = attributes.depth;
    xlib->gc = xlib->CreateGC(xlib->display, xlib->window, 0, nullptr);
    if (!xlib->gc)
        return nullptr;
    std::unique_ptr<X11WindowUpdater> updater(new X11WindowUpdater);
    updater->m_window = window;
    updater->m_xlib = std::move(xlib);
    return updater;
}

X11WindowUpdater::~X11WindowUpdater()
{
    if (m_xlib && m_xlib->gc)
        m_xlib->FreeGC(m_xlib->display, m_xlib->gc);
}

bool X11WindowUpdater::update(const std::vector<SDL_Rect>& rects)
{
    // Asked for on each call, since SDL replaces the surface when the window is resized.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || surface->format->BytesPerPixel != 4)
        return false;
    Xlib& x = *m_xlib;
    XImage* image = x.CreateImage(x.display, x.visual, static_cast<unsigned>(x.depth), ZPixmap, 0,
        static_cast<char*>(surface->pixels), static_cast<unsigned>(surface->w), static_cast<unsigned>(surface->h), 32,
        surface->pitch);
    if (!image)
        return false;
    // A mismatch would show wrong colours, as nothing here converts pixels.
    const bool matches = image->bits_per_pixel == 32 && image->red_mask == surface->format->Rmask
        && image->green_mask == surface->format->Gmask && image->blue_mask == surface->format->Bmask;
    if (matches) {
        for (const SDL_Rect& rect : rects) {
            // Clips to the surface: x -5 with width 20 becomes x 0 and width 15. Rectangles wholly
            // outside are skipped.
            const SDL_Rect cut = {std::max(rect.x, 0), std::max(rect.y, 0), 0, 0};
            const int right = std::min(rect.x + rect.w, surface->w), bottom = std::min(rect.y + rect.h, surface->h);
            if (right > cut.x && bottom > cut.y)
                x.PutImage(x.display, x.window, x.gc, image, cut.x, cut.y, cut.x, cut.y, static_cast<unsigned>(right - cut.x),
                    static_cast<unsigned>(bottom - cut.y));
        }
        // Sends the queued requests without waiting for a reply.
        x.Flush(x.display);
    }
    // The pixels are the surface's, not the picture's to free.
    image->data = nullptr;
    // Frees the picture's own structure through a function pointer it carries, so this macro needs
    // no bound symbol.
    XDestroyImage(image);
    return matches;
}

} // namespace platform
