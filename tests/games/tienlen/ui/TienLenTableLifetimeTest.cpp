#include "TienLenTableTest.h"

#include "games/common/ui/GameController.h"

namespace {

class TienLenTableLifetimeTest : public TienLenTableTest { };

// The table screen is kept for the whole run, and goes with the running client:
// kept past it, it would be destroyed among the program's static objects after
// the run loop its views post to at their end.
TEST_F(TienLenTableLifetimeTest, TheTableScreenGoesWithTheApplication)
{
    joinTable(kSouthern);
    ASSERT_NE(GameController::getTienLenView(), nullptr);

    application.reset();
    table = nullptr;

    EXPECT_EQ(GameController::getTienLenView(), nullptr);
}

} // namespace
