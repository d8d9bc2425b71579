#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The user's settings: typed values by key, kept in one JSON file and written
// through, so every change is durable when the setter returns. Safe from any
// thread (the main thread and the connection's reading thread both write).
//
// Each write replaces the file atomically (temporary file, fsync, rename), so a
// crash leaves either the old or the new settings, never half a file. Large byte
// values (the picture cache) live in files of their own in a folder beside it,
// so that a change rewrites only the small index, not every picture. A file that
// cannot be read is reported, set aside under another name, and the settings
// start empty.
class UserDefaults {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The settings in `file`; its folder is created when missing.
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The program's settings, in standardDirectory().
    static UserDefaults& standardUserDefaults();
    // $XDG_CONFIG_HOME/vuro-online, or ~/.config/vuro-online.
    static std::filesystem::path defaultDirectory();
    // Where standardUserDefaults() keeps its file. Set before its first use (the
    // command line does); a test may set it again to start afresh.
    static void setStandardDirectory(const std::filesystem::path& directory);
    static std::filesystem::path standardDirectory();
    static constexpr const char* fileName = "settings.json";

    const std::filesystem::path& file() const { return m_file; }

    bool hasValue(const std::string& key) const;
    // Texts, numbers and booleans read as text; anything else is absent.
    std::optional<std::string> stringForKey(const std::string& key) const;
    // Numbers and booleans; anything else reads as 0.
    std::int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    // Booleans and numbers (non-zero is on); anything else is off.
    bool boolForKey(const std::string& key) const;
    std::optional<Bytes> dataForKey(const std::string& key) const;
    // A list whose items are all texts; anything else is absent.
    std::optional<std::vector<std::string>> stringArrayForKey(const std::string& key) const;
    std::optional<nlohmann::json> arrayForKey(const std::string& key) const;
    std::optional<nlohmann::json> dictionaryForKey(const std::string& key) const;
    // Any value except bytes.
    std::optional<nlohmann::json> objectForKey(const std::string& key) const;

    // Each setter makes the change durable before it returns; false when the
    // file could not be written (the value is kept in memory all the same).
    bool setString(const std::string& value, const std::string& key);
    bool setInteger(std::int64_t value, const std::string& key);
    bool setDouble(double value, const std::string& key);
    bool setBool(bool value, const std::string& key);
    // Sets every key in `keys` to `value` and writes the settings once.
    bool setBools(bool value, const std::vector<std::string>& keys);
    bool setData(const Bytes& value, const std::string& key);
    bool setStringArray(const std::vector<std::string>& value, const std::string& key);
    // Lists, dictionaries and plain values; null removes the key.
    bool setObject(const nlohmann::json& value, const std::string& key);
    bool removeObjectForKey(const std::string& key);
    // Writes the settings again; true when they are on disk.
    bool synchronize();

    // Byte values larger than this go to a file of their own.
    static constexpr std::size_t sideFileThreshold = 512;

    // Called after the new settings are in the temporary file and before the
    // rename that commits them; a test kills the process there.
    void setBeforeCommitHookForTesting(std::function<void()> hook);

private:
    struct DataEntry {
        std::shared_ptr<const Bytes> inlineBytes; // null when kept in `sideFile`
        std::string sideFile;
    };

    void load();
    void setAsideDamagedFile(const std::string& reason);
    bool storeValue(const std::string& key, nlohmann::json value);
    // Puts `value` under `key` in memory, in place of bytes kept there; m_mutex held.
    void putLocked(const std::string& key, nlohmann::json value);
    bool persist();
    std::string snapshotLocked() const;
    std::filesystem::path sideFolder() const;
    std::optional<std::string> writeSideFile(const Bytes& bytes);
    void collectUnreferencedSideFiles();

    const std::filesystem::path m_file;

    // Guards the values; never held during disk writes.
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    std::map<std::string, DataEntry> m_data;
    std::uint64_t m_generation = 0;
    std::vector<std::string> m_supersededSideFiles;

    // Serialises writes of the file, so a newer state is never overwritten by an older one.
    std::mutex m_writeMutex;
    std::uint64_t m_writtenGeneration = 0;
    bool m_lastWriteSucceeded = true;
    std::function<void()> m_beforeCommitHook;
};

} // namespace platform
