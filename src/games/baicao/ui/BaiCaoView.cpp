#include "games/baicao/ui/BaiCaoView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/TableIntent.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

// The deal goes round three times, the last card of every hand first.
constexpr int32_t kFirstDealPass = 2;
constexpr int32_t kLastDealPass = 0;

// On the phone the user's bubble shares the band between the side seats' bets
// and his own with the left seat's (from the left hand's edge, x 60). While a
// game runs the clock's bar stands in that band (x 201 to 281), so his bubble
// starts right of it, as the interface file puts it; once no game runs the bar
// is gone and his bubble stands midway, clear of the right hand (from x 420)
// and of the left seat's bubble up to 180 points wide each, where the results
// are wider than the room right of the bar.
constexpr int32_t kUserSeat = 0;
constexpr double kUserBubbleLeftAtEndPhone = 240;

} // namespace

BaiCaoView::BaiCaoView() : BetTableView("BaiCaoView", kFirstDealPass, kLastDealPass) { }

// --- buttons ---

void BaiCaoView::doTurnSecond() { doFireWithCardId(-1); }

// --- the game ---

void BaiCaoView::startWithInterval(int8_t interval, const Hand& myCards)
{
    Util::callRung();
    createBottomMenu(3);
    beginGame(interval, std::vector<int8_t>(myCards.begin(), myCards.end()), myCards.size(), true);
}

void BaiCaoView::playingWithInterval(int8_t, int32_t, const std::vector<PlayerCards>&)
{
    watchRunningGame();
}

void BaiCaoView::stopGame()
{
    Util::callRung();
    PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
    createBottomMenu(4);
    finishGame();
}

// --- revealing ---

void BaiCaoView::doFireWithCardId(int8_t cardId)
{
    if (auto bytes = revealBytes(cardId))
        performIntent("reveal", m_intents.onReveal, std::span<const uint8_t>(*bytes));
}

void BaiCaoView::showAllCards()
{
    const auto hand = cardsAtSeat(0);
    if (hand.empty())
        return;
    std::vector<uint8_t> bytes;
    for (const auto& card : hand)
        bytes.push_back(static_cast<uint8_t>(card->cardID()));
    performIntent("reveal", m_intents.onReveal, std::span<const uint8_t>(bytes));
}

void BaiCaoView::moveWithPlayerId(int32_t who, const Hand& cards)
{
    const int32_t seat = getSeatFromID(who);
    if (seat < 0) {
        platform::Log::format("cards of user %d, who is not seated, not shown", who);
        return;
    }
    setCurrentCardsWithCardIDs(cards, static_cast<int32_t>(cards.size()), seat);
}

void BaiCaoView::setCurrentCardsWithCardIDs(const Hand& cards, int32_t count, int32_t seat)
{
    turnCardsFaceUp(std::vector<uint8_t>(cards.begin(), cards.end()), count, seat);
    const auto hand = cardsAtSeat(seat);
    auto player = recordAtSeat(seat);
    if (!player || player->IDDB() != myId() || hand.empty())
        return;
    const bool allUp = std::all_of(hand.begin(), hand.end(), [](const auto& card) { return card->isChecked(); });
    if (allUp) {
        if (auto button = btnStart())
            button->setHidden(true);
        setSecondButton(false, std::nullopt);
    }
}

void BaiCaoView::showCardsWithPlayers(int32_t, const std::vector<PlayerCards>& hands)
{
    for (const auto& record : hands) {
        Hand bytes {};
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(record.cards[i] & 0xff);
        moveWithPlayerId(record.userId, bytes);
    }
    if (auto button = btnStart())
        button->setHidden(false);
}

// --- the deal ---

platform::Point BaiCaoView::dealPlace(int32_t seat, int32_t k) const
{
    // The bottom and top hands lie left to right, the side hands top to bottom
    // at the window's edges.
    const int32_t W = UIController::screenWidth();
    const int32_t H = tableHeight();
    const double w = CardView::cardWidth();
    const double h = CardView::cardHeight();
    switch (seat) {
    case 1: return { W - w / 2, H / 2 + (k - 1) * h };
    case 2: return { W / 2 - (1 - k) * w, h / 2 };
    case 3: return { w / 2, H / 2 + (k - 1) * h };
    default: return { W / 2 - (1 - k) * w, H - h / 2 };
    }
}

void BaiCaoView::bringBubblesOverDealtCard(int32_t seat)
{
    if (auto bubble = chatBubble(seat); bubble && bubble->superview() == &view())
        view().bringSubviewToFront(*bubble);
}

void BaiCaoView::placeBubble(int32_t bubble)
{
    if (bubble != kUserSeat || Util::isPad())
        return;
    if (auto chat = chatBubble(bubble)) {
        // Once a game is over its hands stay on the table until the user
        // continues: the bubble then stands clear of the right hand.
        const bool handsShownAfterTheGame = isGameEnd() && !cardsOnTable().empty();
        const double left = handsShownAfterTheGame ? kUserBubbleLeftAtEndPhone : bubbleHome(bubble).x;
        chat->setFrame({ { left, bubbleHome(bubble).y }, chat->frame().size });
    }
}
