/*
 * Checks how the app treats the device it runs on: turn-clock pictures, sounds, vibration, music,
 * switches read from a configuration file, the internet probe and the system version. The
 * DeviceAndSound fixture fills a temporary resource folder, points VURO_RESOURCES at it and resets
 * the shared objects so that they start from it. The sound tests then read what the recording
 * backend noted, while the configuration tests rewrite the file between checks. The last three
 * tests need no resource folder and use AppStateTest directly.
 */
#include "AppStateTest.h"

#include "app/PlaySound.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/RunLoop.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Image.h"
#include "support/HttpTestServer.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

namespace {

// A resource folder of its own: the configuration given, and the turn-clock
// pictures, the music and one short sound as empty files.
class DeviceAndSound : public AppStateTest {
protected:
    // The base constructor has already reset the shared objects and installed the fakes, but
    // before this folder existed. So the folder is filled and the variable set first, then the
    // resets run again, and install() is repeated after the second UIController reset.
    DeviceAndSound()
    {
        // Copied into a string because getenv returns a pointer that the setenv below may
        // invalidate.
        if (const char* root = std::getenv("VURO_RESOURCES"))
            m_savedRoot = root;
        std::filesystem::create_directories(m_root / "sounds");
        std::filesystem::create_directories(m_root / "images");
        // Frame 3 is missing, so a loader that stops at the first gap finds 0, 1 and 2 and does
        // not reach 4.
        for (int frame : { 0, 1, 2, 4 })
            writePicture(m_root / "images" / ("caro-" + std::to_string(frame) + ".png"));
        // The temporary stream creates an empty file and closes it at once. The win sound gets no
        // file, which a test below relies on.
        std::ofstream(m_root / "sounds" / "MOVE.WAV");
        std::ofstream(m_root / "sounds" / "Bonus_Vuro.m4a");
        setenv("VURO_RESOURCES", m_root.path().c_str(), 1);
        platform::Image::clearCache();
        platform::SystemSound::shared().resetForTesting();
        Resources::resetForTesting();
        UIController::resetForTesting();
        install();
        UIController::setSoundBackend(backend);
    }
    // This body runs before the base destructor and before m_root is destroyed, so the variable
    // stops naming the folder while the folder still exists.
    ~DeviceAndSound() override
    {
        UIController::resetForTesting();
        Resources::resetForTesting();
        platform::SystemSound::shared().resetForTesting();
        if (m_savedRoot)
            setenv("VURO_RESOURCES", m_savedRoot->c_str(), 1);
        else
            unsetenv("VURO_RESOURCES");
        platform::Image::clearCache();
    }

    // The head of a 2 x 2 PNG: signature and header chunk, which is all a
    // picture's size is read from.
    static void writePicture(const std::filesystem::path& file)
    {
        const unsigned char head[] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
            0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0, 0, 0, 0, 0 };
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
    }

    void configure(const std::string& json)
    {
        std::filesystem::create_directories(m_root / "config");
        // Opening truncates the file of an earlier call, and the stream closes at the semicolon,
        // so the text is complete on disk before Resources is reset.
        std::ofstream(m_root / "config" / "VuroOnlineConfig.json") << json;
        Resources::resetForTesting();
    }

    std::shared_ptr<platform::RecordingSoundBackend> backend = std::make_shared<platform::RecordingSoundBackend>();

private:
    testing_support::TemporaryDirectory m_root;
    std::optional<std::string> m_savedRoot;
};

TEST_F(DeviceAndSound, TurnClockPicturesEndAtTheFirstMissingOne)
{
    const auto& frames = Resources::getInstance().arrayImgCRTimer();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2]->name(), "caro-2.png");
}

TEST_F(DeviceAndSound, SoundsPlayOnlyWhileTheSoundSettingIsOn)
{
    auto& resources = Resources::getInstance();
    EXPECT_NE(resources.ct_move_soundID, 0u);
    EXPECT_EQ(resources.ct_win_soundID, 0u); // no file for it
    backend->clear();
    UIController::setSound(false);
    PlaySound::playSoundMove();
    EXPECT_TRUE(backend->events().empty());
    UIController::setSound(true);
    PlaySound::playSoundMove();
    PlaySound::playSoundWin();
    EXPECT_EQ(backend->events(), (std::vector<std::string> { "play " + std::to_string(resources.ct_move_soundID) }));
}

TEST_F(DeviceAndSound, VibrationFollowsItsSetting)
{
    backend->clear();
    UIController::setRung(false);
    Util::callRung();
    EXPECT_TRUE(backend->events().empty());
    UIController::setRung(true);
    Util::callRung();
    EXPECT_EQ(backend->events(), (std::vector<std::string> { "vibrate" }));
}

TEST_F(DeviceAndSound, MusicPlaysEndlesslyOnlyWithTheSoundOn)
{
    backend->clear();
    UIController::setSound(false);
    UIController::playMusicBackground();
    EXPECT_FALSE(UIController::isMusicPlaying());
    EXPECT_TRUE(backend->events().empty());

    UIController::setSound(true);
    UIController::playMusicBackground();
    EXPECT_TRUE(UIController::isMusicPlaying());
    UIController::setSound(false);
    UIController::stopMusicBackgrond();
    EXPECT_FALSE(UIController::isMusicPlaying());
    EXPECT_EQ(backend->events(), (std::vector<std::string> { "music play -1", "music stop" }));
}

