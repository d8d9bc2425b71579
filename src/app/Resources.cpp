/*
 * Builds the one Resources object on first use: timer frames, emotions, configuration, the text
 * table of the stored language and the sound ids. Afterwards the language, the text table and the
 * purchase name can change and are guarded by m_mutex, while the configuration is read without a
 * lock because only startUp fills it here. A text table is not altered once published: a language
 * change builds a new one and swaps the pointer, so readers can go on with the old one.
 */
#include "app/Resources.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutValue.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

std::mutex instanceMutex;
std::unique_ptr<Resources> instance;

// Reads a JSON file; nothing when it is missing or unreadable (with a log line
// for a file that is there but broken).
std::optional<nlohmann::ordered_json> readJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    auto value = nlohmann::ordered_json::parse(in, nullptr, false);
    if (value.is_discarded()) {
        platform::Log::format("Resources: %s is not valid JSON", file.c_str());
        return std::nullopt;
    }
    return value;
}

} // namespace

Resources& Resources::getInstance()
{
    std::lock_guard lock(instanceMutex);
    if (!instance) {
        instance.reset(new Resources());
        // Runs with instanceMutex held, so other threads wait for a finished object. Nothing
        // reached from startUp may call getInstance, as the mutex is not recursive and the call
        // would deadlock.
        instance->startUp();
    }
    return *instance;
}

void Resources::resetForTesting()
{
    std::lock_guard lock(instanceMutex);
    // References returned earlier by getInstance dangle after this; the next call builds and
    // starts a new object.
    instance.reset();
}

Resources::Resources() = default;

namespace {

// Layout files name their fixed captions by key; they read the current table.
[[maybe_unused]] const bool layoutTextsByKey = [] {
    // Runs during static initialisation and only registers the function; Resources itself is not
    // built until something calls getInstance.
    platform::LayoutValue::setTextLookup(
        [](std::string_view key) { return Resources::getInstance().getNameWithKey(key); });
    return true;
}();

} // namespace

// Nothing stored gives "vi"; a stored "vi" stays, and any other value, such as "fr", becomes "en".
std::string Resources::languageFromSetting(const std::optional<std::string>& stored)
{
    if (!stored)
        return "vi";
    return *stored == "vi" ? "vi" : "en";
}

void Resources::startUp()
{
    platform::Log::print("da khoi tao resources...");
    const auto root = platform::ResourceDirectory::root();

    // Frames are caro-0.png to caro-29.png at most. Stopping at the first missing one keeps each
    // picture's index equal to its frame number.
    for (int frame = 0; frame < 30; ++frame) {
        auto picture = platform::Image::named("caro-" + std::to_string(frame) + ".png");
        if (!picture)
            break;
        m_arrayImgCRTimer.push_back(std::move(picture));
    }

    if (auto emotions = readJson(root / "emotions.json"); emotions && emotions->is_object()) {
        // The ordered JSON type keeps the emotions in file order; entries whose value is not a
        // string are skipped.
        for (const auto& [code, picture] : emotions->items()) {
            if (picture.is_string())
                m_xDictEmotion.emplace_back(code, picture.get<std::string>());
        }
    }
    if (auto config = readJson(root / "config" / "VuroOnlineConfig.json"); config && config->is_object())
        m_vuroConfig = nlohmann::json::parse(config->dump());
    if (auto info = readJson(root / "config" / "Info.json"); info && info->is_object())
        m_info = nlohmann::json::parse(info->dump());

    auto& settings = platform::UserDefaults::standardUserDefaults();
    // The language is settled first because it names the text file to read. No m_mutex is needed
    // yet, since no other thread has the object.
    m_currentLanguage = languageFromSetting(settings.stringForKey("language"));
    m_vuroLanguage = readTextTable(m_currentLanguage);

    registerSounds(root / "sounds");
    settings.synchronize();
}

