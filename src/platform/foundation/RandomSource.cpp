/*
 * Draws 32-bit values from one Mersenne Twister shared by the whole program; a mutex covers each
 * draw and reseed, as the engine is not thread-safe.
 */
#include "platform/foundation/RandomSource.h"

#include <mutex>
#include <random>

namespace platform {

namespace {

struct Source {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Source& source()
{
    // Created on first use, which also seeds it.
    static Source shared;
    return shared;
}

} // namespace

std::uint32_t RandomSource::next()
{
    auto& shared = source();
    std::lock_guard lock(shared.mutex);
    return static_cast<std::uint32_t>(shared.engine());
}

void RandomSource::seed(std::uint32_t seed)
{
    auto& shared = source();
    std::lock_guard lock(shared.mutex);
    shared.engine.seed(seed);
}

} // namespace platform
