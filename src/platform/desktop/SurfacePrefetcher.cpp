#include "platform/desktop/SurfacePrefetcher.h"

#include "platform/desktop/TextureCache.h"
#include "platform/foundation/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <pthread.h>
#include <utility>

namespace platform {

SurfacePrefetcher::SurfacePrefetcher(std::vector<std::string> paths, Decode decode)
    : m_paths(std::move(paths)), m_decode(std::move(decode))
{
    if (!m_decode) {
        m_decode = [](const std::string& path) {
            SDL_Surface* surface = IMG_Load(path.c_str());
            return Picture{surface, TextureCache::isOpaque(surface)};
        };
    }
    for (const auto& path : m_paths)
        m_items.try_emplace(path);
    if (!m_paths.empty())
        m_thread = std::thread([this] {
            pthread_setname_np(pthread_self(), "decode-ahead");
            work();
        });
}

SurfacePrefetcher::~SurfacePrefetcher()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    for (auto& [path, item] : m_items)
        SDL_FreeSurface(item.picture.surface);
}

void SurfacePrefetcher::work()
{
    for (const auto& path : m_paths) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            Item& item = m_items.at(path);
            if (item.state != State::Waiting)
                continue;
            item.state = State::Decoding;
        }
        const Picture picture = m_decode(path);
        {
            std::lock_guard lock(m_mutex);
            Item& item = m_items.at(path);
            if (item.state == State::Gone) {
                // Given up on while it was decoded: the frame decoded its own.
                SDL_FreeSurface(picture.surface);
            } else {
                item.picture = picture;
                item.state = State::Decoded;
            }
        }
        m_decoded.notify_all();
    }
}

SurfacePrefetcher::Picture SurfacePrefetcher::take(const std::string& path, std::chrono::milliseconds patience)
{
    std::unique_lock lock(m_mutex);
    const auto found = m_items.find(path);
    if (found == m_items.end())
        return {};
    Item& item = found->second;
    if (item.state == State::Decoding && !m_decoded.wait_for(lock, patience, [&] { return item.state != State::Decoding; }))
        Log::format("Picture \"%s\" is still being decoded ahead; decoding it again", path.c_str());
    const Picture picture = std::exchange(item.picture, {});
    item.state = State::Gone;
    if (picture.surface)
        ++m_taken;
    return picture;
}

std::size_t SurfacePrefetcher::taken() const
{
    std::lock_guard lock(m_mutex);
    return m_taken;
}

} // namespace platform
