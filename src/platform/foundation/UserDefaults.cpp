/*
 * Keeps named settings in memory and writes them as one JSON file, with larger byte values in
 * files of their own in a folder beside it. A key lives either among the plain values or among the
 * byte values; storing it as one kind takes it out of the other. A change is made under m_mutex,
 * raises m_generation and hands a full snapshot to m_writer. The setters that report success then
 * wait for the disk with the lock released, while setDataInBackground returns at once. Replaced
 * side files are deleted only after settings that no longer name them are committed.
 */
#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Base64.h"

#include "platform/foundation/DurableFile.h"
#include "platform/foundation/Log.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <set>

namespace platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int formatVersion = 1;

// Guards both the standard instance and the directory override, so a change of directory and the
// first use of the standard settings cannot interleave.
std::mutex& standardMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<UserDefaults>& standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

std::optional<fs::path>& standardDirectoryOverride()
{
    static std::optional<fs::path> directory;
    return directory;
}

// The settings open in this process. Never destroyed: the standard settings
// go after the other static objects.
struct OpenSettings {
    std::mutex mutex;
    std::vector<UserDefaults*> open;
};

OpenSettings& openSettings()
{
    static OpenSettings& settings = *new OpenSettings;
    return settings;
}

// Sixteen hex digits and a suffix: the number 255 gives "00000000000000ff.bin", 20 characters,
// which fits the buffer. The generator is shared by all settings objects and threads, hence its
// own mutex. A name is not checked against the folder here; DurableFile::createNew reports a
// clash.
std::string randomSideFileName()
{
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(generator()));
    return name;
}

// Names read from the settings file are joined to the side folder, then read and later removed. A
// slash or ".." would lead out of that folder, and an empty name or "." would mean the folder
// itself.
bool isSafeSideFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// Searches arrays and objects to any depth, because one binary value deep inside would not come
// back from JSON text as bytes.
bool containsBytes(const json& value)
{
    if (value.is_binary())
        return true;
    if (value.is_structured()) {
        for (const auto& item : value)
            if (containsBytes(item))
                return true;
    }
    return false;
}

} // namespace

UserDefaults::UserDefaults(fs::path file) : m_file(std::move(file))
{
    // Settings opened again on a file read what is still on its way to it.
    auto& settings = openSettings();
    // Held until this object is listed, so two objects opened on one file load one after the
    // other. The flush also keeps load() from deleting a side file whose settings are still
    // queued. Paths are compared as spelled, without resolving links.
    std::lock_guard lock(settings.mutex);
    for (UserDefaults* other : settings.open) {
        if (other->m_file == m_file)
            other->m_writer.flush();
    }
    load();
    settings.open.push_back(this);
}

UserDefaults::~UserDefaults()
{
    // Queued writes capture this object, so they must finish before its members go. Holding the
    // list's mutex keeps a constructor on another thread from flushing an object that is being
    // destroyed.
    auto& settings = openSettings();
    std::lock_guard lock(settings.mutex);
    m_writer.flush();
    std::erase(settings.open, this);
}

fs::path UserDefaults::defaultDirectory()
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules ask. With HOME unset or empty as
    // well, the path is relative to the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return fs::path(config) / "vuro-online";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "vuro-online";
}

void UserDefaults::setStandardDirectory(const fs::path& directory)
{
    std::lock_guard lock(standardMutex());
    standardDirectoryOverride() = directory;
    // Destroys the current standard settings, which first flushes their writes. References
    // obtained earlier from standardUserDefaults() are invalid from here on; the next call opens
    // the settings in the new directory.
    standardInstance().reset();
}

fs::path UserDefaults::standardDirectory()
{
    std::lock_guard lock(standardMutex());
    return standardDirectoryOverride().value_or(defaultDirectory());
}

UserDefaults& UserDefaults::standardUserDefaults()
{
    std::lock_guard lock(standardMutex());
    auto& instance = standardInstance();
    // Works out the directory itself, since standardDirectory() would lock the same non-recursive
    // mutex again and block.
    if (!instance)
        instance = std::make_unique<UserDefaults>(standardDirectoryOverride().value_or(defaultDirectory()) / fileName);
    return *instance;
}

fs::path UserDefaults::sideFolder() const
{
    return fs::path(m_file).concat(".data");
}

