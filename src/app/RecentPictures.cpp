#include "app/RecentPictures.h"

#include "platform/ui/Image.h"

#include <algorithm>
#include <utility>

Picture RecentPictures::find(int32_t id)
{
    const auto found = m_byId.find(id);
    if (found == m_byId.end())
        return nullptr;
    m_order.splice(m_order.begin(), m_order, found->second);
    return found->second->second;
}

void RecentPictures::keep(int32_t id, Picture picture)
{
    forget(id);
    if (!picture)
        return;
    m_bytes += bytesOf(picture);
    m_order.emplace_front(id, std::move(picture));
    m_byId[id] = m_order.begin();
    // The picture just kept stays, however large: it is the one being shown.
    while (m_order.size() > 1 && (m_order.size() > m_mostPictures || m_bytes > m_mostBytes))
        forget(m_order.back().first);
}

void RecentPictures::forget(int32_t id)
{
    const auto found = m_byId.find(id);
    if (found == m_byId.end())
        return;
    m_bytes -= bytesOf(found->second->second);
    m_order.erase(found->second);
    m_byId.erase(found);
}

std::size_t RecentPictures::bytesOf(const Picture& picture)
{
    // What a decoded picture takes: its data, and its pixels once drawn.
    const platform::Size size = picture->size();
    const double pixels = std::clamp(size.width, 0.0, 1e6) * std::clamp(size.height, 0.0, 1e6);
    return picture->data().size() + static_cast<std::size_t>(std::min(pixels * 4, 1e15));
}
