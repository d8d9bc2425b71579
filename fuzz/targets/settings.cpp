// The settings store opened on a damaged file: the input is the settings file as
// found on disk. Every stored key is read through every typed getter, stored
// bytes are read as the keyed archives (the mailbox) and stored texts as the
// pending purchase receipts. Whatever the settings store accepted, it writes
// back and reads again unchanged.
// Libraries: lobby app_model

#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "app/model/VuroMessage.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/KeyedArchive.h"
#include "platform/foundation/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace fs = std::filesystem;
using platform::UserDefaults;

namespace {

const fs::path& folder()
{
    static const fuzzing::ScratchFolder scratch("settings");
    return scratch.path();
}

struct Reading {
    std::optional<nlohmann::json> object;
    std::optional<UserDefaults::Bytes> bytes;
    bool operator==(const Reading&) const = default;
};

// Every getter on one key; answers what a second opening must read again.
Reading readAll(const UserDefaults& settings, const std::string& key)
{
    settings.hasValue(key);
    if (const auto text = settings.stringForKey(key))
        PendingReceipts::parse(*text);
    settings.integerForKey(key);
    settings.doubleForKey(key);
    settings.boolForKey(key);
    if (const auto texts = settings.stringArrayForKey(key)) {
        for (const auto& text : *texts)
            PendingReceipts::parse(text);
    }
    settings.arrayForKey(key);
    settings.dictionaryForKey(key);
    Reading reading{settings.objectForKey(key), settings.dataForKey(key)};
    if (reading.bytes) {
        for (const auto& message : platform::KeyedArchive::unarchiveObjectWithData<VuroMessage>(*reading.bytes)) {
            platform::KeyedCoder coder;
            message.encodeWithCoder(coder);
        }
    }
    return reading;
}

// The keys the file names, found the way the store reads them.
std::set<std::string> keysIn(const std::string& text)
{
    std::set<std::string> keys{"language", "VURO_LOGIN_USERNAME", "SAVED_OLD_MESSAGE_OF_42", PendingReceipts::settingsKey};
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object())
        return keys;
    for (const char* part : {"values", "data"}) {
        if (auto found = root.find(part); found != root.end() && found->is_object()) {
            for (const auto& item : found->items())
                keys.insert(item.key());
        }
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::error_code error;
    fs::remove_all(folder(), error);
    fs::create_directories(folder());
    const fs::path file = folder() / UserDefaults::fileName;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << text;

    std::map<std::string, Reading> first;
    {
        UserDefaults settings(file);
        for (const auto& key : keysIn(text))
            first[key] = readAll(settings, key);
        if (!settings.synchronize())
            return 0;
    }
    // What was read, and only that, comes back from the file just written.
    UserDefaults again(file);
    for (const auto& [key, reading] : first)
        FUZZ_CHECK(readAll(again, key) == reading);
    return 0;
}