// Fills the two maps from disk. It takes no m_mutex, because the constructor calls it before the
// object is listed or handed to anyone. Problems with the file leave the settings empty or drop
// single entries; they do not stop construction.
void UserDefaults::load()
{
    std::error_code error;
    // create_directories returns true only when it made the folder, so the permissions of a folder
    // that already existed are left alone.
    if (fs::create_directories(m_file.parent_path(), error))
        fs::permissions(m_file.parent_path(), fs::perms::owner_all, error);
    fs::remove(DurableFile::temporaryPathFor(m_file), error);

    std::string text;
    // A first run ends here with empty settings and nothing logged.
    if (!fs::exists(m_file, error))
        return;
    if (!DurableFile::read(m_file, text)) {
        setAsideDamagedFile("cannot be read");
        return;
    }
    // With exceptions turned off, bad JSON gives a discarded value, which the next line tests
    // together with the expected shape.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("values") || !root["values"].is_object()) {
        setAsideDamagedFile("not a settings file");
        return;
    }
    m_values = std::move(root["values"]);
    if (auto data = root.find("data"); data != root.end() && data->is_object()) {
        for (const auto& [key, stored] : data->items()) {
            DataEntry entry;
            if (stored.is_object() && stored.contains("base64") && stored["base64"].is_string()) {
                if (auto bytes = Base64::decode(stored["base64"].get<std::string>()))
                    entry.inlineBytes = std::make_shared<const Bytes>(std::move(*bytes));
            } else if (stored.is_object() && stored.contains("file") && stored["file"].is_string()
                && isSafeSideFileName(stored["file"].get<std::string>())) {
                entry.sideFile = stored["file"].get<std::string>();
            }
            // Neither form could be used: the base64 text did not decode, the file name was
            // refused, or the entry has another shape. Only this key is lost.
            if (!entry.inlineBytes && entry.sideFile.empty()) {
                Log::format("Settings: the stored bytes of \"%s\" are unreadable and were dropped", key.c_str());
                continue;
            }
            // A key found in both sections keeps its bytes, which upholds the rule that it lives
            // in one map.
            m_values.erase(key);
            m_data[key] = std::move(entry);
        }
    }

    // Files left by a write that never committed are referenced by nothing.
    std::set<std::string> referenced;
    for (const auto& [key, entry] : m_data)
        if (!entry.sideFile.empty())
            referenced.insert(entry.sideFile);
    // A missing side folder sets the error and gives an empty range, so nothing happens. If the
    // settings name only "a.bin" and the folder holds "a.bin" and "b.bin", "b.bin" is removed.
    for (const auto& item : fs::directory_iterator(sideFolder(), error)) {
        if (!referenced.count(item.path().filename().string()))
            fs::remove(item.path(), error);
    }
}

// Moves the bad file out of the way so the next write does not replace it. The name gains the time
// in seconds, as in ".damaged-1700000000". If the rename fails, the file stays put and the next
// successful write overwrites it.
void UserDefaults::setAsideDamagedFile(const std::string& reason)
{
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = fs::path(m_file).concat(".damaged-" + std::to_string(stamp));
    std::error_code error;
    fs::rename(m_file, aside, error);
    if (error) {
        Log::format("Settings file %s %s and could not be set aside (%s); starting with empty settings",
            m_file.c_str(), reason.c_str(), error.message().c_str());
        return;
    }
    Log::format("Settings file %s %s; set aside as %s, starting with empty settings", m_file.c_str(), reason.c_str(),
        aside.c_str());
}

bool UserDefaults::hasValue(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key) || m_data.count(key);
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    // Numbers and booleans are given as their JSON text, so 5 reads as "5" and true as "true".
    // Arrays and objects count as no string.
    if (found->is_string())
        return found->get<std::string>();
    if (found->is_number() || found->is_boolean())
        return found->dump();
    return std::nullopt;
}

std::int64_t UserDefaults::integerForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end())
        return 0;
    // Must come before the is_number_integer() test, which is also true for unsigned numbers. The
    // parser stores non-negative integers as unsigned, so 5 takes this path after a reload, and
    // 18446744073709551615 is held to the largest signed value.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                                 : std::int64_t(value);
    }
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (found->is_number_float()) {
        const double value = found->get<double>();
        if (!std::isfinite(value))
            return 0;
        // Converting a double outside the 64-bit range is undefined. The limits lie just inside
        // 2^63, about 9.223e18, so the cast below gets only numbers that fit. It cuts toward zero:
        // 3.9 gives 3 and -3.9 gives -3.
        if (value >= 9.2e18)
            return std::numeric_limits<std::int64_t>::max();
        if (value <= -9.2e18)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(value);
    }
    if (found->is_boolean())
        return found->get<bool>() ? 1 : 0;
    return 0;
}

