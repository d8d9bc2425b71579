#include "platform/foundation/SecretServiceCredentialStore.h"

#include "platform/foundation/Log.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace platform {

namespace {

const SecretSchema& passwordSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema s;
        std::memset(&s, 0, sizeof s);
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
    const std::string socket = std::string(runtime) + "/bus";
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(double timeoutSeconds) : m_timeoutSeconds(timeoutSeconds)
{
}

bool SecretServiceCredentialStore::isAvailable()
{
    std::lock_guard lock(m_mutex);
    return m_state != State::Missing;
}

void SecretServiceCredentialStore::giveUp(const std::string& reason)
{
    m_state = State::Missing;
    Log::format("Password store: the desktop's Secret Service is not available (%s); passwords are not kept",
        reason.c_str());
}

bool SecretServiceCredentialStore::run(const std::function<void(GCancellable*, GError**)>& call)
{
    if (m_state == State::Missing)
        return false;
    if (m_state == State::Unknown && !sessionBusAnnounced()) {
        giveUp("no session bus");
        return false;
    }

    GCancellable* cancellable = g_cancellable_new();
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    bool timedOut = false;
    std::thread watchdog([&] {
        std::unique_lock lock(doneMutex);
        if (!doneChanged.wait_for(lock, std::chrono::duration<double>(m_timeoutSeconds), [&] { return done; })) {
            timedOut = true;
            g_cancellable_cancel(cancellable);
        }
    });
    GError* error = nullptr;
    call(cancellable, &error);
    {
        std::lock_guard lock(doneMutex);
        done = true;
    }
    doneChanged.notify_one();
    watchdog.join();
    g_object_unref(cancellable);

    if (error) {
        giveUp(timedOut ? "no answer in time" : error->message);
        g_error_free(error);
        return false;
    }
    m_state = State::Available;
    return true;
}

bool SecretServiceCredentialStore::setPassword(const std::string& value, const std::string& name)
{
    std::lock_guard lock(m_mutex);
    const std::string label = "Vuro Online " + name;
    return run([&](GCancellable* cancellable, GError** error) {
        secret_password_store_sync(&passwordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
            cancellable, error, "name", name.c_str(), nullptr);
    });
}

std::optional<std::string> SecretServiceCredentialStore::passwordForName(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    std::optional<std::string> found;
    run([&](GCancellable* cancellable, GError** error) {
        gchar* secret = secret_password_lookup_sync(&passwordSchema(), cancellable, error, "name", name.c_str(), nullptr);
        if (secret) {
            found = secret;
            secret_password_free(secret);
        }
    });
    return found;
}

void SecretServiceCredentialStore::removePassword(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    run([&](GCancellable* cancellable, GError** error) {
        secret_password_clear_sync(&passwordSchema(), cancellable, error, "name", name.c_str(), nullptr);
    });
}

} // namespace platform
