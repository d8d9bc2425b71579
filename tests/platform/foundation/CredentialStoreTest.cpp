/*
 * Exercises the credential stores: one in memory, one that holds a run's passwords over another
 * store, and one that talks to the Secret Service over D-Bus. The Secret Service tests point the
 * environment at a bus that is absent or silent, then check that calls fail in bounded time with a
 * single log line. The last test saves a whole sign-in and searches the files and the log for the
 * password. Environment variables must be set before a store is first used.
 */
#include "platform/foundation/CredentialStore.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/SecretServiceCredentialStore.h"
#include "platform/foundation/SessionCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "support/ForgetfulCredentialStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::CredentialStore;
using platform::MemoryCredentialStore;
using platform::SecretServiceCredentialStore;
using platform::SessionCredentialStore;
using platform::UserDefaults;
using testing_support::LogCapture;
using testing_support::TemporaryDirectory;
namespace fs = std::filesystem;

// GLib is not built for ThreadSanitizer: its threads synchronise in ways the
// sanitizer cannot see (futexes, eventfds), which it would report as races.
extern "C" const char* __tsan_default_suppressions()
{
    // One suppression per line, as type:pattern. The called_from_lib entries ignore intercepted
    // calls made from inside a library; the others mute reports whose stack passes through it.
    return "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libsecret-1.so.0\n"
           "race:libglib-2.0.so.0\n"
           "race:libgio-2.0.so.0\n"
           "mutex:libgobject-2.0.so.0\n"
           "mutex:libglib-2.0.so.0\n"
           "deadlock:libgobject-2.0.so.0\n"
           "deadlock:libglib-2.0.so.0\n";
}

