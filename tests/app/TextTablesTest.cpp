#include "app/Util.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The language tables against the code that reads them: every text key named
// in the sources is in both tables, both tables hold the same keys, and each
// text has exactly the placeholders its callers fill.

namespace {

const std::filesystem::path sourceRoot = VURO_SOURCE_DIR;

nlohmann::json readTable(const char* language)
{
    std::ifstream in(sourceRoot / "resources" / "texts" / (std::string(language) + ".json"));
    return nlohmann::json::parse(in);
}

// Names that share the prefix but are not texts: keys of the user settings and
// the password store, and the environment variable naming the resource folder.
const std::set<std::string> notTexts = { "VURO_DATA_TRANSACTION_LIST_", "VURO_FORGET_PASSWORD_USERNAME",
    "VURO_LOGIN_NEWPASS", "VURO_LOGIN_OLDPASS", "VURO_LOGIN_USERNAME", "VURO_REGISTER_PASSWORD", "VURO_RESOURCES",
    "VURO_FONT_DIR", "VURO_AUTOMATION" };

// The texts that callers use as formats, with the arguments they pass.
const std::map<std::string, std::string> formatKeys = {
    { "VURO_syntaxSMS1", "@@" },      // the SMS text, the number
    { "VURO_whoWin", "@" },           // the winner's name
    { "VURO_ExpireDay", "d" },        // days an avatar lasts
    { "VURO_LastBuyNumber", "d" },    // the lottery number
    { "VURO_noEnoughBuyAvatar", "q" }, // the user's money
    { "VURO_confirmBuyAvatar", "q" }, // the user's money
};

std::set<std::string> keysNamedInSources()
{
    std::set<std::string> keys;
    const std::regex literal("\"(VURO_[A-Za-z0-9_]+)\"");
    std::vector<std::filesystem::path> files;
    for (const auto& folder : { sourceRoot / "src", sourceRoot / "resources" / "layouts" }) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".h" || extension == ".json")
                files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            if (!notTexts.contains((*it)[1]))
                keys.insert((*it)[1]);
        }
    }
    return keys;
}

TEST(TextTables, EveryKeyNamedInTheSourcesIsInBothTables)
{
    const auto vi = readTable("vi");
    const auto en = readTable("en");
    const auto used = keysNamedInSources();
    EXPECT_FALSE(used.empty());
    for (const auto& key : used) {
        EXPECT_TRUE(vi.contains(key)) << key << " is missing from vi.json";
        EXPECT_TRUE(en.contains(key)) << key << " is missing from en.json";
    }
}

TEST(TextTables, BothLanguagesHoldTheSameNonEmptyTexts)
{
    const auto vi = readTable("vi");
    const auto en = readTable("en");
    EXPECT_EQ(vi.size(), en.size());
    for (const auto* table : { &vi, &en }) {
        const auto& other = table == &vi ? en : vi;
        for (const auto& [key, text] : table->items()) {
            EXPECT_TRUE(other.contains(key)) << key << " is in one table only";
            ASSERT_TRUE(text.is_string()) << key;
            EXPECT_FALSE(text.get<std::string>().empty()) << key;
            EXPECT_EQ(key.rfind("VURO_", 0), 0u) << key;
        }
    }
}

TEST(TextTables, PlaceholdersMatchHowEachTextIsUsed)
{
    for (const char* language : { "vi", "en" }) {
        const auto table = readTable(language);
        for (const auto& [key, text] : table.items()) {
            auto found = formatKeys.find(key);
            const std::string expected = found == formatKeys.end() ? "" : found->second;
            EXPECT_EQ(Util::placeholdersOf(text.get<std::string>()), expected) << language << " " << key;
        }
    }
}

} // namespace
