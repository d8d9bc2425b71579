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
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {


// The deal goes round three times, the last card of every hand first.
constexpr int32_t kFirstDealPass = 2;
constexpr int32_t kLastDealPass = 0;
constexpr double kOtherCardScaleTablet = 0.7;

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

void BaiCaoView::playingWithInterval(int8_t, int32_t, const std::vector<PlayerCards>&) { watchRunningGame(); }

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
    layTopHandShown();
    if (auto button = btnStart())
        button->setHidden(false);
}

void BaiCaoView::layTopHandShown()
{
    if (Util::isPad())
        return;
    const auto hand = cardsAtSeat(2);
    if (hand.empty())
        return;
    // The row keeps the foot of the row dealt, above the rim, and lies whole
    // between the buttons, as near the middle as they let it.
    const double width = CardView::cardWidth() * kShownTopCardScalePhone;
    const double height = CardView::cardHeight() * kShownTopCardScalePhone;
    const double foot = dealPlace(2, 0).y + CardView::cardHeight() * otherSeatCardScale() / 2;
    const auto [left, right] = topRowRoom(kTopRowClearOfButtons, true);
    const auto count = static_cast<int32_t>(hand.size());
    double step = width;
    if (count > 1)
        step = std::min(step, std::floor((right - left - width) / (count - 1)));
    const double rowWidth = width + (count - 1) * step;
    const double first = std::max(left, std::min(topRowMiddle() - rowWidth / 2, right - rowWidth));
    for (int32_t k = 0; k < count; ++k) {
        const auto& card = hand[static_cast<size_t>(k)];
        card->setTransform(platform::AffineTransform::scale(kShownTopCardScalePhone, kShownTopCardScalePhone));
        card->setCenter({ first + k * step + width / 2, foot - height / 2 });
    }
    raiseButtons();
    keepBubblesClearOfCards();
}

// --- the deal ---

platform::Point BaiCaoView::dealPlace(int32_t seat, int32_t k) const
{
    const double W = UIController::screenWidth();
    const double H = tableHeight();
    const double w = CardView::cardWidth();
    const double h = CardView::cardHeight();
    if (seat == 0)
        return { static_cast<double>(static_cast<int>(W) / 2) - (1 - k) * w, H - h / 2 };
    // The other hands lie smaller, left to right, the side seats' beside their
    // seats instead of full size over them; the top seat's cards side by side.
    const double step = w * otherSeatCardScale();
    return otherSeatCardCentre(seat, k, 3, seat == 2 ? step : step + 2);
}

double BaiCaoView::topRowMiddle() const { return static_cast<double>(UIController::screenWidth() / 2); }

double BaiCaoView::otherSeatCardScale() const
{
    return Util::isPad() ? kOtherCardScaleTablet : BetTableView::otherSeatCardScale();
}

void BaiCaoView::bringBubblesOverDealtCard(int32_t seat)
{
    if (auto bubble = chatBubble(seat); bubble && bubble->superview() == &view())
        view().bringSubviewToFront(*bubble);
}
