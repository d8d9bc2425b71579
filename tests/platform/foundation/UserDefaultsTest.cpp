/*
 * Exercises a settings store that keeps small values in one JSON file and larger byte values as
 * separate files in a folder of the same name with ".data" added. Most tests write through one
 * UserDefaults inside a block, let it end there, and open a second one on the same path, so that
 * what is read back comes from the disk and not from memory. A hook that runs before each commit
 * lets tests count writes, hold one up or kill the process in the middle of one. Other tests cover
 * damaged files, a folder that cannot be made, threads writing together and the choice of the
 * standard folder.
 */
#include "platform/foundation/UserDefaults.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <future>
#include <iterator>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using nlohmann::json;
using platform::UserDefaults;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;
namespace fs = std::filesystem;

namespace {

// Fills each byte from the seed and its position, cut to eight bits, so the same size and seed
// give the same content again for comparison. With seed 250 the bytes begin 250, 1, 8, since 257
// and 264 wrap at 256.
UserDefaults::Bytes picture(std::size_t size, std::uint8_t seed)
{
    UserDefaults::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// A folder that does not exist sets the error and ends the loop before it starts, so 0 stands both
// for an empty folder and for one that was never made.
std::size_t filesIn(const fs::path& folder)
{
    std::error_code error;
    std::size_t count = 0;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); ++it)
        ++count;
    return count;
}

class UserDefaultsTest : public ::testing::Test {
protected:
    // The fixture does not make the subfolder itself, so a setter that succeeds here also shows
    // that the store creates the folder it needs.
    fs::path settingsFile() const { return dir / "vuro-online" / UserDefaults::fileName; }
    TemporaryDirectory dir;
};

TEST_F(UserDefaultsTest, SeveralSwitchesAreSetInOneWrite)
{
    {
        UserDefaults defaults(settingsFile());
        // 4000 bytes are enough to get a file of their own, which gives the switch set below under
        // the same key something to clear away.
        EXPECT_TRUE(defaults.setData(picture(4000, 1), "savedSound"));
        int commits = 0;
        // Installed only after the bytes are stored, so the count covers the switches alone.
        defaults.setBeforeCommitHookForTesting([&commits] { ++commits; });
        EXPECT_TRUE(defaults.setBools(true, {"savedRung", "savedInviting", "savedSound"}));
        EXPECT_EQ(commits, 1);
        EXPECT_TRUE(defaults.setBools(false, {}));
        EXPECT_EQ(commits, 1) << "nothing to set, nothing to write";
    }
    UserDefaults defaults(settingsFile());
    EXPECT_TRUE(defaults.boolForKey("savedRung"));
    EXPECT_TRUE(defaults.boolForKey("savedInviting"));
    // The switch replaces the bytes that were kept under its key, file and all.
    EXPECT_TRUE(defaults.boolForKey("savedSound"));
    EXPECT_FALSE(defaults.dataForKey("savedSound"));
    EXPECT_EQ(filesIn(fs::path(settingsFile()).concat(".data")), 0u);
}

