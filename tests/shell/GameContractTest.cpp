/*
 * Walks the game registry and collects, as plain text lines, the places where a registration does
 * not match the texts, layouts, handlers and screens it refers to. One pass builds the lobby list
 * and the achievements panel, runs the per-game checks against them, then compares icon positions
 * once all games have been seen. The checks add to a shared list of lines instead of stopping at
 * the first gap, so a single run reports them together. They also switch the global language and
 * device idiom, which the fixture puts back when it is destroyed. One test expects no lines from
 * the real registry; the other registers an incomplete game and expects an exact set of lines.
 */
#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "lobby/IGameMessageHandler.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "screens/community/ProfileView.h"
#include "screens/community/UserAchievementView.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using platform::Device;

// What a registered game must bring for the rest of the client to serve it: the
// texts its registration names, its table's class and layouts, its message
// handler, its icon in the lobby's list and its lines in the profile. Each
// missing piece is one line naming the game.
class GameContractTest : public testing_support::MainLoopTest {
protected:
    // Language and idiom are process-wide, so whatever a check left set would carry over into
    // later tests. setCurrentLanguage is followed by loadLanguage here as in checkTexts, so that
    // the restored language's texts are loaded too.
    ~GameContractTest() override
    {
        Device::setIdiom(Device::Idiom::Phone);
        auto& texts = Resources::getInstance();
        texts.setCurrentLanguage(m_language);
        texts.loadLanguage();
    }

    // The "game <id> " prefix, with its trailing space, is what the made-up game's test filters
    // on; changing the format means changing that filter and its expected lines.
    void missing(const GameInfo& game, const std::string& what)
    {
        m_missing.push_back(
            "game " + std::to_string(game.id) + " (" + std::string(game.name.empty() ? "?" : game.name) + "): " + what);
    }

    void checkTexts(const GameInfo& game)
    {
        // An empty key is skipped in the loop below, so a key that must be present needs its own
        // check first. statusKey has none and may stay empty.
        const std::vector<std::pair<const char*, std::string_view>> keys {{"titleKey", game.titleKey},
            {"roomWordKey", game.roomWordKey}, {"statusKey", game.statusKey}, {"listCaptionKey", game.listCaptionKey}};
        if (game.roomWordKey.empty())
            missing(game, "no roomWordKey (the lobby's title names its rooms by it)");
        // A negative place means the game is not in the list. A listed game without a picture of
        // its own needs no caption key.
        if (game.listPlace >= 0 && !game.listIcon.empty() && game.listCaptionKey.empty())
            missing(game, "listed in the lobby without a listCaptionKey");
        if (game.achievementPlace >= 0 && !game.achievementsUnlisted && game.titleKey.empty())
            missing(game, "listed in the profile without a titleKey");
        auto& texts = Resources::getInstance();
        // The loop ends with "en" loaded, and the checks that follow for the same game run in that
        // language.
        for (const char* language : {"vi", "en"}) {
            texts.setCurrentLanguage(language);
            texts.loadLanguage();
            for (const auto& [field, key] : keys) {
                if (!key.empty() && !texts.getNameWithKey(key))
                    missing(game, std::string(field) + " \"" + std::string(key) + "\" has no text in " + language);
            }
        }
    }

    void checkTable(const GameInfo& game)
    {
        // A game without a table is complete without a handler, layouts or seats; only a handler
        // with no table to serve is reported.
        if (!game.hasTable()) {
            if (game.makeHandler)
                missing(game, "a message handler but no screenClass");
            return;
        }
        const std::string screenClass(game.screenClass);
        for (const bool pad : {false, true}) {
            // The idiom is set before the screen is made, because both the screen and the
            // interface name it gives may depend on it.
            Device::setIdiom(pad ? Device::Idiom::Pad : Device::Idiom::Phone);
            auto screen = ScreenRegistry::make(screenClass);
            // The interface file the table's class asks for, else the one of the class's name.
            const std::string file = screen ? screen->interfaceName() : screenClass + (pad ? "-iPad" : "");
            // The file is looked for before the class, so a game lacking both is reported by its
            // layouts alone. For "MadeUpView" the two rounds give MadeUpView.json and
            // MadeUpView-iPad.json, and the class line is not reached.
            if (!std::filesystem::exists(platform::ResourceDirectory::pathOf("layouts/" + file + ".json"))) {
                missing(game, "no layout file layouts/" + file + ".json");
                continue;
            }
            if (!screen) {
                missing(game, "no table class \"" + screenClass + "\" in ScreenRegistry");
                return;
            }
            // Finding the file does not prove it can be used, so the view is really built. An
            // exception becomes a line, and the remaining games are still checked.
            try {
                screen->view();
            } catch (const std::exception& failure) {
                missing(game, "the layout " + file + " does not load: " + failure.what());
            }
        }
        Device::setIdiom(Device::Idiom::Phone);
        if (game.seatOrder.empty())
            missing(game, "no seatOrder for the board grid");
        for (const int seat : game.seatOrder) {
            if (seat < 0 || seat > 7)
                missing(game, "seat " + std::to_string(seat) + " of seatOrder is not on the board grid (0-7)");
        }
    }

