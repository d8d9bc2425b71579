/*
 * Makes text and picture surfaces on one worker thread and hands each to the frame once. An item
 * goes from Waiting through Making to Made, and becomes Gone when the frame takes it or gives up
 * on it. The mutex guards the items and flags but is released while a surface is made, so the
 * worker looks at the state again before storing its result. Each finished item wakes the waiting
 * callers through the condition variable.
 */
#include "platform/desktop/SurfacePrefetcher.h"

#include "platform/desktop/FontShelf.h"
#include "platform/desktop/TextureCache.h"
#include "platform/foundation/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <pthread.h>
#include <utility>

namespace platform {

SurfacePrefetcher::SurfacePrefetcher(std::vector<TextKey> texts, std::vector<std::string> pictures, Decode decode, Render render)
    : m_textOrder(std::move(texts)), m_pictureOrder(std::move(pictures)), m_decode(std::move(decode)), m_render(std::move(render))
{
    if (!m_decode) {
        // Opacity is worked out here too, so the frame need not scan the pixels.
        m_decode = [](const std::string& path) {
            SDL_Surface* surface = IMG_Load(path.c_str());
            return Picture{surface, TextureCache::isOpaque(surface)};
        };
    }
    // Both maps are filled before the thread starts and keep their entries after that, so a
    // reference to an item stays valid while the lock is released. A repeated key keeps its one
    // item.
    for (const auto& text : m_textOrder)
        m_texts.try_emplace(text);
    for (const auto& path : m_pictureOrder)
        m_pictures.try_emplace(path);
    // With no texts there may be no thread to set this, and finishTexts() would wait out its
    // patience.
    m_textsDone = m_textOrder.empty();
    if (!m_textOrder.empty() || !m_pictureOrder.empty()) {
        m_thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "make-ahead");
            work();
        });
    }
}

SurfacePrefetcher::~SurfacePrefetcher()
{
    {
        // The worker never waits on the condition variable, so setting the flags is enough; it
        // sees them before its next item.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_textsStopped = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    // The thread has ended, so nothing writes to the items any more. Those already taken hold
    // null, which SDL_FreeSurface ignores.
    for (auto& [text, item] : m_texts)
        SDL_FreeSurface(item.picture.surface);
    for (auto& [path, item] : m_pictures)
        SDL_FreeSurface(item.picture.surface);
}

void SurfacePrefetcher::work()
{
    drawTexts();
    decodePictures();
}

void SurfacePrefetcher::drawTexts()
{
    {
        // The thread's fonts are closed before the frame may open its own.
        std::unique_ptr<FontShelf> fonts;
        for (const auto& text : m_textOrder) {
            {
                std::lock_guard lock(m_mutex);
                if (m_textsStopped)
                    break;
                Item& item = m_texts.at(text);
                // A line listed twice is found already made, or taken, the second time.
                if (item.state != State::Waiting)
                    continue;
                item.state = State::Making;
            }
            SDL_Surface* surface = nullptr;
            if (m_render) {
                surface = m_render(text);
            } else {
                if (!fonts)
                    fonts = std::make_unique<FontShelf>();
                if (TTF_Font* font = fonts->font(text.bold, text.pixelSize))
                    surface = TextureCache::renderLine(font, text.text, text.pixelSize);
            }
            {
                std::lock_guard lock(m_mutex);
                Item& item = m_texts.at(text);
                if (item.state == State::Gone) {
                    // Given up on while it was drawn: the frame drew its own.
                    SDL_FreeSurface(surface);
                } else {
                    // A failed drawing is also stored as Made, with no surface, so a caller stops
                    // waiting and draws the line itself.
                    item.picture.surface = surface;
                    item.state = State::Made;
                }
            }
            m_changed.notify_all();
        }
    }
    {
        // Reached after an early stop as well, which releases callers waiting for lines that were
        // never begun.
        std::lock_guard lock(m_mutex);
        m_textsDone = true;
    }
    m_changed.notify_all();
}

void SurfacePrefetcher::decodePictures()
{
    for (const auto& path : m_pictureOrder) {
        {
            std::lock_guard lock(m_mutex);
            // Only the destructor stops the pictures; finishTexts() leaves them going.
            if (m_stopping)
                return;
            Item& item = m_pictures.at(path);
            if (item.state != State::Waiting)
                continue;
            item.state = State::Making;
        }
        const Picture picture = m_decode(path);
        {
            std::lock_guard lock(m_mutex);
            Item& item = m_pictures.at(path);
            if (item.state == State::Gone) {
                // Given up on while it was decoded: the frame decoded its own.
                SDL_FreeSurface(picture.surface);
            } else {
                item.picture = picture;
                item.state = State::Made;
            }
        }
        m_changed.notify_all();
    }
}

SurfacePrefetcher::Picture SurfacePrefetcher::handOver(Item& item)
{
    // The item is left empty, so a second take gets nothing and the destructor cannot free what
    // the caller now owns.
    const Picture picture = std::exchange(item.picture, {});
    item.state = State::Gone;
    if (picture.surface)
        ++m_taken;
    return picture;
}

SDL_Surface* SurfacePrefetcher::takeText(const TextKey& text, std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_texts.find(text);
    if (found == m_texts.end())
        return nullptr;
    Item& item = found->second;
    // The patience also covers the lines queued before this one. The last condition ends the wait
    // for a line the thread stopped short of.
    if (!m_changed.wait_for(lock, patience, [&] { return item.state == State::Made || item.state == State::Gone || m_textsDone; })) {
        Log::format("Text \"%s\" is still being drawn ahead; drawing it here", text.text.c_str());
        m_textsStopped = true;
    }
    // After a timeout this marks the line Gone, and the thread frees its late surface.
    return handOver(item).surface;
}

bool SurfacePrefetcher::finishTexts(std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_mutex);
    // The request stands even when this call times out, so a later call can still succeed.
    m_textsStopped = true;
    // The thread is at most one line from done.
    if (m_changed.wait_for(lock, patience, [&] { return m_textsDone; }))
        return true;
    Log::print("Text is still being drawn ahead; the window's text waits for a later frame");
    return false;
}

SurfacePrefetcher::Picture SurfacePrefetcher::take(const std::string& path, std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        return {};
    Item& item = found->second;
    // Only a picture being decoded is waited for. One still Waiting goes straight to handOver(),
    // whose Gone mark makes the thread skip it.
    if (item.state == State::Making && !m_changed.wait_for(lock, patience, [&] { return item.state != State::Making; }))
        Log::format("Picture \"%s\" is still being decoded ahead; decoding it again", path.c_str());
    return handOver(item);
}

std::size_t SurfacePrefetcher::taken() const
{
    std::lock_guard lock(m_mutex);
    return m_taken;
}

} // namespace platform
