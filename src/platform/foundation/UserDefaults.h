#pragma once

#include "platform/foundation/FileWriter.h"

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
// through, so every change is durable when the setter returns (but those of
// setDataInBackground(), which reach the disk soon). Safe from any thread (the
// main thread and the connection's reading thread both write).
//
// Every write of the file and of its side files runs on the settings' own
// writing thread, in the order of the changes. Each replaces the file
// atomically (temporary file, fsync, rename), so a crash leaves either the old
// or the new settings, never half a file. Large byte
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
    // The same change for a caller that must not wait for the disk (the main
    // thread, storing a list again after each of many changes): it reads back
    // at once, and reaches the disk after the changes before it; a later change
    // written first may spare the disk this one. synchronize(), the end of
    // these settings and settings opened again on the same file wait for it.
    void setDataInBackground(const Bytes& value, const std::string& key);
    bool setStringArray(const std::vector<std::string>& value, const std::string& key);
    // Lists, dictionaries and plain values; null removes the key.
    bool setObject(const nlohmann::json& value, const std::string& key);
    bool removeObjectForKey(const std::string& key);
    // Waits for every change to be on the disk, writing the settings again if
    // the last write failed; true when they are there.
    bool synchronize();

    // Byte values larger than this go to a file of their own.
    static constexpr std::size_t sideFileThreshold = 512;

    // Called on the writing thread after the new settings are in the temporary
    // file and before the rename that commits them; a test kills the process
    // there, or holds the disk back.
    void setBeforeCommitHookForTesting(std::function<void()> hook);

private:
    struct DataEntry {
        std::shared_ptr<const Bytes> inlineBytes; // null when kept in `sideFile`
        std::string sideFile;
        // The side file's bytes while its write waits on the writing thread.
        std::shared_ptr<const Bytes> unwrittenBytes;
    };

    void load();
    void setAsideDamagedFile(const std::string& reason);
    bool storeValue(const std::string& key, nlohmann::json value);
    // Puts `value` under `key` in memory, in place of bytes kept there; m_mutex held.
    void putLocked(const std::string& key, nlohmann::json value);
    // Puts `entry` under `key` in place of what was there, whose side file
    // is then left to be deleted, and counts a new generation; m_mutex held.
    DataEntry& putDataLocked(const std::string& key, DataEntry entry);
    // Hands the current settings to the writing thread, unless they are
    // already on their way (`again`: even so). m_mutex held, so that the
    // writes are handed over in the order of the changes they hold.
    void writeInBackgroundLocked(bool again = false);
    // Waits until the settings of `generation` or newer are on the disk;
    // false when they could not be written. m_mutex not held.
    bool waitForWrite(std::uint64_t generation);
    void writeSettings(std::uint64_t generation, const std::string& text);
    void writeSideFileInBackground(const std::string& name);
    std::string snapshotLocked() const;
    std::filesystem::path sideFolder() const;
    std::optional<std::string> writeSideFile(const Bytes& bytes);
    void collectUnreferencedSideFiles();

    const std::filesystem::path m_file;

    // Guards everything below; never held during disk writes.
    mutable std::mutex m_mutex;
    nlohmann::json m_values = nlohmann::json::object();
    std::map<std::string, DataEntry> m_data;
    std::uint64_t m_generation = 0;
    std::vector<std::string> m_supersededSideFiles;
    std::uint64_t m_handedGeneration = 0;
    std::uint64_t m_writtenGeneration = 0;
    bool m_lastWriteSucceeded = true;
    std::function<void()> m_beforeCommitHook;

    // Last, so that it goes first: the writes still waiting run while what
    // they read is still there.
    FileWriter m_writer;
};

} // namespace platform
