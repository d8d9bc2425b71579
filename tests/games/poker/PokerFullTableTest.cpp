/*
 * Fixes the device idiom for each case, then fills the table in two steps: a join list naming six
 * players, then their stacks.
 */
#include "PokerFullTableTest.h"

#include <cstddef>
#include <utility>
#include <vector>

PokerFullTableDevice::PokerFullTableDevice()
{
    platform::Device::setIdiom(testing::WithParamInterface<platform::Device::Idiom>::GetParam());
}

PokerFullTableDevice::~PokerFullTableDevice()
{
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

void PokerFullTableTest::joinFullTable(const std::array<const char*, 6>& names)
{
    Places places(9);
    for (std::size_t d = 0; d < kSeated.size(); ++d)
        places[d] = { kSeated[d], names[d] };
    // The tenth entry lies past the nine seats: a free watcher place.
    places.push_back({});
    joinTable(places);
    std::vector<std::pair<int32_t, int32_t>> stacks;
    for (int32_t id : kSeated)
        stacks.push_back({ id, 1000 });
    sendStacks(stacks);
}
