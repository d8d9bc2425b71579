/*
 * Keeps passwords in the desktop's Secret Service through libsecret, which is loaded at run time.
 * Storing, looking up and removing each take m_mutex and hand one libsecret call to run(), which
 * checks for a session bus, loads the library, limits the call's time and handles its error. A
 * call without an error makes the state Available; a failure makes it Missing. Nothing here leaves
 * Missing again, so after one failure later calls return at once without trying.
 */
#include "platform/foundation/SecretServiceCredentialStore.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/SharedLibrary.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <variant>

namespace platform {

namespace {

const SecretSchema& passwordSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema s;
        // libsecret reads the attributes up to the first entry with a null name; zeroing provides
        // that end mark.
        std::memset(&s, 0, sizeof s);
        // Part of what libsecret matches on, so another name here would no longer find passwords
        // already stored.
        s.name = "online.vuro.Password";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "name";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return schema;
}

// GLib would start a bus of its own (dbus-launch) when it finds none, which can
// hang without a display; we never let it get that far.
bool sessionBusAnnounced()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat info {};
    // With XDG_RUNTIME_DIR set to /run/user/1000 this is /run/user/1000/bus; it must be a socket,
    // not just any file.
    const std::string socket = std::string(runtime) + "/bus";
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

// libsecret, and GLib's object and I/O libraries under it, are opened when the
// password store is first used, and only where a session bus is announced.
struct SecretServiceCredentialStore::Library {
    // decltype only reads the declared types, so the program needs no link to these libraries;
    // library() fills in the addresses.
    decltype(&secret_password_store_sync) password_store_sync = nullptr;
    decltype(&secret_password_lookup_sync) password_lookup_sync = nullptr;
    decltype(&secret_password_clear_sync) password_clear_sync = nullptr;
    decltype(&secret_password_free) password_free = nullptr;
    decltype(&g_cancellable_new) cancellable_new = nullptr;
    decltype(&g_cancellable_cancel) cancellable_cancel = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
};

const std::variant<SecretServiceCredentialStore::Library, std::string>& SecretServiceCredentialStore::library()
{
    // Runs once per process. The outcome is kept, either the functions or the reason for the
    // failure, so a failed load is not tried again.
    static const std::variant<Library, std::string> loaded = []() -> std::variant<Library, std::string> {
        SharedLibrary opened("libsecret-1.so.0");
        Library secret;
        if (!opened.bind(secret.password_store_sync, "secret_password_store_sync")
            || !opened.bind(secret.password_lookup_sync, "secret_password_lookup_sync")
            || !opened.bind(secret.password_clear_sync, "secret_password_clear_sync")
            || !opened.bind(secret.password_free, "secret_password_free")
            || !opened.bind(secret.cancellable_new, "g_cancellable_new")
            || !opened.bind(secret.cancellable_cancel, "g_cancellable_cancel")
            || !opened.bind(secret.object_unref, "g_object_unref")
            || !opened.bind(secret.error_free, "g_error_free"))
            return opened.error();
        return secret;
    }();
    return loaded;
}

SecretServiceCredentialStore::SecretServiceCredentialStore(double timeoutSeconds) : m_timeoutSeconds(timeoutSeconds)
{
}

bool SecretServiceCredentialStore::isAvailable()
{
    std::lock_guard lock(m_mutex);
    // An untried store counts as available; only a failed attempt turns the answer to false.
    return m_state != State::Missing;
}

void SecretServiceCredentialStore::giveUp(const std::string& reason)
{
    // Needs m_mutex held. As run() returns early once the state is Missing, the message below is
    // logged once for this store.
    m_state = State::Missing;
    Log::format("Password store: the desktop's Secret Service is not available (%s); passwords are not kept",
        reason.c_str());
}

// Needs m_mutex held by the caller. Runs `call` on the calling thread and returns true only if it
// left no error.
bool SecretServiceCredentialStore::run(const std::function<void(const Library&, GCancellable*, GError**)>& call)
{
    if (m_state == State::Missing)
        return false;
    // Checked until the first success; after that the bus is taken to be there.
    if (m_state == State::Unknown && !sessionBusAnnounced()) {
        giveUp("no session bus");
        return false;
    }
    const auto& loaded = library();
    if (const auto* reason = std::get_if<std::string>(&loaded)) {
        giveUp(*reason);
        return false;
    }
    const Library& secret = std::get<Library>(loaded);

    GCancellable* cancellable = secret.cancellable_new();
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    bool timedOut = false;
    // The synchronous libsecret calls accept a cancellable but no time-out, so a second thread
    // cancels the call when the time is up. It may capture locals by reference because it is
    // joined before they go.
    std::thread watchdog([&] {
        std::unique_lock lock(doneMutex);
        // The predicate covers a call that ends before this thread starts to wait: `done` is
        // already true and the wait returns at once.
        if (!doneChanged.wait_for(lock, std::chrono::duration<double>(m_timeoutSeconds), [&] { return done; })) {
            timedOut = true;
            secret.cancellable_cancel(cancellable);
        }
    });
    GError* error = nullptr;
    call(secret, cancellable, &error);
    {
        std::lock_guard lock(doneMutex);
        done = true;
    }
    doneChanged.notify_one();
    // Must come before the unref and the reading of timedOut, since the watchdog may still be
    // using both.
    watchdog.join();
    secret.object_unref(cancellable);

    // The error alone decides: a call that succeeds just as the time runs out still counts as a
    // success.
    if (error) {
        // A cancelled call also ends in an error, so the time-out is named in place of the
        // library's own message.
        giveUp(timedOut ? "no answer in time" : error->message);
        secret.error_free(error);
        return false;
    }
    m_state = State::Available;
    return true;
}

bool SecretServiceCredentialStore::setPassword(const std::string& value, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    const std::string label = "Vuro Online " + name;
    return run([&](const Library& secret, GCancellable* cancellable, GError** error) {
        // The trailing arguments are attribute names and values closed by nullptr, and must fit
        // the schema. An item with the same attributes is replaced.
        secret.password_store_sync(&passwordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
            cancellable, error, "name", name.c_str(), nullptr);
    });
}

std::optional<std::string> SecretServiceCredentialStore::passwordForName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    std::optional<std::string> found;
    // The result is not needed: a refused or failed call leaves `found` empty, just as an unknown
    // name does.
    run([&](const Library& secret, GCancellable* cancellable, GError** error) {
        gchar* password = secret.password_lookup_sync(&passwordSchema(), cancellable, error, "name", name.c_str(), nullptr);
        if (password) {
            found = password;
            // libsecret allocated the text, so its own function frees it, after the copy into
            // `found`.
            secret.password_free(password);
        }
    });
    return found;
}

void SecretServiceCredentialStore::removePassword(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    run([&](const Library& secret, GCancellable* cancellable, GError** error) {
        // A name with nothing stored is not an error, so the store stays available.
        secret.password_clear_sync(&passwordSchema(), cancellable, error, "name", name.c_str(), nullptr);
    });
}

} // namespace platform
