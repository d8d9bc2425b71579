/*
 * Checks Resources, the single instance that holds the texts, the configuration and the emoticons
 * and takes its language from the user settings. The instance is created by the first
 * getInstance() and reads its files and the stored language then, so whatever should influence the
 * start has to be in place before that call. resetForTesting() drops it, and the next
 * getInstance() starts afresh. MissingResources repeats the start with a folder that holds almost
 * nothing.
 */
#include "app/Resources.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutValue.h"
#include "support/LogCapture.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Each test gets a settings folder of its own, so a language stored by one test does not decide
// how the next one starts.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest()
    {
        platform::UserDefaults::setStandardDirectory(m_settings.path());
        Resources::resetForTesting();
    }
    // Runs before m_settings is destroyed, so no instance started from these settings is left for
    // a later test.
    ~ResourcesTest() override { Resources::resetForTesting(); }

private:
    testing_support::TemporaryDirectory m_settings;
};

TEST_F(ResourcesTest, StartsInVietnameseAndLogsItsStartUp)
{
    // Has to exist before getInstance(), because the message is logged while the instance is
    // created.
    testing_support::LogCapture log;
    auto& resources = Resources::getInstance();
    EXPECT_TRUE(log.contains("da khoi tao resources..."));
    EXPECT_EQ(resources.currentLanguage(), "vi");
    EXPECT_EQ(resources.getNameWithKey("VURO_cancel"), "Hủy");
}

TEST_F(ResourcesTest, LanguageFromTheStoredSetting)
{
    // No setting means a first start, which is Vietnamese. A stored value other than "vi" gives
    // English, even for a language that has no table, such as "fr".
    EXPECT_EQ(Resources::languageFromSetting(std::nullopt), "vi");
    EXPECT_EQ(Resources::languageFromSetting("vi"), "vi");
    EXPECT_EQ(Resources::languageFromSetting("en"), "en");
    EXPECT_EQ(Resources::languageFromSetting("fr"), "en");
    EXPECT_EQ(Resources::languageFromSetting(""), "en");
}

TEST_F(ResourcesTest, MissingKeyGivesNothingInBothLanguages)
{
    auto& resources = Resources::getInstance();
    EXPECT_EQ(resources.getNameWithKey("VURO_noSuchKey"), std::nullopt);
    // The same miss for callers that need a string and cannot handle an absent one.
    EXPECT_EQ(resources.textOrEmpty("VURO_noSuchKey"), "");
    resources.changeLanguage();
    EXPECT_EQ(resources.getNameWithKey("VURO_noSuchKey"), std::nullopt);
}

TEST_F(ResourcesTest, ChangingTheLanguageSwitchesTheTableAndIsKeptForTheNextStart)
{
    auto& resources = Resources::getInstance();
    resources.changeLanguage();
    EXPECT_EQ(resources.currentLanguage(), "en");
    EXPECT_EQ(resources.getNameWithKey("VURO_cancel"), "Cancel");
    // The choice is stored by the change itself; no separate save is needed.
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("language"), "en");

    Resources::resetForTesting();
    EXPECT_EQ(Resources::getInstance().currentLanguage(), "en");
    // The call takes no language: it switches to the other of the two, here from the stored "en"
    // back to "vi".
    Resources::getInstance().changeLanguage();
    EXPECT_EQ(Resources::getInstance().getNameWithKey("VURO_cancel"), "Hủy");
}

// The fixed captions of shared layout parts (the side menu's sign-out and top-up
// entries, the shops' rules button) are keys, so an English player reads English.
TEST_F(ResourcesTest, ALayoutsCaptionByKeyIsInTheCurrentLanguage)
{
    // An object with "key" is looked up in the current table, and an unknown key is shown as it
    // stands. A plain string is used unchanged, so "Quy định" below stays Vietnamese although
    // English is on.
    const auto logout = nlohmann::json::parse(R"({"key": "VURO_logout"})");
    EXPECT_EQ(platform::LayoutValue::text(logout), "Thoát");
    Resources::getInstance().changeLanguage();
    EXPECT_EQ(platform::LayoutValue::text(logout), "Sign out");
    EXPECT_EQ(platform::LayoutValue::text(nlohmann::json::parse(R"({"key": "VURO_noSuchKey"})")), "VURO_noSuchKey");
    EXPECT_EQ(platform::LayoutValue::text("Quy định"), "Quy định");
}

TEST_F(ResourcesTest, AnUnknownStoredLanguageStartsInEnglish)
{
    // Stored before the first getInstance() of this test; an instance already running would not
    // start from it.
    platform::UserDefaults::standardUserDefaults().setString("fr", "language");
    EXPECT_EQ(Resources::getInstance().currentLanguage(), "en");
    EXPECT_EQ(Resources::getInstance().getNameWithKey("VURO_yes"), "Yes");
}

