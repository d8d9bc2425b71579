/*
 * Forwards decoded Phỏm events to the open Phỏm screen, and supplies the game's own parts of the
 * shared card table events. Handlers for play pass a lambda to onGame or onGameForTable, which
 * finds the screen and runs it on the main thread. The lambdas own copies of their values, since
 * the reading thread's arguments may be gone by then. The deal and the drawn card use onGame and
 * test room and board themselves; the others leave that test to onGameForTable.
 */
#include "games/phomMoi/network/PhomNewLogicHandler.h"

#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"

namespace {

CardTableEvents::Options phomOptions()
{
    CardTableEvents::Options options;
    // A set of bit flags naming the optional shared events that this game reads.
    options.reads = CardTableEvents::kReady | CardTableEvents::kSetMoney | CardTableEvents::kBonus
        | CardTableEvents::kMoveError;
    // Seat records are made as TienLenPlayer, the type this table shares with another card game.
    options.makeSeat = &CardTableEvents::seatRecord<TienLenPlayer>;
    // The Phỏm table lays its seats out as the player sits down.
    options.reseatsAfterJoin = false;
    options.joinSound = CardTableEvents::JoinSound::AfterSeating;
    return options;
}

} // namespace

// The options are built once, with the single instance, and handed to the base class.
PhomNewLogicHandler::PhomNewLogicHandler() : CardTableEvents(PhomNewMessageHandler::kGameId, phomOptions()) { }

PhomNewLogicHandler& PhomNewLogicHandler::getInstance()
{
    // A function-local static: built on first use, and C++ guarantees that this happens once even
    // when threads race for it.
    static PhomNewLogicHandler instance;
    return instance;
}

bool PhomNewLogicHandler::isGameScreen(CardTableScreen& table) const
{
    // The pointer form of the cast gives null for another game's screen, which makes the answer
    // false instead of throwing.
    return dynamic_cast<PhomNewScreen*>(&table) != nullptr;
}

// --- the shared events' Phỏm parts ---

void PhomNewLogicHandler::joined(CardTableScreen& table, int32_t)
{
    // The reference cast throws std::bad_cast on a screen of another type, so this and the two
    // overrides below need a table that isGameScreen() accepts.
    dynamic_cast<PhomNewScreen&>(table).setModeWithHas(false);
}

void PhomNewLogicHandler::stakeSet(CardTableScreen& table, int32_t money, int32_t)
{
    dynamic_cast<PhomNewScreen&>(table).setMoneyOnBoard(money);
}

void PhomNewLogicHandler::moveRefused(CardTableScreen& table, const std::string& info)
{
    dynamic_cast<PhomNewScreen&>(table).moveErrorWithInfo(info);
}

// --- the game ---

void PhomNewLogicHandler::onStartGameWithRoomId(int8_t roomId, int8_t boardId, std::vector<uint8_t> cards,
    int32_t interval, int32_t whoMoveFirst, int32_t firstHa)
{
    // Tested before the hop, so a deal for another table is never queued.
    if (!isOpenTable(roomId, boardId))
        return;
    // The hand is moved into the lambda, which saves a copy and keeps it alive until the main
    // thread runs.
    onGame<PhomNewScreen>([cards = std::move(cards), interval, whoMoveFirst, firstHa](CardTableScreen& table, PhomNewScreen& phom) {
        for (const auto& record : table.players()) {
            // An empty seat has no record. Ready marks are cleared before start(), so the new game
            // begins with none set.
            if (record)
                record->setIsReady(false);
        }
        phom.start(interval, cards, whoMoveFirst, firstHa);
    });
}

void PhomNewLogicHandler::onMoveWithRoomId(int8_t roomId, int8_t boardId, int32_t currentP, int32_t firstP,
    int8_t cardFire, int8_t numCard)
{
    // Captured by value: references to these parameters would dangle once this call returns.
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onFire(currentP, firstP, cardFire, numCard);
    });
}

