#pragma once

#include "platform/desktop/TextureKey.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace platform {

// Makes the surfaces of a frame on a thread of its own, ahead of the frame:
// the first frame's lines of text and pictures are made while the window is
// being opened. The frame takes each when it gets to it.
//
// The lines of text come first, in their order. Text is drawn by one thread
// at a time, as every font shares one font library: the thread draws text
// until finishTexts() has returned true, and the frame only after. A picture
// the thread has not begun by the time the frame needs it is left to the
// frame, and the thread skips it.
class SurfacePrefetcher {
public:
    // A decoded picture, and whether every pixel of it is fully opaque.
    struct Picture {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    // Both run on the thread. By default SDL_image reads the file, and the
    // text is drawn as TextureCache draws it, with fonts of the thread's own.
    using Decode = std::function<Picture(const std::string& path)>;
    using Render = std::function<SDL_Surface*(const TextKey& text)>;

    // Starts at once (something given twice is made once).
    SurfacePrefetcher(std::vector<TextKey> texts, std::vector<std::string> pictures, Decode decode = {}, Render render = {});
    // Waits for what the thread is making, if anything, and frees what was not taken.
    ~SurfacePrefetcher();
    SurfacePrefetcher(const SurfacePrefetcher&) = delete;
    SurfacePrefetcher& operator=(const SurfacePrefetcher&) = delete;

    // The line `text` drawn on the thread, for the caller to own. Waits for
    // the thread to get to it and draw it, at most `patience` (after which the
    // thread draws no more). Nothing when it was not given or was taken
    // already, or could not be drawn in time.
    SDL_Surface* takeText(const TextKey& text, std::chrono::milliseconds patience = std::chrono::seconds(2));
    // Stops the thread drawing text and waits until it has stopped, at most
    // `patience`: true when it has, and the caller may draw text.
    bool finishTexts(std::chrono::milliseconds patience = std::chrono::seconds(2));

    // The picture at `path`, decoded on the thread, for the caller to own.
    // Waits while the thread is decoding it, at most `patience`. No surface
    // (the caller decodes it itself) when the path was not given or was taken
    // already, when the thread had not begun it, or when decoding it failed
    // or took longer.
    Picture take(const std::string& path, std::chrono::milliseconds patience = std::chrono::seconds(2));

    // How many surfaces made on the thread were taken.
    std::size_t taken() const;

private:
    enum class State { Waiting, Making, Made, Gone };
    struct Item {
        State state = State::Waiting;
        Picture picture;
    };

    void work();
    void drawTexts();
    void decodePictures();
    // Hands the item over, marks it gone; m_mutex held.
    Picture handOver(Item& item);

    std::vector<TextKey> m_textOrder;
    std::vector<std::string> m_pictureOrder;
    Decode m_decode;
    Render m_render;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::unordered_map<TextKey, Item> m_texts;
    std::unordered_map<std::string, Item> m_pictures;
    std::size_t m_taken = 0;
    bool m_textsStopped = false;
    bool m_textsDone = false;
    bool m_stopping = false;
    // Last: it starts once everything it reads is in place.
    std::thread m_thread;
};

} // namespace platform
