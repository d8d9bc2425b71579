/*
 * Turns Tiến lên events that are already decoded into calls on the open table's screen, and
 * answers a deal with instant-win claims. The first-match flag on the screen ties the events
 * together: joins, leaves and the end of a game set it, and the next deal reads it to judge the
 * hand. Moves and the end of a game likewise switch the table's ready control off and on. The
 * hooks for the shared events reach the screen by a reference cast, which throws std::bad_cast on
 * another kind of table, so they need one that isGameScreen accepts.
 */
#include "games/tienlen/network/TienLenLogicHandler.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/network/TienLenScreen.h"
#include "games/tienlen/network/TienLenService.h"
#include "games/tienlen/rules/CardUtils.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

namespace {

std::string tableText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

CardTableEvents::Options tienLenOptions(bool southernLogs)
{
    CardTableEvents::Options options;
    options.reads = CardTableEvents::kReady | CardTableEvents::kSetMoney | CardTableEvents::kBonus
        | CardTableEvents::kMoveError;
    options.makeSeat = &CardTableEvents::seatRecord<TienLenPlayer>;
    options.joinSound = CardTableEvents::JoinSound::BeforeSeating;
    if (southernLogs)
        options.logLines = { { LobbyCommand::SC_SOMEONE_READY, "SC_SOMEONE_READY" } };
    return options;
}

} // namespace

TienLenLogicHandler::TienLenLogicHandler(int32_t gameId, bool southernLogs)
    : CardTableEvents(gameId, tienLenOptions(southernLogs)), m_southernLogs(southernLogs)
{
}

TienLenLogicHandler& TienLenLogicHandler::getInstance()
{
    // Built on the first call, and the language makes that initialisation happen once even when
    // threads race for it.
    static TienLenLogicHandler instance(TienLenMessageHandler::kGameId, true);
    return instance;
}

bool TienLenLogicHandler::checkForceFinish(std::span<const uint8_t> dealt, bool newGame) const
{
    return games::CardUtils::checkForceFinishWithCards(dealt, newGame);
}

TienLenService& TienLenLogicHandler::service() const { return TienLenService::getInstance(); }

bool TienLenLogicHandler::isGameScreen(CardTableScreen& table) const
{
    // The pointer form of the cast gives null for another kind of table, where the reference form
    // used by the hooks would throw.
    return dynamic_cast<TienLenScreen*>(&table) != nullptr;
}

// --- the shared events' Tiến lên parts ---

void TienLenLogicHandler::joinRead(bool seatsMe) const
{
    if (!seatsMe)
        return;
    // Taken now and captured by the queued step, so the ready flag is cleared on the player signed
    // in at the time of reading. With no player, both the log line and the clearing are skipped.
    auto me = UIController::myInfo();
    if (m_southernLogs && me)
        platform::Log::format("my id %d", me->IDDB());
    // Queued after the reader's own update of the signed-in player.
    platform::dispatchToMain([me] {
        if (me)
            me->setIsReady(false);
    });
}

void TienLenLogicHandler::readyRead(int32_t userId) const { platform::Log::format("readi id %d", userId); }

void TienLenLogicHandler::bonusRead(int32_t userId, int32_t money, const std::string& text) const
{
    if (m_southernLogs)
        platform::Log::format("%d %d %s", userId, money, text.c_str());
}

void TienLenLogicHandler::joined(CardTableScreen& table, int32_t)
{
    auto& tienLen = dynamic_cast<TienLenScreen&>(table);
    // Raised in both variants, without asking firstMatchFollowsTheTable as the hooks for other
    // players do.
    tienLen.setIsFirstMatch(true);
    tienLen.setModeWithHas(false);
}

void TienLenLogicHandler::someoneJoins(CardTableScreen& table)
{
    if (firstMatchFollowsTheTable())
        dynamic_cast<TienLenScreen&>(table).setIsFirstMatch(true);
}

void TienLenLogicHandler::removeLeaver(CardTableScreen& table, int32_t leaveId)
{
    // Once somebody leaves, the next deal counts as a first match again. For example, a finished
    // game sets the flag to false, a leave sets it back to true, and startGame then passes true as
    // newGame to checkForceFinish.
    if (firstMatchFollowsTheTable())
        dynamic_cast<TienLenScreen&>(table).setIsFirstMatch(true);
    table.playerLeaveWithId(leaveId);
}

void TienLenLogicHandler::stakeSet(CardTableScreen& table, int32_t money, int32_t)
{
    dynamic_cast<TienLenScreen&>(table).setMoneyOnBoard(money);
}

void TienLenLogicHandler::moveRefused(CardTableScreen& table, const std::string& info)
{
    dynamic_cast<TienLenScreen&>(table).moveErrorWithInfo(info);
}

// --- the game ---

void TienLenLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards,
    int32_t interval, int32_t whoMoveFirst)
{
    if (!isOpenTable(roomId, boardId))
        return;
    // The lambda is mutable so that the captured cards can be moved on into startGame; in a const
    // lambda the same std::move would copy them.
    platform::dispatchToMain([this, cards = std::move(cards), interval, whoMoveFirst, roomId, boardId]() mutable {
        startGame(std::move(cards), interval, whoMoveFirst, roomId, boardId);
    });
}

void TienLenLogicHandler::startGame(std::vector<uint8_t> cards, int32_t interval, int32_t whoMoveFirst, int8_t roomId,
    int8_t boardId)
{
    // The table is fetched again because the screen may have changed while the step was queued. No
    // table and a table of another kind both end as a null pointer here, and the deal is dropped.
    auto table = gameTable();
    auto* tienLen = dynamic_cast<TienLenScreen*>(table.get());
    if (!tienLen)
        return;
    // Read before the screen starts the game: the northern screen clears it then.
    // The flag belongs to the screen, so it is read here on the main thread, after
    // every earlier join and leave has reached it.
    const bool firstMatch = tienLen->isFirstMatch();
    for (const auto& record : table->players()) {
        if (record)
            record->setIsReady(false);
    }
    // The screen gets a view into this function's vector, valid only until startGame returns, so
    // whatever it keeps of the hand must be copied.
    tienLen->startWithWhoMoveFirst(whoMoveFirst, interval, cards);

    // One request is sent for each claim, after the screen has started the game. A southern hand
    // that passes the check gives 1 + 0 = 1 request; one that fails gives 0 and the loop does not
    // run.
    int claims = checkForceFinish(cards, firstMatch) ? 1 : 0;
    claims += extraClaims(cards, firstMatch, whoMoveFirst);
    for (int i = 0; i < claims; ++i)
        service().forceFinishWithRoomId(roomId, boardId);
}

void TienLenLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t whoMove, std::vector<uint8_t> cards,
    int32_t nextMove)
{
    onGame<TienLenScreen>([roomId, boardId, whoMove, cards = std::move(cards), nextMove](CardTableScreen& table, TienLenScreen& tienLen) {
        // A move anywhere tells the table that a game is under way.
        table.setDisableReady(true);
        // The ids are tested after the ready control is switched off, since only the move itself
        // is bound to the board it names. Testing them before would lose the effect of moves made
        // elsewhere.
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        tienLen.moveWithPlayerId(whoMove, cards, nextMove);
    });
}

void TienLenLogicHandler::onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t whoSkip, int32_t nextMove,
    bool clearCurrentCards)
{
    onGameForTable<TienLenScreen>(roomId, boardId, [=](CardTableScreen&, TienLenScreen& tienLen) {
        tienLen.skipWithWho(whoSkip, nextMove, clearCurrentCards);
    });
}

void TienLenLogicHandler::onStopGameWithRoomId(int8_t, int8_t, int32_t whoShowCard, std::vector<uint8_t> cardsShow)
{
    // The end of a game reaches the open table whatever room and board it names.
    onGame<TienLenScreen>([this, whoShowCard, cardsShow = std::move(cardsShow)](CardTableScreen& table, TienLenScreen& tienLen) {
        // Undoes the switch that onMoveWithRoomId sets with each move.
        table.setDisableReady(false);
        if (firstMatchFollowsTheTable())
            tienLen.setIsFirstMatch(false);
        table.stopGame();
        // An id of -1 means that the message named nobody whose cards are to be shown. The cards
        // are laid out after stopGame, on a table that has already ended its game.
        if (whoShowCard != -1)
            tienLen.showCardsWithWho(whoShowCard, cardsShow);
    });
}

void TienLenLogicHandler::onSomeOneFinishWithRoomId(int8_t roomId, int8_t boardId, int32_t whoFinish, int8_t position,
    int32_t money, int32_t exp)
{
    onGameForTable<TienLenScreen>(roomId, boardId, [=](CardTableScreen&, TienLenScreen& tienLen) {
        tienLen.finishWithWho(whoFinish, position, money, exp);
    });
}

void TienLenLogicHandler::onForceFinishWithRoomId(int8_t roomId, int8_t boardId, CardInfo forceFinishCards)
{
    // Unlike the ordinary end of a game, an instant win counts only for the board it names, so one
    // from elsewhere is dropped before anything is queued.
    if (!isOpenTable(roomId, boardId))
        return;
    onGame<TienLenScreen>([info = std::move(forceFinishCards)](CardTableScreen& table, TienLenScreen& tienLen) {
        table.stopGame();
        tienLen.showCardsWithWho(info.owner, info.cards);
        table.onChatFromWithId(info.owner, {}, Util::format("%@", { tableText("VURO_forceFinish") }));
        for (const auto& record : table.players()) {
            // The winner gets 4 and everybody else 3. With owner 7 and seats holding 7, 9 and
            // nobody, player 7 gets 4, player 9 gets 3 and the empty seat is passed over.
            if (record)
                record->setFinishPosition(record->IDDB() == info.owner ? 4 : 3);
        }
    });
}