TEST_F(UserDefaultsTest, EveryKindOfValueSurvivesARestart)
{
    {
        UserDefaults defaults(settingsFile());
        EXPECT_TRUE(defaults.setString("Nguyễn", "uname"));
        EXPECT_TRUE(defaults.setInteger(5001, "portServer"));
        // Too large for 32 bits, so a narrower integer anywhere on the way to the disk or back
        // would show.
        EXPECT_TRUE(defaults.setInteger(-9000000000LL, "money"));
        EXPECT_TRUE(defaults.setBool(true, "savedSound"));
        EXPECT_TRUE(defaults.setDouble(0.25, "volume"));
        // Contains a zero byte and 255, which is never valid in UTF-8, so the bytes come back
        // whole only if they are not handled as plain text.
        EXPECT_TRUE(defaults.setData({0, 1, 2, 255}, "SAVED_OLD_MESSAGE_OF_7"));
        EXPECT_TRUE(defaults.setData(picture(5000, 3), "1234"));
        // The semicolon inside an element would split it in two if the list were stored as one
        // joined string.
        EXPECT_TRUE(defaults.setStringArray({"a;b", "c"}, "VURO_DATA_TRANSACTION_LIST_"));
        EXPECT_TRUE(defaults.setObject(json{{"gameid", 3}, {"names", {"x", "y"}}}, "invitation"));
    }
    UserDefaults defaults(settingsFile());
    EXPECT_EQ(defaults.stringForKey("uname"), "Nguyễn");
    EXPECT_EQ(defaults.integerForKey("portServer"), 5001);
    EXPECT_EQ(defaults.integerForKey("money"), -9000000000LL);
    EXPECT_TRUE(defaults.boolForKey("savedSound"));
    EXPECT_DOUBLE_EQ(defaults.doubleForKey("volume"), 0.25);
    EXPECT_EQ(defaults.dataForKey("SAVED_OLD_MESSAGE_OF_7"), (UserDefaults::Bytes{0, 1, 2, 255}));
    EXPECT_EQ(defaults.dataForKey("1234"), picture(5000, 3));
    EXPECT_EQ(defaults.stringArrayForKey("VURO_DATA_TRANSACTION_LIST_"), (std::vector<std::string>{"a;b", "c"}));
    EXPECT_EQ(defaults.dictionaryForKey("invitation"), (json{{"gameid", 3}, {"names", {"x", "y"}}}));
}

// Wrong kinds read like missing ones, with one exception that callers can see: a number can be
// read as text, so 12 gives "12", while the text "abc" read as a number gives 0. hasValue tells a
// stored value of another kind from a missing one.
TEST_F(UserDefaultsTest, MissingAndMismatchedValuesReadAsZeroOffOrAbsent)
{
    UserDefaults defaults(settingsFile());
    defaults.setString("abc", "text");
    defaults.setInteger(12, "number");
    defaults.setStringArray({"a"}, "list");
    defaults.setData({1, 2}, "bytes");

    EXPECT_FALSE(defaults.hasValue("missing"));
    EXPECT_EQ(defaults.integerForKey("missing"), 0);
    EXPECT_FALSE(defaults.boolForKey("missing"));
    EXPECT_EQ(defaults.stringForKey("missing"), std::nullopt);
    EXPECT_EQ(defaults.dataForKey("missing"), std::nullopt);

    EXPECT_EQ(defaults.integerForKey("text"), 0);
    EXPECT_EQ(defaults.stringForKey("number"), "12");
    EXPECT_EQ(defaults.dataForKey("text"), std::nullopt);
    EXPECT_EQ(defaults.stringForKey("bytes"), std::nullopt);
    EXPECT_EQ(defaults.dictionaryForKey("list"), std::nullopt);
    EXPECT_EQ(defaults.stringArrayForKey("number"), std::nullopt);
    EXPECT_TRUE(defaults.hasValue("bytes"));
}

TEST_F(UserDefaultsTest, ReplacingAValueWithAnotherKindAndRemovingItLastAcrossRestarts)
{
    {
        UserDefaults defaults(settingsFile());
        // The key first holds bytes and then text. Both the old entry and any file behind it must
        // go, or dataForKey would still find the picture after the restart.
        defaults.setData(picture(2000, 1), "1");
        defaults.setString("now text", "1");
        defaults.setString("gone", "2");
        defaults.removeObjectForKey("2");
        defaults.setObject(nullptr, "3");
    }
    UserDefaults defaults(settingsFile());
    EXPECT_EQ(defaults.stringForKey("1"), "now text");
    EXPECT_EQ(defaults.dataForKey("1"), std::nullopt);
    EXPECT_FALSE(defaults.hasValue("2"));
    EXPECT_EQ(filesIn(fs::path(settingsFile()).concat(".data")), 0u);
}