namespace {

// Sets an environment variable for one test (each test runs in a process of its own).
void setEnvironment(const char* name, const std::string& value)
{
    ::setenv(name, value.c_str(), 1);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Uses the store three times and checks that it kept nothing, logged once, and
// never waited much longer than `patience`.
void expectKeepsNothingAndSaysSoOnce(SecretServiceCredentialStore& store, double patience)
{
    // Starts before the first call, so the one expected message cannot slip by uncounted.
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.setPassword("hunter2", CredentialStore::password));
    EXPECT_EQ(store.passwordForName(CredentialStore::password), std::nullopt);
    store.removePassword(CredentialStore::password);
    // Generous: the first call starts GLib's I/O layer, slow on a loaded machine
    // under the thread sanitizer. What matters is that nothing hangs and that a
    // missing service is not waited for (those stores allow it 20 seconds).
    EXPECT_LT(secondsSince(start), patience + 5.0);
    EXPECT_FALSE(store.isAvailable());
    // Stops the test when the count is wrong, since the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("passwords are not kept"), std::string::npos) << log.lines()[0];
}

TEST(CredentialStoreTest, MemoryStoreKeepsEachEntryApart)
{
    MemoryCredentialStore store;
    EXPECT_TRUE(store.setPassword("a", CredentialStore::loginOldPass));
    EXPECT_TRUE(store.setPassword("b", CredentialStore::loginNewPass));
    // Removing one name must leave the other readable.
    store.removePassword(CredentialStore::loginNewPass);
    EXPECT_EQ(store.passwordForName(CredentialStore::loginOldPass), "a");
    EXPECT_EQ(store.passwordForName(CredentialStore::loginNewPass), std::nullopt);
}

// Forwards to a store that outlives it, as the Secret Service outlives one run.
class LastingStore final : public CredentialStore {
public:
    // SessionCredentialStore takes ownership of the store it is given, so a MemoryCredentialStore
    // passed in directly would die with it. This wrapper can be destroyed while the entries stay
    // in m_kept.
    explicit LastingStore(MemoryCredentialStore& kept) : m_kept(kept) {}
    bool setPassword(const std::string& value, const std::string& name) override { return m_kept.setPassword(value, name); }
    std::optional<std::string> passwordForName(const std::string& name) override { return m_kept.passwordForName(name); }
    void removePassword(const std::string& name) override { m_kept.removePassword(name); }

private:
    MemoryCredentialStore& m_kept;
};

TEST(CredentialStoreTest, SessionStoreHoldsThisRunsPasswordsWhereNothingLasts)
{
    SessionCredentialStore store(std::make_unique<testing_support::ForgetfulCredentialStore>());
    // The result tells whether the password will last, not whether it can be read: false here, yet
    // the next line gets it back.
    EXPECT_FALSE(store.setPassword("mk-1", CredentialStore::loginOldPass)) << "not kept beyond this run";
    EXPECT_EQ(store.passwordForName(CredentialStore::loginOldPass), "mk-1");
    store.setPassword("mk-2", CredentialStore::loginOldPass);
    EXPECT_EQ(store.passwordForName(CredentialStore::loginOldPass), "mk-2");
    // A name that was never set gives nullopt, even while another entry is held.
    EXPECT_EQ(store.passwordForName(CredentialStore::password), std::nullopt);
    store.removePassword(CredentialStore::loginOldPass);
    EXPECT_EQ(store.passwordForName(CredentialStore::loginOldPass), std::nullopt);
}

TEST(CredentialStoreTest, SessionStoreStillRemembersThroughALastingStore)
{
    MemoryCredentialStore keyring;
    {
        // The scope ends the first run before the keyring is examined, so only what was written
        // through can be found there.
        SessionCredentialStore firstRun(std::make_unique<LastingStore>(keyring));
        EXPECT_TRUE(firstRun.setPassword("mk", CredentialStore::password));
        firstRun.setPassword("gone", CredentialStore::registerPassword);
        // The removal must reach the keyring as well as the session's own copy, or the entry would
        // return in the next run.
        firstRun.removePassword(CredentialStore::registerPassword);
    }
    EXPECT_EQ(keyring.passwordForName(CredentialStore::password), "mk");
    EXPECT_EQ(keyring.passwordForName(CredentialStore::registerPassword), std::nullopt);
    SessionCredentialStore nextRun(std::make_unique<LastingStore>(keyring));
    EXPECT_EQ(nextRun.passwordForName(CredentialStore::password), "mk");
}

TEST(CredentialStoreTest, WithoutASessionBusNothingIsKeptAndNothingWaits)
{
    TemporaryDirectory runtime;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no address set, GLib looks for a socket called "bus" in this directory. A fresh one
    // keeps the test away from the session bus of whoever runs it.
    setEnvironment("XDG_RUNTIME_DIR", runtime.path().string());
    SecretServiceCredentialStore store(20.0);
    // The store may wait 20 seconds but the check allows only 5 in all, so sitting out the timeout
    // even once would fail.
    expectKeepsNothingAndSaysSoOnce(store, 0.0);
}

TEST(CredentialStoreTest, ABusAddressThatLeadsNowhereKeepsNothing)
{
    TemporaryDirectory runtime;
    // Here an address is given and the connection itself fails, unlike the test above, where there
    // is no address.
    setEnvironment("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime / "no-such-socket").string());
    SecretServiceCredentialStore store(20.0);
    expectKeepsNothingAndSaysSoOnce(store, 0.0);
}

TEST(CredentialStoreTest, ABusThatNeverAnswersIsGivenUpAfterTheTimeOut)
{
    TemporaryDirectory runtime;
    const std::string path = (runtime / "bus").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the closing zero, which std::copy does not write; it comes
    // from the zeroed address.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The kernel completes connections into the backlog without accept(), so the client connects
    // and then waits for a reply until its own 0.3 seconds are up.
    ASSERT_EQ(::listen(listener, 4), 0); // accepts connections, never says a word

    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setEnvironment("XDG_RUNTIME_DIR", runtime.path().string());
    SecretServiceCredentialStore store(0.3);
    expectKeepsNothingAndSaysSoOnce(store, 0.3);
    ::close(listener);
}

bool fileContains(const fs::path& file, const std::string& needle)
{
    // Reads the whole file as raw bytes, so a match may span lines. A file that cannot be opened
    // reads as empty and gives false.
    std::ifstream in(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return content.find(needle) != std::string::npos;
}

// What a "stay signed in" sign-in saves, through either store: the user name in
// the settings, the password and its copies in the credential store.
TEST(CredentialStoreTest, StaySignedInLeavesNoPasswordInTheSettingsTheLogOrAnyFile)
{
    const std::string secret = "Mật-khẩu-42!";
    const std::string secretBase64 = "TeT1gTQsj9jttry3OOTuGN=="; // how bytes would be stored
    TemporaryDirectory home;
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setEnvironment("XDG_RUNTIME_DIR", (home / "runtime").string());
    setEnvironment("XDG_CONFIG_HOME", (home / "config").string());
    setEnvironment("HOME", home.path().string());
    // Comes after the variables are set, since the settings file is expected under home/config at
    // the end.
    UserDefaults::setStandardDirectory(UserDefaults::defaultDirectory());

    LogCapture log;
    // The first pass uses a store that works, the second a Secret Service with no bus to reach, so
    // a fallback that wrote the password elsewhere would show up too.
    for (int storeKind = 0; storeKind < 2; ++storeKind) {
        if (storeKind == 0)
            CredentialStore::setSharedForTesting(std::make_unique<MemoryCredentialStore>());
        else
            CredentialStore::setSharedForTesting(std::make_unique<SecretServiceCredentialStore>(0.5));
        auto& settings = UserDefaults::standardUserDefaults();
        auto& passwords = CredentialStore::shared();
        settings.setString("nguyenvan", "uname");
        settings.setBool(true, "savednextLogin");
        settings.setString("nguyenvan", "VURO_LOGIN_USERNAME");
        for (const char* name : {CredentialStore::password, CredentialStore::loginOldPass,
                 CredentialStore::loginNewPass, CredentialStore::registerPassword})
            passwords.setPassword(secret, name);
        // Only the memory store can hand the password back; in the second pass there is no service
        // to keep it.
        if (storeKind == 0) {
            EXPECT_EQ(passwords.passwordForName(CredentialStore::loginOldPass), secret);
        }
        // Brings the settings to disk in each pass, so that the search below has a file to read.
        settings.synchronize();
    }
    CredentialStore::setSharedForTesting(nullptr);
    UserDefaults::setStandardDirectory(UserDefaults::defaultDirectory());

    // Counted because an empty directory would pass the search without checking anything.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        EXPECT_FALSE(fileContains(entry.path(), secret)) << entry.path();
        EXPECT_FALSE(fileContains(entry.path(), secretBase64)) << entry.path();
    }
    EXPECT_GE(files, 1u) << "the settings file was written";
    // Finding the user name shows that the settings really landed in a searched file and that
    // fileContains() can find text in it.
    EXPECT_TRUE(fileContains(home / "config/vuro-online/settings.json", "nguyenvan"));
    // The capture began before the first pass, so messages from both stores are searched.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
