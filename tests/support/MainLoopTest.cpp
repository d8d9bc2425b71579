#include "support/MainLoopTest.h"

namespace testing_support {

MainLoopTest::MainLoopTest()
{
    auto& main = platform::RunLoop::main();
    main.reset();
    main.bindToCurrentThread();
    main.setClock(clock);
}

MainLoopTest::~MainLoopTest()
{
    auto& main = platform::RunLoop::main();
    main.reset();
    main.setClock(platform::Clock::real());
}

} // namespace testing_support
