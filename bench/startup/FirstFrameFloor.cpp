// The least a program can do to show its first frame: open an SDL window of
// the phone's or the tablet's size the way the client opens its own (the same
// hints, SDL's software renderer without a GPU), fill it with one colour,
// present it, then read it back and write it as a BMP, as the client's
// `--screenshot FILE.bmp` does. Timed from exec to the file by
// tools/startup_time.py beside the client.
//
//   first_frame_floor [--phone | --tablet] --screenshot FILE.bmp
#include <SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    int width = 480, height = 320;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tablet") == 0) {
            width = 1024;
            height = 768;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            path = argv[++i];
        }
    }
    if (!path) {
        std::fputs("usage: first_frame_floor [--phone | --tablet] --screenshot FILE.bmp\n", stderr);
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "first_frame_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "first_frame_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 20, 90, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = shot && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0
        && SDL_SaveBMP(shot, path) == 0;
    SDL_FreeSurface(shot);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return saved ? 0 : 1;
}