TEST_F(DeviceAndSound, StoreReviewSwitchNeedsTheConfigurationAndTheServer)
{
    VuroOnlineAppDelegate::setSwitchOnSMS(true);
    configure("{}");
    EXPECT_FALSE(UIController::checkApStore());
    configure(R"({ "AppStore": true })");
    EXPECT_TRUE(UIController::checkApStore());
    // The file still says true here, so only the switch can turn the answer to false.
    VuroOnlineAppDelegate::setSwitchOnSMS(false);
    EXPECT_FALSE(UIController::checkApStore());
}

TEST_F(DeviceAndSound, InternetProbeAnswersWhetherAnyTextCameBack)
{
    testing_support::HttpTestServer server;
    server.respond("/probe", 200, "ok");
    server.respond("/missing", 404, "not here");
    configure(R"({ "InternetProbe": ")" + server.url("/probe") + "\" }");
    EXPECT_TRUE(Util::connectedToInternet());
    // A 404 still counts as connected, because its page carries text.
    configure(R"({ "InternetProbe": ")" + server.url("/missing") + "\" }");
    EXPECT_TRUE(Util::connectedToInternet());
    // No server accepts on this port, so no text arrives; the answer is the same as with no probe
    // address at all.
    configure(R"({ "InternetProbe": "http://127.0.0.1:)" + std::to_string(testing_support::HttpTestServer::refusedPort())
        + "/\" }");
    EXPECT_FALSE(Util::connectedToInternet());
    configure("{}");
    EXPECT_FALSE(Util::connectedToInternet());
}

// The sign-in screen's network test: the main thread goes on (the waiting
// dialog is drawn, input is read) while the probe page is on its way, and the
// answer comes back on it.
TEST_F(DeviceAndSound, TheNetworkTestLeavesTheMainThreadFreeAndAnswersOnIt)
{
    testing_support::HttpTestServer server;
    server.respond("/probe", 200, "ok");
    server.neverAnswer("/silent");
    struct Case {
        const char* path;
        bool online;
    };
    const Case cases[] = {{"/probe", true}, {"/silent", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        configure(R"({ "InternetProbe": ")" + server.url(c.path) + "\" }");
        std::optional<bool> answer;
        std::thread::id answeredOn;
        // The callback writes to the two locals above by reference. They are declared before test,
        // so they outlive it when the iteration ends.
        auto test = Util::testInternetConnection([&](bool online) {
            answer = online;
            answeredOn = std::this_thread::get_id();
        });
        EXPECT_FALSE(answer);
        bool mainLoopRan = false;
        // Queued while the probe is pending, so it shows that the main loop still gets its turn.
        platform::dispatchToMain([&] { mainLoopRan = true; });
        runUntilIdle();
        EXPECT_TRUE(mainLoopRan);
        if (!c.online) {
            // The page never answers: the test's own time-out, on the main loop's clock.
            advance(Util::kInternetTestTimeoutSeconds - 0.5);
            // Half a second short of the limit there is still no answer; the next half second
            // reaches it.
            EXPECT_FALSE(answer);
            advance(0.5);
        }
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.online);
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
    }
}

// Compared as text, 4.10 would come before 4.9; as numbers, 10 is above 9. Versions may also
// differ in length: 5 passes 4.0 on its first number.
TEST_F(AppStateTest, VersionsCompareNumberByNumber)
{
    EXPECT_TRUE(UIController::isVersionAtLeast("4.0", "4.0"));
    EXPECT_TRUE(UIController::isVersionAtLeast("4.10", "4.9"));
    EXPECT_TRUE(UIController::isVersionAtLeast("5", "4.0"));
    EXPECT_TRUE(UIController::isVersionAtLeast("4.0.1", "4.0"));
    EXPECT_FALSE(UIController::isVersionAtLeast("3.2", "4.0"));
    EXPECT_FALSE(UIController::isVersionAtLeast("4.9", "5.0"));
}

TEST_F(AppStateTest, SmsComposerOnlyOnAPhoneOfVersionFourOrAbove)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    struct Case {
        const char* version;
        const char* model;
        bool sends;
    };
    // Both conditions must hold: iPad and iPod touch fail at 5.0, and the iPhone fails at 3.1. The
    // letter case of the model does not matter.
    for (const Case& c : { Case { "4.0", "iPhone", true }, Case { "5.1", "iphone", true },
             Case { "3.1", "iPhone", false }, Case { "5.0", "iPad", false }, Case { "5.0", "iPod touch", false } }) {
        settings.setString(c.version, platform::DeviceInfo::systemVersionKey);
        settings.setString(c.model, platform::DeviceInfo::modelKey);
        EXPECT_EQ(UIController::checkVersionToSendSMS(), c.sends) << c.version << " " << c.model;
    }
    // The model is still iPod touch from the last case, so the version 4 check passes on a device
    // that is no phone.
    settings.setString("4.3", platform::DeviceInfo::systemVersionKey);
    EXPECT_TRUE(UIController::checkVersioniOS4());
    EXPECT_FALSE(UIController::checkVersioniOS5());
}

// The answer depends on the machine running the test, so only membership in the set of names can
// be checked.
TEST_F(AppStateTest, NetworkTypeIsOneOfTheThreeNames)
{
    const auto type = Util::getNetworkType();
    EXPECT_TRUE(type == "WIFI" || type == "GPRS/3G" || type == "Others") << type;
}

} // namespace
