#pragma once

#include "app/ResourceCaches.h"
#include "app/model/Picture.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one store of what ships beside the program: the text tables by language
// and the lookup of a text by key, the configuration table, the application's
// information table, the ordered emoticon table, the turn-clock pictures and the
// short sounds, the current language and the name of the store purchase under way.
class Resources {
public:
    using TextTable = nlohmann::json;
    // Emoticon code (the text put into a chat line) and the picture for it, in
    // the order the chat panels show them.
    using EmotionTable = std::vector<std::pair<std::string, std::string>>;

    static Resources& getInstance();
    // Drops the instance so that the next getInstance() starts up afresh. Tests only.
    static void resetForTesting();


    // The text of `key` in the current language; nothing when the table lacks it.
    // Safe from any thread, also while the language is being changed.
    std::optional<std::string> getNameWithKey(std::string_view key) const;
    // The text, or "" when the table lacks it (what a label shows then).
    std::string textOrEmpty(std::string_view key) const { return getNameWithKey(key).value_or(""); }

    std::string currentLanguage() const;
    // Stores the code; the table follows at the next loadLanguage().
    void setCurrentLanguage(std::string code);
    // Replaces the text table by the one named after currentLanguage().
    void loadLanguage();
    // Switches between "vi" and "en": sets the new language, loads its table and
    // stores it in the user setting "language".
    void changeLanguage();

    std::string currentPurchaseName() const;
    void setCurrentPurchaseName(std::string name);

    const nlohmann::json& vuroConfig() const { return m_vuroConfig; }
    const nlohmann::json& infoDictionary() const { return m_info; }
    const EmotionTable& xDictEmotion() const { return m_xDictEmotion; }
    // The 30 frames of the turn clock "caro-0.png".."caro-29.png", up to the
    // first one missing.
    const std::vector<Picture>& arrayImgCRTimer() const { return m_arrayImgCRTimer; }

    // A text of the information table; nothing when it is missing or not a text.
    std::optional<std::string> infoText(std::string_view key) const;
    // The configuration values as their readers take them.
    std::optional<std::string> configText(std::string_view key) const;
    int32_t configInt(std::string_view key) const; // 0 when absent
    bool configBool(std::string_view key) const;   // false when absent

    // Downloaded pictures and the shop and gift pages (see ResourceCaches).
    ResourceCaches& caches() { return m_caches; }
    void setAssetWithImage(const std::vector<uint8_t>& data, int32_t id) { m_caches.setAssetWithImage(data, id); }
    bool hasItemImageWithKey(int32_t id) { return m_caches.hasItemImageWithKey(id); }
    void assignAvatarId(int32_t id, const std::shared_ptr<platform::ImageView>& view)
    {
        m_caches.assignAvatarId(id, view);
    }
    Picture getItemImageWithKey(int32_t id) { return m_caches.getItemImageWithKey(id); }
    Picture getExistedImageWithKey(int32_t id) const { return m_caches.getExistedImageWithKey(id); }
    void setAvatarsShopList(std::vector<Avatar> avatars, int32_t page, int32_t type, int32_t totalPages)
    {
        m_caches.setAvatarsShopList(std::move(avatars), page, type, totalPages);
    }
    void setItemsOfCategory(
        std::vector<ItemInfo> items, int32_t categoryId, int32_t gender, int32_t page, int32_t totalPages)
    {
        m_caches.setItemsOfCategory(std::move(items), categoryId, gender, page, totalPages);
    }

    // System sound ids of the table sounds; 0 when the file is missing.
    uint32_t com_dat_tien = 0, com_onebeep = 0, com_player_join_board = 0, com_player_leave_board = 0,
             com_ready = 0, com_trung_tien = 0, com_no_ready = 0;
    uint32_t ct_eat_soundID = 0, ct_click_soundID = 0, ct_move_soundID = 0, ct_chieu_soundID = 0,
             ct_win_soundID = 0;
    uint32_t bai_chia_bai = 0, bai_lat_bai = 0;
    uint32_t t_bingo_soundID = 0, t_drop_soundID = 0, t_rotate_soundID = 0;

    // The language a start-up takes from the stored setting: "vi" when none is
    // stored, "en" for anything but "vi" and "en".
    static std::string languageFromSetting(const std::optional<std::string>& stored);

private:
    Resources();
    void startUp();
    void registerSounds(const std::filesystem::path& folder);
    std::shared_ptr<const TextTable> readTextTable(const std::string& code) const;

    // The text table is swapped whole under the lock; a reader keeps the table it
    // took alive for as long as it needs it.
    mutable std::mutex m_mutex;
    std::shared_ptr<const TextTable> m_vuroLanguage;
    std::string m_currentLanguage;
    std::string m_currentPurchaseName;

    nlohmann::json m_vuroConfig = nlohmann::json::object();
    nlohmann::json m_info = nlohmann::json::object();
    EmotionTable m_xDictEmotion;
    std::vector<Picture> m_arrayImgCRTimer;
    ResourceCaches m_caches;
};