TEST_F(ResourcesTest, SettingTheLanguageAloneKeepsTheTableUntilLoaded)
{
    auto& resources = Resources::getInstance();
    // Whoever sets the language this way has to call loadLanguage() as well, while
    // changeLanguage() does both.
    resources.setCurrentLanguage("en");
    EXPECT_EQ(resources.getNameWithKey("VURO_yes"), "Có");
    resources.loadLanguage();
    EXPECT_EQ(resources.getNameWithKey("VURO_yes"), "Yes");
}

TEST_F(ResourcesTest, ConfigurationKeepsEveryAddressOnThisMachine)
{
    auto& resources = Resources::getInstance();
    EXPECT_EQ(resources.configText("Server"), "127.0.0.1");
    // A missing number reads as 0, so a value above 0 also shows that the entry exists.
    EXPECT_GT(resources.configInt("Port"), 0);
    EXPECT_FALSE(resources.configBool("AppStore"));
    // rfind with position 0 matches at the start only, so 0 means the value begins with the
    // prefix. A missing entry becomes an empty text and fails under its key's name.
    for (const char* key : { "LinkServer", "LinkEvent", "LinkTerm", "LinkGuide", "PaymentUrl" })
        EXPECT_EQ(resources.configText(key).value_or("").rfind("http://127.0.0.1", 0), 0u) << key;
    EXPECT_TRUE(resources.configText("Hotline").has_value());
    EXPECT_TRUE(resources.infoDictionary().contains("Provider"));
    EXPECT_TRUE(resources.infoDictionary().contains("CFBundleVersion"));
    EXPECT_TRUE(resources.infoDictionary().contains("CFBundleIdentifier"));
}

TEST_F(ResourcesTest, EmoticonsKeepTheOrderOfTheirFile)
{
    const auto& emotions = Resources::getInstance().xDictEmotion();
    // A map sorted by key would put the codes that begin with ':' ahead of this one, since ':'
    // sorts before '>'.
    ASSERT_GE(emotions.size(), 2u);
    // Longer codes come first so that ":((" is not read as ":(" and a "(".
    EXPECT_EQ(emotions.front().first, ">:)");
}

// The base constructor has already dropped the instance, and none is created before the test body,
// so the changed folder is in time for the start.
class MissingResources : public ResourcesTest {
protected:
    MissingResources()
    {
        // Copied into a string, because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* root = std::getenv("VURO_RESOURCES"))
            m_saved = root;
        std::filesystem::create_directories(m_root / "texts");
        // Present but broken, which takes a different path from a file that is absent. The
        // temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(m_root.path() / "texts" / "vi.json") << "{ not json";
        setenv("VURO_RESOURCES", m_root.path().c_str(), 1);
        // Pictures that earlier tests read from the shipped resources stay cached.
        platform::Image::clearCache();
    }
    // Runs before the base destructor and before m_root is deleted, so the variable does not go on
    // naming a folder that is gone.
    ~MissingResources() override
    {
        if (m_saved)
            setenv("VURO_RESOURCES", m_saved->c_str(), 1);
        else
            unsetenv("VURO_RESOURCES");
    }

private:
    // Empty when the variable was not set at all; it is then unset again at the end.
    std::optional<std::string> m_saved;
    testing_support::TemporaryDirectory m_root;
};

TEST_F(MissingResources, EveryTableIsEmptyAndNothingFails)
{
    testing_support::LogCapture log;
    auto& resources = Resources::getInstance();
    EXPECT_EQ(resources.getNameWithKey("VURO_OK"), std::nullopt);
    EXPECT_EQ(resources.configText("Server"), std::nullopt);
    // Numbers and flags cannot be absent as texts can: a missing entry reads as 0 or false.
    EXPECT_EQ(resources.configInt("Port"), 0);
    EXPECT_FALSE(resources.configBool("AppStore"));
    EXPECT_TRUE(resources.xDictEmotion().empty());
    EXPECT_TRUE(resources.arrayImgCRTimer().empty());
    EXPECT_TRUE(log.contains("Resources: " + (std::filesystem::path(std::getenv("VURO_RESOURCES")) / "texts" / "vi.json").string()
        + " is not valid JSON"));
}

TEST_F(MissingResources, ValuesOfAnotherKindReadAsMissingTexts)
{
    const std::filesystem::path root = std::getenv("VURO_RESOURCES");
    // Both files have to be written before getInstance(), which reads them at the start.
    std::filesystem::create_directories(root / "config");
    // Valid JSON of the wrong kind: the number 230 is not turned into the text "230", and the list
    // does not give its first element.
    std::ofstream(root / "config" / "Info.json") << R"({"CFBundleVersion": 230, "CFBundleIdentifier": ["vn"]})";
    std::ofstream(root / "config" / "VuroOnlineConfig.json") << R"({"Server": 5})";
    auto& resources = Resources::getInstance();
    EXPECT_EQ(resources.infoText("CFBundleVersion"), std::nullopt);
    EXPECT_EQ(resources.infoText("CFBundleIdentifier"), std::nullopt);
    EXPECT_EQ(resources.configText("Server"), std::nullopt);
}

} // namespace