TEST_F(UserDefaultsTest, PictureCacheKeepsTheIndexSmallAndRemovesReplacedPictures)
{
    {
        UserDefaults defaults(settingsFile());
        for (int id = 0; id < 200; ++id)
            defaults.setData(picture(20000, std::uint8_t(id)), std::to_string(id));
        // Replacing pictures leaves no stale copies behind.
        for (int id = 0; id < 50; ++id)
            defaults.setData(picture(30000, std::uint8_t(id + 1)), std::to_string(id));
        // The pictures come to more than 4,000,000 bytes, so staying under 20000 means the
        // settings file holds only a short entry for each, about 100 bytes at most.
        EXPECT_LT(fs::file_size(settingsFile()), 20000u) << "every change would rewrite every picture";
        // 250 pictures were stored under 200 keys, so the 50 replaced ones must have lost their
        // files.
        EXPECT_EQ(filesIn(fs::path(settingsFile()).concat(".data")), 200u);
    }
    UserDefaults defaults(settingsFile());
    // Key 7 was replaced in the second loop, with 30000 bytes and seed 7 + 1 = 8. Key 199 lies
    // beyond that loop and keeps its first picture.
    EXPECT_EQ(defaults.dataForKey("7"), picture(30000, 8));
    EXPECT_EQ(defaults.dataForKey("199"), picture(20000, 199));
}

// The killed writer is a forked child that writes on the settings' own
// thread, while the credential tests of this program have left GLib's threads
// running: ThreadSanitizer would end that child before it writes, though the
// child does nothing but write and be killed.
extern "C" const char* __tsan_default_options()
{
    // ThreadSanitizer's runtime calls this function for its options when the program starts; in a
    // build without it nothing does.
    return "die_after_fork=0";
}

// The parent stores a whole state, a child dies while replacing part of it, and the parent then
// opens what is left. The first store ends before the fork, because a forked child gets only the
// calling thread and would lack any other thread that store had running.
TEST_F(UserDefaultsTest, AWriterKilledBeforeTheRenameLeavesTheOldSettingsWhole)
{
    {
        UserDefaults defaults(settingsFile());
        defaults.setString("before", "uname");
        defaults.setData(picture(4000, 9), "42");
    }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        UserDefaults defaults(settingsFile());
        // SIGKILL cannot be caught, so no destructor or exit handler gets to finish or tidy up the
        // write. The hook runs when the new settings are already in the ".tmp" file but have not
        // yet taken the place of the old ones.
        defaults.setBeforeCommitHookForTesting([] { ::raise(SIGKILL); });
        defaults.setData(picture(4000, 10), "42");
        ::_exit(0); // not reached: the hook kills the writer mid-way
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Had the hook not run, the child would have left through _exit with status 0, and the checks
    // below would prove nothing about an interrupted write.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed mid-write";
    ASSERT_TRUE(fs::exists(fs::path(settingsFile()).concat(".tmp"))) << "the kill came before the new file was written";

    UserDefaults defaults(settingsFile());
    EXPECT_EQ(defaults.stringForKey("uname"), "before");
    EXPECT_EQ(defaults.dataForKey("42"), picture(4000, 9));
    // The half-done write's leftovers are cleared away.
    EXPECT_FALSE(fs::exists(fs::path(settingsFile()).concat(".tmp")));
    // The one file left is the old picture's; nothing the child may have added for its new picture
    // stays behind.
    EXPECT_EQ(filesIn(fs::path(settingsFile()).concat(".data")), 1u);
}