    void checkHandler(const GameInfo& game)
    {
        if (!game.hasTable())
            return;
        auto handler = game.makeHandler ? game.makeHandler() : nullptr;
        if (!handler) {
            missing(game, "no message handler (makeHandler)");
            return;
        }
        // Handlers take the id as an int8_t, so ids must stay within 127: 130 would arrive as
        // -126.
        if (!handler->isGameType(static_cast<int8_t>(game.id)))
            missing(game, "its message handler does not answer its id");
        // An id should belong to one handler only. A handler borrowed from game 3 and given to
        // game 120 fails twice: it does not answer 120, and it does answer 3.
        for (const GameInfo* other : GameRegistry::games()) {
            if (other->id != game.id && handler->isGameType(static_cast<int8_t>(other->id)))
                missing(game, "its message handler also answers game " + std::to_string(other->id));
        }
    }

    // The lobby's list: an icon under its name with its picture, in the order of
    // the places, before the betting icon.
    void checkLobby(const GameInfo& game, platform::ViewController& list, std::map<int, const GameInfo*>& places)
    {
        if (game.listPlace < 0)
            return;
        // emplace keeps the first game at a place and leaves the map unchanged for a second, so
        // the later game in registry order gets the line and names the earlier one. The later game
        // also stays out of the order check, which reads this map.
        if (auto [taken, fresh] = places.emplace(game.listPlace, &game); !fresh)
            missing(game, "listPlace " + std::to_string(game.listPlace) + " is also game "
                    + std::to_string(taken->second->id) + "'s");
        // A game without a picture has its icon in the list's interface file.
        if (!game.listIcon.empty() && !platform::Image::named(game.listIcon))
            missing(game, "its list icon \"" + std::string(game.listIcon) + "\" is not under resources/images");
        if (game.listIconName.empty() || !list.outletNamed(std::string(game.listIconName)))
            missing(game, "no icon named \"" + std::string(game.listIconName) + "\" in the lobby's game list");
    }

