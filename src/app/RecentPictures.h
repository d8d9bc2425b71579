#pragma once

#include "app/model/Picture.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

// Decoded downloaded pictures by id, so that a picture shown again is the same
// picture (drawn from the texture already made of it) rather than decoded
// anew. Bounded: past `mostPictures` pictures or `mostBytes` bytes of picture
// data, the least recently used go first. Not locked: its owner locks.
class RecentPictures {
public:
    RecentPictures(std::size_t mostPictures, std::size_t mostBytes) : m_mostPictures(mostPictures), m_mostBytes(mostBytes) { }

    // The picture of `id`, now the most recently used; nothing when not kept.
    Picture find(int32_t id);
    // Keeps `picture` as the one of `id` (a null picture forgets the id).
    void keep(int32_t id, Picture picture);
    void forget(int32_t id);

    std::size_t size() const { return m_byId.size(); }
    std::size_t bytes() const { return m_bytes; }

private:
    using Order = std::list<std::pair<int32_t, Picture>>;

    static std::size_t bytesOf(const Picture& picture);

    std::size_t m_mostPictures;
    std::size_t m_mostBytes;
    std::size_t m_bytes = 0;
    Order m_order; // most recently used first
    std::unordered_map<int32_t, Order::iterator> m_byId;
};