TEST_F(UserDefaultsTest, DamagedFileIsLoggedAndSetAsideAndTheSettingsStartEmpty)
{
    // In turn: JSON cut off before its closing braces, bytes that are not JSON, a list where an
    // object is needed, an object without any settings in it, and an empty file. The last two
    // count as damaged as well.
    const std::vector<std::string> damaged = {"{\"values\": {\"uname\": \"x\"", "\x89PNG\r\n", "[1, 2]", "{}", ""};
    for (const auto& content : damaged) {
        // A folder for each content, so that the count of files at the end concerns this one
        // alone.
        TemporaryDirectory scratch;
        const fs::path file = scratch / "settings.json";
        std::ofstream(file, std::ios::binary) << content;
        // Must stand before the store is made, since opening the file is what logs the line.
        LogCapture log;
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.hasValue("uname"));
        ASSERT_EQ(log.lines().size(), 1u) << content;
        EXPECT_NE(log.lines()[0].find("set aside as"), std::string::npos) << log.lines()[0];
        EXPECT_TRUE(defaults.setString("fresh", "uname"));
        // A second store reads the file while the first still lives, so the value was on the disk
        // when setString returned.
        EXPECT_EQ(UserDefaults(file).stringForKey("uname"), "fresh");
        EXPECT_EQ(filesIn(scratch.path()), 2u) << "the damaged copy is kept beside the new file";
    }
}

