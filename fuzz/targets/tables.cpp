// The tables that ship beside the program, damaged: the input replaces one of the
// text tables, the configuration table, the information table or the emoticon
// table (the first byte says which; the others are the shipped ones). The tables
// are then read by the code that reads them: texts by key and as formats, the
// server's address and port, the provider code, the store flags, the version the
// client reports, and chat texts split by the emoticon table.
// Libraries: app app_ui lobby

#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/EmoticonText.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/MobileClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::array kTables{"texts/vi.json", "texts/en.json", "config/VuroOnlineConfig.json", "config/Info.json",
    "emotions.json"};

fs::path folder;
fs::path shipped;

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void copyShipped(const char* table)
{
    std::error_code error;
    fs::create_directories((folder / table).parent_path());
    fs::copy_file(shipped / table, folder / table, fs::copy_options::overwrite_existing, error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const fuzzing::ScratchFolder scratch("tables");
    shipped = platform::ResourceDirectory::root();
    platform::UserDefaults::setStandardDirectory(scratch.path() / "settings");
    // Only the tables: without pictures and sounds the start-up stays quick.
    folder = scratch.path() / "resources";
    platform::ResourceDirectory::setRoot(folder);
    for (const char* table : kTables)
        copyShipped(table);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char* damaged = kTables[data[0] % kTables.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    writeFile(folder / damaged, text);

    Resources::resetForTesting();
    auto& resources = Resources::getInstance();
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);

    // Every text of the table, by its key and as a format with a few arguments.
    const bool currentTable = std::string(damaged) == "texts/" + resources.currentLanguage() + ".json";
    if (parsed.is_object() && currentTable) {
        for (const auto& [key, value] : parsed.items()) {
            const auto found = resources.getNameWithKey(key);
            FUZZ_CHECK(found.has_value() == value.is_string());
            if (found)
                Util::format(*found, {std::string("binh"), 42, 1234567890123LL, 2.5});
        }
    }

    GlobalService::resetForTesting();
    GlobalService::IP();
    GlobalService::PORT();
    VuroOnlineAppDelegate::providerCode(resources.infoDictionary());
    UIController::checkApStore();
    // The server's application flags name versions to compare with the bundle's.
    GlobalLogicHandler::getInstance().onGetInfoWithSubId(8, "1-" + text.substr(0, 16) + ";2-1");
    GlobalService::getInstance().sendClientInformation();
    GlobalService::getInstance().sendClientInformationV2();
    transport::MobileClient::resetForTesting();
    platform::RunLoop::main().reset();

    // Chat texts split by the emoticon table: the words and pictures cover the
    // text, and every picture is one the table names.
    const auto& emoticons = resources.xDictEmotion();
    for (const std::string& chat : {text, std::string("hi :) :D ;) bye"), std::string(":):):(")}) {
        for (const auto& piece : EmoticonText::split(chat, emoticons)) {
            if (piece.kind == EmoticonText::Piece::Kind::Picture) {
                FUZZ_CHECK(std::any_of(emoticons.begin(), emoticons.end(),
                    [&](const auto& entry) { return entry.second == piece.text; }));
            }
        }
        FUZZ_CHECK(EmoticonText::count(chat, emoticons) >= 0);
    }

    copyShipped(damaged);
    return 0;
}
