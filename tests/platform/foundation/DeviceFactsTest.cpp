/*
 * Checks what the platform layer reports about the machine it runs on: network reachability,
 * device identity, locale and time zone. The tests supply the facts themselves, through a
 * temporary directory laid out as an interface tree, a settings file or environment variables, and
 * compare the answers with known values. The environment test changes variables of the whole
 * process, so it can't run beside threads that read them.
 */
#include "platform/foundation/DeviceInfo.h"
#include "platform/foundation/Reachability.h"
#include "platform/foundation/UserDefaults.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

using platform::DeviceInfo;
using platform::Reachability;
using platform::UserDefaults;
using testing_support::TemporaryDirectory;
namespace fs = std::filesystem;

namespace {

// Lays out one interface as a directory with an operstate file; the wireless subdirectory is what
// marks it as Wi-Fi.
void addInterface(const fs::path& root, const std::string& name, bool wireless, const std::string& state)
{
    fs::create_directories(root / name);
    if (wireless)
        fs::create_directories(root / name / "wireless");
    std::ofstream(root / name / "operstate") << state << "\n";
}

TEST(ReachabilityTest, WiFiOnlyWhenAWirelessInterfaceIsUp)
{
    TemporaryDirectory sys;
    Reachability reachability(sys.path());
    EXPECT_EQ(reachability.currentReachabilityStatus(), Reachability::NotReachable);
    addInterface(sys.path(), "lo", false, "unknown");
    addInterface(sys.path(), "eth0", false, "up");
    addInterface(sys.path(), "wlan0", true, "down");
    // Each interface misses a condition: eth0 is up but not wireless, wlan0 is wireless but down,
    // lo is neither.
    EXPECT_EQ(reachability.currentReachabilityStatus(), Reachability::NotReachable);
    addInterface(sys.path(), "wlp2s0", true, "up");
    EXPECT_EQ(reachability.currentReachabilityStatus(), Reachability::ReachableViaWiFi);
    // A root that does not exist counts as no network.
    EXPECT_EQ(Reachability(sys / "missing").currentReachabilityStatus(), Reachability::NotReachable);
}

TEST(DeviceInfoTest, VersionAndModelComeFromTheSettingsWithPhoneDefaults)
{
    TemporaryDirectory dir;
    UserDefaults settings(dir / "settings.json");
    DeviceInfo device(&settings);
    EXPECT_EQ(device.systemVersion(), "5.1");
    EXPECT_EQ(device.model(), "iPhone");
    EXPECT_EQ(device.carrierName(), std::nullopt);
    // The device has already answered once, so this also shows that the version is read again at
    // each call.
    settings.setString("4.3", DeviceInfo::systemVersionKey);
    EXPECT_EQ(device.systemVersion(), "4.3");
}

TEST(DeviceInfoTest, TheIdentifierIsMadeOnceAndKeptAcrossRestarts)
{
    TemporaryDirectory dir;
    std::string first;
    {
        UserDefaults settings(dir / "settings.json");
        DeviceInfo device(&settings);
        std::string fromReader;
        // Two threads ask for an identifier that does not exist yet; both must get the same one.
        std::thread reader([&] { fromReader = device.uniqueIdentifier(); });
        first = device.uniqueIdentifier();
        reader.join();
        EXPECT_EQ(fromReader, first);
        EXPECT_EQ(first.size(), 40u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    // A second settings object on the same file plays the restart, so the identifier has to come
    // from disk.
    UserDefaults settings(dir / "settings.json");
    EXPECT_EQ(DeviceInfo(&settings).uniqueIdentifier(), first);

    TemporaryDirectory other;
    UserDefaults otherSettings(other / "settings.json");
    EXPECT_NE(DeviceInfo(&otherSettings).uniqueIdentifier(), first);
}

TEST(DeviceInfoTest, LocaleAndTimeZoneFollowTheEnvironment)
{
    // An empty LC_ALL falls through to LANG. "en_GB.UTF-8@euro" wins over LANG and is cut at the
    // dot to "en_GB"; "C" and no value both give "en_US".
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {"", "vi_VN.UTF-8", "vi_VN"},
        {"en_GB.UTF-8@euro", "vi_VN.UTF-8", "en_GB"},
        {"", "C.UTF-8", "en_US"},
        {"", "", "en_US"},
    };
    ::unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        ::setenv("LC_ALL", c.lcAll, 1);
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(DeviceInfo::localeIdentifier(), c.expected) << c.lcAll << " " << c.lang;
    }
    ::setenv("TZ", ":/usr/share/zoneinfo/Asia/Ho_Chi_Minh", 1);
    // The leading colon and the path up to the zone's name are dropped.
    EXPECT_EQ(DeviceInfo::timeZoneName(), "Asia/Ho_Chi_Minh");
    ::setenv("TZ", "Europe/Paris", 1);
    EXPECT_EQ(DeviceInfo::timeZoneName(), "Europe/Paris");
    ::unsetenv("TZ");
    // Without TZ the name depends on the machine, so only its presence can be checked.
    EXPECT_FALSE(DeviceInfo::timeZoneName().empty());
}

} // namespace
