#pragma once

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

// Decodes picture files on a thread of its own, ahead of the frame that shows
// them: the first frame's pictures are decoded while the window is being made
// and the first frame's lines of text are drawn. The frame takes each picture
// when it gets to it; one the thread has not begun by then is left to the
// frame, and the thread skips it.
class SurfacePrefetcher {
public:
    // A decoded picture, and whether every pixel of it is fully opaque.
    struct Picture {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
    };
    using Decode = std::function<Picture(const std::string& path)>;

    // Starts decoding `paths` in their order at once (a path given twice is
    // decoded once). `decode` runs on the thread; by default SDL_image reads
    // the file.
    explicit SurfacePrefetcher(std::vector<std::string> paths, Decode decode = {});
    // Waits for the picture being decoded, if any, and frees those not taken.
    ~SurfacePrefetcher();
    SurfacePrefetcher(const SurfacePrefetcher&) = delete;
    SurfacePrefetcher& operator=(const SurfacePrefetcher&) = delete;

    // The picture at `path`, decoded on the thread, for the caller to own.
    // Waits while the thread is decoding it, at most `patience`. No surface
    // (the caller decodes it itself) when the path was not given or was taken
    // already, when the thread had not begun it, or when decoding it failed
    // or took longer.
    Picture take(const std::string& path, std::chrono::milliseconds patience = std::chrono::seconds(2));

    // How many pictures the thread decoded that were taken.
    std::size_t taken() const;

private:
    enum class State { Waiting, Decoding, Decoded, Gone };
    struct Item {
        State state = State::Waiting;
        Picture picture;
    };

    void work();

    std::vector<std::string> m_paths;
    Decode m_decode;
    mutable std::mutex m_mutex;
    std::condition_variable m_decoded;
    std::unordered_map<std::string, Item> m_items;
    std::size_t m_taken = 0;
    bool m_stopping = false;
    // Last: it starts once everything it reads is in place.
    std::thread m_thread;
};

} // namespace platform