TEST_F(UserDefaultsTest, AnUnwritableFolderKeepsValuesInMemoryAndLogsOnce)
{
    // No folder can be made below a regular file, whatever rights the user has, so the test also
    // holds when run as root, where permission bits would not stop the write.
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    LogCapture log;
    UserDefaults defaults(dir / "blocker" / "settings.json");
    // The result tells whether the value reached the disk, not whether it was taken: the value is
    // readable below although the setter returned false.
    EXPECT_FALSE(defaults.setString("a", "one"));
    EXPECT_FALSE(defaults.setString("b", "two"));
    EXPECT_EQ(defaults.stringForKey("two"), "b");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(UserDefaultsTest, MainAndReadingThreadsWriteAtOnceAndTheLastValuesAreOnDisk)
{
    {
        UserDefaults defaults(settingsFile());
        // Each thread has keys of its own, so the last values are known however the two
        // interleave: the count ends at 99 and the picture, set at 0, 10 and so on, ends with seed
        // 90.
        auto writer = [&](const std::string& prefix) {
            for (int i = 0; i < 100; ++i) {
                defaults.setInteger(i, prefix + "count");
                if (i % 10 == 0)
                    defaults.setData(picture(1000, std::uint8_t(i)), prefix + "picture");
                // The picture is set in the first round, so it must be found in every round, also
                // while the other thread writes. A failed ASSERT leaves only this lambda, so the
                // thread is still joined.
                ASSERT_TRUE(defaults.dataForKey(prefix + "picture").has_value());
            }
        };
        std::thread reading(writer, "reader.");
        writer("main.");
        reading.join();
    }
    UserDefaults defaults(settingsFile());
    EXPECT_EQ(defaults.integerForKey("main.count"), 99);
    EXPECT_EQ(defaults.integerForKey("reader.count"), 99);
    EXPECT_EQ(defaults.dataForKey("reader.picture"), picture(1000, 90));
    // Twenty pictures were written under two keys, and only the last of each keeps its file.
    EXPECT_EQ(filesIn(fs::path(settingsFile()).concat(".data")), 2u);
}

// A change that must not wait for the disk reads back at once, also while a
// write holds the disk; the changes a later one overtook are skipped, and the
// last is on the disk when the settings end, beside what was set before it.
TEST_F(UserDefaultsTest, ABackgroundChangeReadsBackAtOnceAndIsOnTheDiskWhenTheSettingsEnd)
{
    const struct {
        const char* what;
        std::size_t size;
        std::size_t sideFiles;
    } cases[] = {
        {"a short list, kept in the settings file", 100, 0},
        {"a long one, in a file of its own", 4000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory scratch;
        const fs::path file = scratch / "settings.json";
        std::promise<void> release;
        // The hook may run for more than one write, and a shared future can be waited on again;
        // once the value is set, later waits return at once.
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<int> commits{0};
        {
            UserDefaults defaults(file);
            // Stored before the hook is in place, so this write is not held up and the file exists
            // when it is read below.
            ASSERT_TRUE(defaults.setString("an", "uname"));
            defaults.setBeforeCommitHookForTesting([released, &commits] {
                released.wait();
                ++commits;
            });
            for (std::uint8_t i = 0; i < 5; ++i) {
                defaults.setDataInBackground(picture(c.size, i), "mailbox");
                EXPECT_EQ(defaults.dataForKey("mailbox"), picture(c.size, i));
            }
            std::ifstream onDisk(file);
            const std::string stored((std::istreambuf_iterator<char>(onDisk)), std::istreambuf_iterator<char>());
            EXPECT_EQ(stored.find("mailbox"), std::string::npos) << "a change waited for the disk";
            // Has to come before the block ends: the store finishes its last write as it goes
            // away, and the hook would keep that write waiting for ever.
            release.set_value();
        }
        // An upper bound, because how many of the five changes the first write overtakes depends
        // on when it starts.
        EXPECT_LE(commits, 2) << "the first write, held, and the last one; those between are overtaken";
        UserDefaults defaults(file);
        EXPECT_EQ(defaults.dataForKey("mailbox"), picture(c.size, 4));
        EXPECT_EQ(defaults.stringForKey("uname"), "an");
        EXPECT_EQ(filesIn(fs::path(file).concat(".data")), c.sideFiles);
    }
}

// Settings set while a background change still waits for the disk are
// written after it: what the setter waits for holds both.
TEST_F(UserDefaultsTest, ASetterAfterABackgroundChangeReturnsWithBothOnTheDisk)
{
    {
        UserDefaults defaults(settingsFile());
        defaults.setDataInBackground(picture(4000, 3), "mailbox");
        EXPECT_TRUE(defaults.setBool(true, "savedSound"));
        // Read while the store is still alive, so it is the setter's return, and not the end of
        // the store, that put both on the disk.
        std::ifstream onDisk(settingsFile());
        // With false as the last argument, bad JSON gives a discarded value instead of an
        // exception, and the is_object check then fails the test.
        const auto root = json::parse(onDisk, nullptr, false);
        ASSERT_TRUE(root.is_object());
        EXPECT_TRUE(root["values"].contains("savedSound"));
        ASSERT_TRUE(root["data"].contains("mailbox"));
        // The entry under "data" holds only a file name, which is looked up in the ".data" folder.
        EXPECT_TRUE(fs::exists(fs::path(settingsFile()).concat(".data") / root["data"]["mailbox"]["file"].get<std::string>()));
    }
}

// The standard store belongs to the whole process. Choosing the same folder again stands for a
// restart, and the last line puts the default folder back so that later tests do not use this
// test's.
TEST_F(UserDefaultsTest, StandardSettingsLiveInTheChosenFolder)
{
    UserDefaults::setStandardDirectory(dir.path());
    UserDefaults::standardUserDefaults().setBool(true, "firstTimeRun");
    EXPECT_TRUE(fs::exists(dir / UserDefaults::fileName));
    UserDefaults::setStandardDirectory(dir.path()); // a restart
    EXPECT_TRUE(UserDefaults::standardUserDefaults().boolForKey("firstTimeRun"));
    UserDefaults::setStandardDirectory(UserDefaults::defaultDirectory());
}

TEST(UserDefaultsDirectoryTest, FollowsXdgConfigHome)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because the text getenv points to may change or go with the setenv calls below. The
    // pointer itself serves later only to tell an unset variable from an empty one, which the copy
    // cannot do.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(UserDefaults::defaultDirectory(), fs::path("/somewhere/config/vuro-online"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    ::setenv("HOME", ::getenv("HOME") ? ::getenv("HOME") : "/home/x", 1);
    // An empty XDG_CONFIG_HOME counts as unset, and the folder is then found below HOME, which was
    // given a value above in case it had none.
    EXPECT_EQ(UserDefaults::defaultDirectory(), fs::path(::getenv("HOME")) / ".config/vuro-online");
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
