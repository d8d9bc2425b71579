#pragma once

#include <cstdint>

namespace platform {

// The client's one source of random choices that show (the colour of the next
// falling piece, the set of Caro stones, the path of a flying brick). It starts
// from a random seed; a test sets its own, so what it sees is the same at every
// run and on every device size. Any thread.
class RandomSource {
public:
    static std::uint32_t next();
    static void seed(std::uint32_t seed);
};

} // namespace platform