    void checkLobbyOrder(platform::ViewController& list, const std::map<int, const GameInfo*>& places)
    {
        // Needs the map filled by checkLobby for every game, since neighbours in place order may
        // be far apart in registry order.
        auto betting = list.outletNamed("viewCaCuoc");
        ASSERT_TRUE(betting);
        // Reading order: higher rows first, then left to right. (200, 10) comes before (20, 50),
        // and (20, 50) before (90, 50). Equal origins are not in order, so overlapping icons are
        // reported.
        const auto before = [](platform::Point a, platform::Point b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
        std::shared_ptr<platform::View> last;
        for (const auto& [place, game] : places) {
            auto icon = list.outletNamed(std::string(game->listIconName));
            // checkLobby has already reported a missing icon. Skipping it leaves `last` alone, so
            // the next icon is compared with the nearest earlier one that exists.
            if (!icon)
                continue;
            if (last && !before(last->frame().origin, icon->frame().origin))
                missing(*game, "its icon does not follow the icon before its place");
            if (!before(icon->frame().origin, betting->frame().origin))
                missing(*game, "its icon does not come before the betting icon");
            last = icon;
        }
    }

    // The profile: asked for when it has a place, listed under its own title
    // unless it asks to be left out.
    void checkProfile(const GameInfo& game, UserAchievementView& panel, std::map<int, const GameInfo*>& places)
    {
        const auto asked = ProfileView::achievementGames();
        const bool isAsked = std::find(asked.begin(), asked.end(), static_cast<int8_t>(game.id)) != asked.end();
        const auto& listed = panel.listGameId();
        const auto section = std::find(listed.begin(), listed.end(), game.id);
        // Without a place the game must be absent from both the request and the panel. With one it
        // must be requested, even when achievementsUnlisted keeps it out of the panel.
        if (game.achievementPlace < 0) {
            if (isAsked || section != listed.end())
                missing(game, "in the profile without an achievementPlace");
            return;
        }
        if (auto [taken, fresh] = places.emplace(game.achievementPlace, &game); !fresh)
            missing(game, "achievementPlace " + std::to_string(game.achievementPlace) + " is also game "
                    + std::to_string(taken->second->id) + "'s");
        if (!isAsked)
            missing(game, "the profile does not ask for its achievements");
        if (game.achievementsUnlisted) {
            if (section != listed.end())
                missing(game, "listed in the profile though achievementsUnlisted");
            return;
        }
        if (section == listed.end()) {
            missing(game, "no line in the profile's achievements");
            return;
        }
        // A game's position in listGameId is its section number in the table, so the index found
        // above selects its header.
        auto header = panel.tableViewViewForHeaderInSection(
            *panel.myTableView(), static_cast<int>(section - listed.begin()));
        const std::string title = Resources::getInstance().textOrEmpty(game.titleKey);
        // The empty title is ruled out first, because an empty string would match any label
        // without text and hide a missing translation.
        if (!header || title.empty() || !showsText(*header, title))
            missing(game, "its line in the profile is not titled with its titleKey");
    }

    // Searches the subviews depth first for a label with exactly this text; the view passed in is
    // not itself tested.
    static bool showsText(const platform::View& view, const std::string& text)
    {
        for (const auto& sub : view.subviews()) {
            const auto* label = dynamic_cast<const platform::Label*>(sub.get());
            if ((label && label->text() == text) || showsText(*sub, text))
                return true;
        }
        return false;
    }

    // What each registered game lacks, one line per piece.
    std::vector<std::string> gaps()
    {
        m_missing.clear();
        auto list = ScreenRegistry::make("GameView");
        auto panel = ScreenRegistry::make<UserAchievementView>("UserAchievementView");
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a vector. The explicit return then keeps the null screens from being used.
        EXPECT_TRUE(list && panel);
        if (!list || !panel)
            return {"no game list or achievements panel"};
        // Both views are loaded and the loop run until idle before the checks look up outlets and
        // sections in them. The screens are made anew on each call, so a game must be registered
        // before gaps() is called.
        list->view();
        panel->view();
        runUntilIdle();
        std::map<int, const GameInfo*> listPlaces;
        std::map<int, const GameInfo*> achievementPlaces;
        for (const GameInfo* game : GameRegistry::games()) {
            checkTexts(*game);
            checkTable(*game);
            checkHandler(*game);
            checkLobby(*game, *list, listPlaces);
            checkProfile(*game, *panel, achievementPlaces);
        }
        checkLobbyOrder(*list, listPlaces);
        runUntilIdle();
        return m_missing;
    }

    // Read when the fixture is constructed, before a check can change the language.
    std::string m_language = Resources::getInstance().currentLanguage();
    std::vector<std::string> m_missing;
};

TEST_F(GameContractTest, EveryRegisteredGameBringsEveryPieceTheClientAsksOf)
{
    ASSERT_FALSE(GameRegistry::games().empty());
    const auto lines = gaps();
    std::string report;
    for (const auto& line : lines)
        report += "\n  " + line;
    EXPECT_TRUE(lines.empty()) << "A registered game lacks a piece:" << report;
}

// A game registered with nothing behind it is named with each piece it lacks.
TEST_F(GameContractTest, AGameWithoutItsPiecesIsNamedWithWhatItLacks)
{
    const GameInfo* southern = GameRegistry::find(3);
    ASSERT_TRUE(southern);
    // Its id and places are far from any a game will take, so that the test
    // stands when games are added; only its place in the lobby's list clashes.
    GameInfo madeUp;
    madeUp.name = "MadeUp";
    madeUp.id = 120;
    madeUp.lobbyOrder = 120;
    madeUp.screenClass = "MadeUpView";
    madeUp.titleKey = "VURO_madeUp";
    madeUp.roomWordKey = "VURO_roomTienLen";
    madeUp.seatOrder = {0, 1, 2, 3};
    madeUp.achievementPlace = 120;
    madeUp.listIcon = "game-madeup.png";
    madeUp.listCaptionKey = "VURO_tienLen";
    madeUp.listIconName = "viewMadeUp";
    madeUp.listPlace = 3;
    // A working handler for another game exercises both handler lines, which a missing handler
    // would not reach.
    madeUp.makeHandler = southern->makeHandler;
    ASSERT_TRUE(GameRegistry::add(madeUp));
    auto lines = gaps();
    // Removed before the comparison, so a failed expectation does not leave the made-up game
    // registered for other tests.
    GameRegistry::removeForTesting(120);
    // The lines of the made-up game; the registered games' own are the other test's.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("game 120 "); });
    // The order is that of the checks in gaps(), so reordering them changes this list. No line
    // concerns the room word, the caption, the seats or the achievement place, as those values are
    // valid.
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "game 120 (MadeUp): titleKey \"VURO_madeUp\" has no text in vi",
            "game 120 (MadeUp): titleKey \"VURO_madeUp\" has no text in en",
            "game 120 (MadeUp): no layout file layouts/MadeUpView.json",
            "game 120 (MadeUp): no layout file layouts/MadeUpView-iPad.json",
            "game 120 (MadeUp): its message handler does not answer its id",
            "game 120 (MadeUp): its message handler also answers game 3",
            "game 120 (MadeUp): listPlace 3 is also game 4's",
            "game 120 (MadeUp): its list icon \"game-madeup.png\" is not under resources/images",
            "game 120 (MadeUp): its line in the profile is not titled with its titleKey",
        }));
}

} // namespace
