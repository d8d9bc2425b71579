/*
 * Puts the shared main loop into a known state before a test and clears it afterwards.
 */
#include "support/MainLoopTest.h"

#include "platform/foundation/RandomSource.h"
#include "platform/ui/Animator.h"

namespace testing_support {

MainLoopTest::MainLoopTest()
{
    auto& main = platform::RunLoop::main();
    main.reset();
    main.bindToCurrentThread();
    main.setClock(clock);
    platform::RandomSource::seed(kRandomSeed);
}

MainLoopTest::~MainLoopTest()
{
    auto& main = platform::RunLoop::main();
    main.reset();
    platform::Animator::reset();
    // The manual clock is a member and dies with the fixture, so the loop must stop using it
    // first.
    main.setClock(platform::Clock::real());
}

} // namespace testing_support