double UserDefaults::doubleForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end())
        return 0;
    if (found->is_number())
        return found->get<double>();
    if (found->is_boolean())
        return found->get<bool>() ? 1 : 0;
    return 0;
}

bool UserDefaults::boolForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    // Any number but zero is true, so 0.5 is too. A string is false whatever it says, even "true".
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_number())
        return found->get<double>() != 0;
    return false;
}

// Looks for the bytes in the entry itself, then in the copy waiting to be written, then on disk.
// The file name is copied out so that m_mutex is not held during the read.
std::optional<UserDefaults::Bytes> UserDefaults::dataForKey(const std::string& key) const
{
    // A side file is read outside the lock; if a writer replaced it meanwhile, the
    // next look finds the new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string sideFile;
        {
            std::lock_guard lock(m_mutex);
            auto found = m_data.find(key);
            if (found == m_data.end())
                return std::nullopt;
            if (found->second.inlineBytes)
                return *found->second.inlineBytes;
            if (found->second.unwrittenBytes)
                return *found->second.unwrittenBytes;
            sideFile = found->second.sideFile;
        }
        std::string text;
        if (DurableFile::read(sideFolder() / sideFile, text))
            return Bytes(text.begin(), text.end());
        // Tells a replaced file from a lost one. If the entry named "a.bin" and now names "b.bin",
        // the second pass reads "b.bin"; if it still names "a.bin", the file really is missing and
        // that is logged.
        std::lock_guard lock(m_mutex);
        auto found = m_data.find(key);
        if (found == m_data.end() || found->second.sideFile != sideFile)
            continue;
        Log::format("Settings: the bytes of \"%s\" are missing from %s", key.c_str(), sideFolder().c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArrayForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end() || !found->is_array())
        return std::nullopt;
    std::vector<std::string> texts;
    // One item that is not a string refuses the whole array, while an empty array gives an empty
    // list.
    for (const auto& item : *found) {
        if (!item.is_string())
            return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<json> UserDefaults::arrayForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (!value || !value->is_array())
        return std::nullopt;
    return value;
}

std::optional<json> UserDefaults::dictionaryForKey(const std::string& key) const
{
    auto value = objectForKey(key);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

std::optional<json> UserDefaults::objectForKey(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return *found;
}

bool UserDefaults::setString(const std::string& value, const std::string& key)
{
    return storeValue(key, value);
}

bool UserDefaults::setInteger(std::int64_t value, const std::string& key)
{
    return storeValue(key, value);
}

bool UserDefaults::setDouble(double value, const std::string& key)
{
    // JSON has no form for infinity or NaN, so the old value is kept and the caller gets false.
    if (!std::isfinite(value)) {
        Log::format("Settings: \"%s\" cannot hold a number that is not finite", key.c_str());
        return false;
    }
    return storeValue(key, value);
}

bool UserDefaults::setBool(bool value, const std::string& key)
{
    return storeValue(key, value);
}

bool UserDefaults::setStringArray(const std::vector<std::string>& value, const std::string& key)
{
    return storeValue(key, json(value));
}

bool UserDefaults::setObject(const json& value, const std::string& key)
{
    // Storing null means removing the key, so hasValue() is false afterwards.
    if (value.is_null())
        return removeObjectForKey(key);
    if (value.is_discarded() || containsBytes(value)) {
        Log::format("Settings: \"%s\" cannot hold this kind of value", key.c_str());
        return false;
    }
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        return setDouble(value.get<double>(), key);
    return storeValue(key, value);
}

// Changes all the keys under one lock and one generation, so a single snapshot carries them
// together and the file cannot hold only some of them.
bool UserDefaults::setBools(bool value, const std::vector<std::string>& keys)
{
    if (keys.empty())
        return true;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& key : keys)
            putLocked(key, value);
        generation = ++m_generation;
        writeInBackgroundLocked();
    }
    return waitForWrite(generation);
}

// The inner block releases m_mutex before the wait. The write job takes that mutex too, so waiting
// with it held would never end.
bool UserDefaults::storeValue(const std::string& key, json value)
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        putLocked(key, std::move(value));
        generation = ++m_generation;
        writeInBackgroundLocked();
    }
    return waitForWrite(generation);
}

