#include "app/Resources.h"
#include "app/UIController.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The shipped resources (the tests run with VURO_RESOURCES pointing at them)
// have a playable file for every sound and for the music.
TEST(ShippedSounds, EverySoundAndTheMusicHaveAFile)
{
    testing_support::LogCapture log;
    platform::SystemSound::shared().resetForTesting();
    Resources::resetForTesting();
    UIController::resetForTesting();
    Resources::getInstance();
    UIController::setSoundBackend(std::make_shared<platform::RecordingSoundBackend>());
    EXPECT_FALSE(log.contains("is missing")) << testing::PrintToString(log.lines());
    EXPECT_FALSE(log.contains("cannot be played")) << testing::PrintToString(log.lines());
    UIController::resetForTesting();
    Resources::resetForTesting();
    platform::SystemSound::shared().resetForTesting();
}

} // namespace