void PhomNewLogicHandler::onSkipWithRoomId(int8_t roomId, int8_t boardId, int32_t curPlayer, int32_t firHa)
{
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onSkipPlayer(curPlayer, firHa); });
}

void PhomNewLogicHandler::onFinish(int8_t roomId, int8_t boardId, int32_t userId, int32_t score,
    std::vector<int32_t> cardR)
{
    // The screen takes score, cards and user in that order, unlike this method's own parameters.
    onGameForTable<PhomNewScreen>(roomId, boardId, [userId, score, cardR = std::move(cardR)](CardTableScreen&, PhomNewScreen& phom) {
        phom.onFinish(score, cardR, userId);
    });
}

void PhomNewLogicHandler::onPlaying(int8_t roomId, int8_t boardId, int32_t interval, int32_t curPlayer,
    int32_t firPlayer, PhomPlayingState state)
{
    // The whole state is copied into the lambda, so the message handler's local one may go out of
    // scope.
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onPlaying(interval, curPlayer, firPlayer, state);
    });
}

void PhomNewLogicHandler::onGetCard(int8_t roomId, int8_t boardId, int32_t, int8_t cardGet)
{
    // onGame rather than onGameForTable, because the ready lock must be set before the table is
    // compared. With board 6 of a room open, a draw on board 5 locks ready but stops before
    // onGetCard(). The drawing user's id is not passed on.
    onGame<PhomNewScreen>([roomId, boardId, cardGet](CardTableScreen& table, PhomNewScreen& phom) {
        // A card drawn anywhere tells the table that a game is under way.
        table.setDisableReady(true);
        if (table.roomId() != roomId || table.boardId() != boardId)
            return;
        phom.onGetCard(cardGet);
    });
}

void PhomNewLogicHandler::onEatCard(int8_t roomId, int8_t boardId, bool isEat, int32_t numEat, int32_t firHa,
    int8_t nCard)
{
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onEatCard(isEat, numEat, firHa, nCard);
    });
}

void PhomNewLogicHandler::onHaPhom(int8_t roomId, int8_t boardId, bool, PhomNewScreen::LaidDown mCard, bool isU,
    std::array<int32_t, 4>, int32_t)
{
    // Only the cards and isU reach the screen; the lay-down flag, the money order and the current
    // id are accepted but unused.
    onGameForTable<PhomNewScreen>(roomId, boardId, [mCard, isU](CardTableScreen&, PhomNewScreen& phom) { phom.onHaPhom(mCard, isU); });
}

void PhomNewLogicHandler::onUWithRoomId(int8_t roomId, int8_t boardId, int32_t userId, int8_t u,
    PhomNewScreen::LaidDown cards, int32_t lenCard)
{
    // lenCard travels beside the slots because the array has a fixed size and cannot tell how many
    // cards came.
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) {
        phom.onUWithUserID(userId, u, cards, lenCard);
    });
}

void PhomNewLogicHandler::onAddCard(int8_t roomId, int8_t boardId, int32_t userAdd, int8_t cardId,
    std::vector<int32_t> cardAdd)
{
    // The list is moved into the lambda, while the user and card id are plain copies.
    onGameForTable<PhomNewScreen>(roomId, boardId, [userAdd, cardId, cardAdd = std::move(cardAdd)](CardTableScreen&, PhomNewScreen& phom) {
        phom.onAddCard(userAdd, cardId, cardAdd);
    });
}

void PhomNewLogicHandler::onDenBai(int8_t roomId, int8_t boardId, int32_t winId, int32_t orderMoney)
{
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onDenBai(winId, orderMoney); });
}

void PhomNewLogicHandler::onOnceWin(int8_t roomId, int8_t boardId, int32_t money)
{
    // Carries the amount alone; no user id comes with this event.
    onGameForTable<PhomNewScreen>(roomId, boardId, [=](CardTableScreen&, PhomNewScreen& phom) { phom.onOnceWin(money); });
}