// The caller holds m_mutex and raises m_generation itself, which lets setBools count many keys as
// one change. A side file the key had is only listed for removal, as the settings on disk still
// name it.
void UserDefaults::putLocked(const std::string& key, json value)
{
    if (auto found = m_data.find(key); found != m_data.end()) {
        if (!found->second.sideFile.empty())
            m_supersededSideFiles.push_back(found->second.sideFile);
        m_data.erase(found);
    }
    m_values[key] = std::move(value);
}

bool UserDefaults::setData(const Bytes& value, const std::string& key)
{
    DataEntry entry;
    // A value of exactly the threshold size stays inline. A larger one is written to its file
    // before the entry changes, so a failure here leaves the old value in place.
    if (value.size() > sideFileThreshold) {
        auto name = writeSideFile(value);
        if (!name)
            return false;
        entry.sideFile = std::move(*name);
    } else {
        entry.inlineBytes = std::make_shared<const Bytes>(value);
    }
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        putDataLocked(key, std::move(entry));
        generation = m_generation;
        writeInBackgroundLocked();
    }
    return waitForWrite(generation);
}

// Unlike putLocked, this raises m_generation itself. The returned reference points into m_data, so
// use it only while m_mutex is held.
UserDefaults::DataEntry& UserDefaults::putDataLocked(const std::string& key, DataEntry entry)
{
    m_values.erase(key);
    auto& slot = m_data[key];
    if (!slot.sideFile.empty())
        m_supersededSideFiles.push_back(slot.sideFile);
    slot = std::move(entry);
    ++m_generation;
    return slot;
}

// Gives no result: a failed write is only logged. Until a large value has its file, unwrittenBytes
// lets dataForKey answer from memory.
void UserDefaults::setDataInBackground(const Bytes& value, const std::string& key)
{
    DataEntry entry;
    if (value.size() > sideFileThreshold) {
        entry.sideFile = randomSideFileName();
        entry.unwrittenBytes = std::make_shared<const Bytes>(value);
    } else {
        entry.inlineBytes = std::make_shared<const Bytes>(value);
    }
    std::lock_guard lock(m_mutex);
    const DataEntry& slot = putDataLocked(key, std::move(entry));
    // Before the settings that name it.
    if (const std::string sideFile = slot.sideFile; !sideFile.empty())
        m_writer.write(sideFolder() / sideFile, [this, sideFile] { writeSideFileInBackground(sideFile); });
    // Queued after the side file: were the settings committed first, a crash in between would
    // leave them naming a file that is not there.
    writeInBackgroundLocked();
}

bool UserDefaults::removeObjectForKey(const std::string& key)
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        const bool hadValue = m_values.erase(key) > 0;
        auto found = m_data.find(key);
        // Removing an unknown key succeeds without a write.
        if (!hadValue && found == m_data.end())
            return true;
        if (found != m_data.end()) {
            if (!found->second.sideFile.empty())
                m_supersededSideFiles.push_back(found->second.sideFile);
            m_data.erase(found);
        }
        generation = ++m_generation;
        writeInBackgroundLocked();
    }
    return waitForWrite(generation);
}

bool UserDefaults::synchronize()
{
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        generation = m_generation;
        // The failed state was already handed over, so only a forced write tries it again. After a
        // success, this merely waits for what is queued.
        if (!m_lastWriteSucceeded)
            writeInBackgroundLocked(true);
    }
    return waitForWrite(generation);
}

void UserDefaults::setBeforeCommitHookForTesting(std::function<void()> hook)
{
    std::lock_guard lock(m_mutex);
    m_beforeCommitHook = std::move(hook);
}

// Needs m_mutex held. Entries without inline bytes are stored by file name, even while their file
// is still waiting to be written.
std::string UserDefaults::snapshotLocked() const
{
    json data = json::object();
    for (const auto& [key, entry] : m_data) {
        if (entry.inlineBytes)
            data[key] = {{"base64", Base64::encode(*entry.inlineBytes)}};
        else
            data[key] = {{"file", entry.sideFile}};
    }
    json root = {{"format", formatVersion}, {"values", m_values}, {"data", std::move(data)}};
    // Text that is not valid UTF-8 has its bad bytes replaced; the default handling would throw.
    return root.dump(1, '\t', false, json::error_handler_t::replace);
}

