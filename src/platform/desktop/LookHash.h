#pragma once

#include <bit>
#include <cstdint>

// The hashing the renderer uses to tell whether what a draw call looks like has
// changed: the draw list for its batches, the presenter for its cached pictures.
namespace platform::lookhash {

// One round of a 64-bit multiply-xorshift: every bit of `value` reaches every bit of the hash.
inline std::uint64_t mix(std::uint64_t hash, std::uint64_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash *= 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

inline std::uint64_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

} // namespace platform::lookhash
