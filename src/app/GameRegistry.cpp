/*
 * Keeps the game descriptions in one map guarded by a mutex; add fills it, and the lookups hand
 * out pointers into it. The achievement and lobby lists both start from games(), then filter and
 * sort their own vector of pointers, leaving the map untouched. Questions about the current game
 * take its id from UIController::gameType.
 */
#include "app/GameRegistry.h"

#include "app/UIController.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct Games {
    std::mutex mutex;
    // Nodes of a map stay where they are, so the descriptions handed out keep.
    std::map<int32_t, GameInfo> byId;
};

// Built on the first call, because games register before main in no fixed order and a
// namespace-scope object might not be constructed yet.
Games& registered()
{
    static Games games;
    return games;
}

} // namespace

// The id and the lobby place are compared and the game stored under one lock, so two callers
// cannot both pass the checks with the same id.
bool GameRegistry::add(GameInfo game)
{
    auto& games = registered();
    std::lock_guard lock(games.mutex);
    if (games.byId.contains(game.id)) {
        platform::Log::format("Two games registered as game %d", int { game.id });
        return false;
    }
    for (const auto& [id, other] : games.byId) {
        if (other.lobbyOrder == game.lobbyOrder) {
            platform::Log::format("Games %d and %d registered in one place of the lobby's order", int { id }, int { game.id });
            return false;
        }
    }
    const int32_t id = game.id;
    games.byId.emplace(id, std::move(game));
    return true;
}

// The pointer stays usable after the lock is released, because a stored description is not changed
// or moved; only removeForTesting ends one.
const GameInfo* GameRegistry::findQuietly(int32_t id)
{
    auto& games = registered();
    std::lock_guard lock(games.mutex);
    const auto found = games.byId.find(id);
    return found == games.byId.end() ? nullptr : &found->second;
}

const GameInfo* GameRegistry::find(int32_t id)
{
    const GameInfo* game = findQuietly(id);
    if (!game)
        platform::Log::format("No game %d is built", int { id });
    return game;
}

std::vector<const GameInfo*> GameRegistry::games()
{
    auto& games = registered();
    std::lock_guard lock(games.mutex);
    std::vector<const GameInfo*> all;
    for (const auto& [id, game] : games.byId)
        all.push_back(&game);
    std::sort(all.begin(), all.end(), [](const GameInfo* a, const GameInfo* b) { return a->lobbyOrder < b->lobbyOrder; });
    return all;
}

std::vector<const GameInfo*> GameRegistry::achievementGames()
{
    std::vector<const GameInfo*> asked = games();
    // Places 2, -1 and 0 come out as 0, 2: the negative one is removed before the sort.
    std::erase_if(asked, [](const GameInfo* game) { return game->achievementPlace < 0; });
    std::sort(asked.begin(), asked.end(),
        [](const GameInfo* a, const GameInfo* b) { return a->achievementPlace < b->achievementPlace; });
    return asked;
}

std::vector<const GameInfo*> GameRegistry::listedGames()
{
    std::vector<const GameInfo*> listed = games();
    std::erase_if(listed, [](const GameInfo* game) { return game->listPlace < 0; });
    std::sort(listed.begin(), listed.end(),
        [](const GameInfo* a, const GameInfo* b) { return a->listPlace < b->listPlace; });
    return listed;
}

bool GameRegistry::isFamily(int32_t id, GameFamily family)
{
    const GameInfo* game = findQuietly(id);
    return game && game->family == family;
}

const GameInfo* GameRegistry::currentGame() { return findQuietly(UIController::gameType()); }

bool GameRegistry::currentHas(bool GameInfo::*flag)
{
    const GameInfo* game = currentGame();
    return game && game->*flag;
}

bool GameRegistry::currentIsFamily(GameFamily family) { return isFamily(UIController::gameType(), family); }

void GameRegistry::removeForTesting(int32_t id)
{
    auto& games = registered();
    std::lock_guard lock(games.mutex);
    games.byId.erase(id);
}