std::optional<std::string> UserDefaults::writeSideFile(const Bytes& bytes)
{
    std::error_code error;
    fs::create_directories(sideFolder(), error);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A name already taken leads to another random one, four tries in all. Any other failure ends
    // the attempt at once.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string name = randomSideFileName();
        switch (DurableFile::createNew(sideFolder() / name, content)) {
        case DurableFile::Created:
            return name;
        case DurableFile::AlreadyExists:
            continue;
        case DurableFile::Failed:
            Log::format("Settings: could not write into %s: %s", sideFolder().c_str(), std::strerror(errno));
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void UserDefaults::writeInBackgroundLocked(bool again)
{
    if (m_handedGeneration == m_generation && !again)
        return;
    m_handedGeneration = m_generation;
    // The snapshot is taken now, under the caller's lock, so the job writes exactly the state of
    // this generation whatever changes later.
    m_writer.write(m_file, [this, generation = m_generation, text = snapshotLocked()] { writeSettings(generation, text); });
}

bool UserDefaults::waitForWrite(std::uint64_t generation)
{
    m_writer.flush();
    std::lock_guard lock(m_mutex);
    // A newer write counts too, since each snapshot holds the whole state: a caller waiting for 8
    // is content with 9. If the latest write failed, the answer is false even when 8 had reached
    // the disk.
    return m_lastWriteSucceeded && m_writtenGeneration >= generation;
}

void UserDefaults::writeSettings(std::uint64_t generation, const std::string& text)
{
    std::function<void()> beforeCommit;
    {
        std::lock_guard lock(m_mutex);
        // Copied out so that the hook runs without m_mutex and may itself use these settings'
        // getters.
        beforeCommit = m_beforeCommitHook;
    }
    std::string failure;
    const bool written = DurableFile::replace(m_file, text, beforeCommit, failure);
    bool firstFailure = false;
    {
        std::lock_guard lock(m_mutex);
        // Logs only the step from success to failure, so a full disk does not add a line for each
        // change. The next success makes a later failure worth logging again.
        firstFailure = !written && m_lastWriteSucceeded;
        m_lastWriteSucceeded = written;
        if (written)
            m_writtenGeneration = generation;
    }
    if (firstFailure)
        Log::format("Settings: could not write %s: %s", m_file.c_str(), failure.c_str());
    if (written)
        collectUnreferencedSideFiles();
}

void UserDefaults::writeSideFileInBackground(const std::string& name)
{
    std::shared_ptr<const Bytes> bytes;
    {
        std::lock_guard lock(m_mutex);
        // The job knows only the file name, so it searches for the entry. Sharing the pointer
        // keeps the bytes alive during the write even if the key is replaced meanwhile.
        for (const auto& [key, entry] : m_data) {
            if (entry.sideFile == name && entry.unwrittenBytes)
                bytes = entry.unwrittenBytes;
        }
        if (!bytes) {
            // Replaced before its turn came, and by a change whose settings
            // were handed over with it: no settings still to be written name it.
            std::erase(m_supersededSideFiles, name);
            return;
        }
    }
    std::error_code error;
    fs::create_directories(sideFolder(), error);
    const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (DurableFile::createNew(sideFolder() / name, content) != DurableFile::Created) {
        // Still read back from memory until the program ends.
        Log::format("Settings: could not write into %s: %s", sideFolder().c_str(), std::strerror(errno));
        return;
    }
    // The file can now answer reads, so the memory copy goes. If the key was replaced during the
    // write, no entry matches and the file is left to the superseded list.
    std::lock_guard lock(m_mutex);
    for (auto& [key, entry] : m_data) {
        if (entry.sideFile == name)
            entry.unwrittenBytes.reset();
    }
}

void UserDefaults::collectUnreferencedSideFiles()
{
    // Called on the writing thread once generation m_writtenGeneration is on disk.
    // A file superseded in memory is unreferenced on disk only once a state newer
    // than its replacement has been committed; until then it stays.
    std::vector<std::string> removable;
    {
        std::lock_guard lock(m_mutex);
        // Suppose generation 5 replaces "a.bin" while 4 is being written. When 4 is committed it
        // still names "a.bin", so 4 against 5 stops here; the commit of 5 removes the file.
        if (m_writtenGeneration != m_generation)
            return;
        removable.swap(m_supersededSideFiles);
    }
    std::error_code error;
    // Errors are ignored, as a file left behind is referenced by nothing and load() removes it at
    // a later start.
    for (const auto& name : removable)
        fs::remove(sideFolder() / name, error);
}

} // namespace platform