void Resources::registerSounds(const std::filesystem::path& folder)
{
    auto& sounds = platform::SystemSound::shared();
    // Set before any id is made, as the calls below pass only a name and a type, not a folder.
    sounds.setSoundDirectory(folder);
    // Each row ties a member to its sound file, so a new sound needs its member and one row here.
    const struct {
        uint32_t Resources::*field;
        const char* name;
        const char* type;
    } table[] = {
        { &Resources::ct_eat_soundID, "EAT", "WAV" },
        { &Resources::ct_win_soundID, "WIN", "WAV" },
        { &Resources::ct_move_soundID, "MOVE", "WAV" },
        { &Resources::ct_click_soundID, "CLICK", "WAV" },
        { &Resources::ct_chieu_soundID, "CHIEU", "WAV" },
        { &Resources::com_player_join_board, "player_join_board", "wav" },
        { &Resources::com_player_leave_board, "player_leave_board", "wav" },
        { &Resources::com_ready, "ready", "wav" },
        { &Resources::com_trung_tien, "trung-tien", "wav" },
        { &Resources::bai_chia_bai, "chia-bai", "wav" },
        { &Resources::bai_lat_bai, "lat-bai", "caf" },
        { &Resources::com_no_ready, "no-ready", "caf" },
        { &Resources::com_dat_tien, "dat-tien", "caf" },
        { &Resources::com_onebeep, "onebeep", "caf" },
        { &Resources::t_bingo_soundID, "t_bingo", "wav" },
        { &Resources::t_drop_soundID, "t_drop", "wav" },
        { &Resources::t_rotate_soundID, "t_rotate", "wav" },
    };
    for (const auto& sound : table)
        this->*sound.field = sounds.createSystemSoundID(sound.name, sound.type);
}

std::shared_ptr<const Resources::TextTable> Resources::readTextTable(const std::string& code) const
{
    // Starts as an empty object, so a missing file gives a table in which no key is found rather
    // than a null pointer.
    auto table = std::make_shared<TextTable>(TextTable::object());
    if (auto file = readJson(platform::ResourceDirectory::root() / "texts" / (code + ".json")); file && file->is_object()) {
        for (const auto& [key, text] : file->items()) {
            // Keeping strings only is what lets getNameWithKey read any entry as a string without
            // a type check.
            if (text.is_string())
                (*table)[key] = text;
        }
    }
    return table;
}

std::optional<std::string> Resources::getNameWithKey(std::string_view key) const
{
    std::shared_ptr<const TextTable> table;
    {
        std::lock_guard lock(m_mutex);
        // Only the pointer is copied under the lock. The copy keeps this table alive during the
        // search even if loadLanguage swaps in another.
        table = m_vuroLanguage;
    }
    if (!table)
        return std::nullopt;
    auto found = table->find(key);
    if (found == table->end())
        return std::nullopt;
    return found->get<std::string>();
}

std::string Resources::currentLanguage() const
{
    std::lock_guard lock(m_mutex);
    return m_currentLanguage;
}

void Resources::setCurrentLanguage(std::string code)
{
    std::lock_guard lock(m_mutex);
    m_currentLanguage = std::move(code);
}

void Resources::loadLanguage()
{
    // The file is read before the lock is taken, so readers are not held up; currentLanguage also
    // locks m_mutex itself.
    auto table = readTextTable(currentLanguage());
    std::lock_guard lock(m_mutex);
    m_vuroLanguage = std::move(table);
}

void Resources::changeLanguage()
{
    const std::string language = currentLanguage() == "vi" ? "en" : "vi";
    // Must come before loadLanguage, which picks the file by the current language. Any language
    // other than "vi" switches to "vi".
    setCurrentLanguage(language);
    loadLanguage();
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setString(language, "language");
    settings.synchronize();
}

std::string Resources::currentPurchaseName() const
{
    std::lock_guard lock(m_mutex);
    return m_currentPurchaseName;
}

void Resources::setCurrentPurchaseName(std::string name)
{
    std::lock_guard lock(m_mutex);
    m_currentPurchaseName = std::move(name);
}

namespace {

// A missing key and a value that is not a string both give nothing, so callers need no type check.
std::optional<std::string> textIn(const nlohmann::json& table, std::string_view key)
{
    auto found = table.find(key);
    if (found == table.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

} // namespace

std::optional<std::string> Resources::infoText(std::string_view key) const
{
    return textIn(m_info, key);
}

std::optional<std::string> Resources::configText(std::string_view key) const
{
    return textIn(m_vuroConfig, key);
}

int32_t Resources::configInt(std::string_view key) const
{
    auto found = m_vuroConfig.find(key);
    if (found == m_vuroConfig.end())
        return 0;
    if (found->is_number_integer())
        return static_cast<int32_t>(found->get<int64_t>());
    // strtol reads leading digits: "12abc" gives 12, "abc" gives 0. The clamp keeps large values
    // in range, so "99999999999" gives 2147483647.
    if (found->is_string())
        return static_cast<int32_t>(std::clamp<long>(std::strtol(found->get<std::string>().c_str(), nullptr, 10), INT32_MIN, INT32_MAX));
    // Other types, such as 2.5 or true, count as 0, the same as a missing key.
    return 0;
}

bool Resources::configBool(std::string_view key) const
{
    auto found = m_vuroConfig.find(key);
    // Only a JSON true counts; the string "true" and the number 1 give false.
    return found != m_vuroConfig.end() && found->is_boolean() && found->get<bool>();
}
