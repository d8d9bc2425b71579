#pragma once

#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace testing_support {

// Base fixture for tests that use the main run loop: the loop starts empty, bound
// to the test's thread and reading a manual clock, and is emptied again afterwards.
// The client's random choices start from the same seed in every test.
class MainLoopTest : public ::testing::Test {
protected:
    MainLoopTest();
    ~MainLoopTest() override;

    platform::RunLoop& loop() { return platform::RunLoop::main(); }
    void runUntilIdle() { loop().runUntilIdle(); }
    void advance(double seconds) { loop().advance(seconds); }
    bool waitUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0)
    {
        return loop().waitUntil(done, timeoutSeconds);
    }

    static constexpr std::uint32_t kRandomSeed = 20261215;

    platform::ManualClock clock;
};

} // namespace testing_support
