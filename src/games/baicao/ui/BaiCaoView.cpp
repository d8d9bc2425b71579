#include "games/baicao/ui/BaiCaoView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/baicao/network/BaiCaoService.h"
#include "games/baicao/ui/BCCardView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/CardView.h"

#include <algorithm>
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

std::string baiCaoText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// The deal goes round three times, the last card of every hand first.
constexpr int32_t kFirstDealPass = 2;
constexpr int32_t kLastDealPass = 0;

} // namespace

BaiCaoView::BaiCaoView() : BetTableView(kFirstDealPass, kLastDealPass) { }

// --- buttons ---

std::optional<std::string> BaiCaoView::startTitleForKind(int32_t kind) const
{
    if (kind == 3)
        return baiCaoText("VURO_showAllCards");
    return GameCardView::startTitleForKind(kind);
}

void BaiCaoView::createBottomMenu(int32_t menuKind)
{
    if (auto button = btnStart())
        button->setHidden(false);
    switch (menuKind) {
    case 1:
        setKindOfStart(0);
        setSecondButton(true, "VURO_option");
        break;
    case 2:
        setKindOfStart(1);
        setSecondButton(true, "VURO_dat_cuoc");
        break;
    case 3:
        setKindOfStart(3);
        setSecondButton(true, "VURO_showOnceCard");
        break;
    case 4:
        setKindOfStart(5);
        setSecondButton(false, nullptr);
        break;
    default:
        if (auto button = btnStart())
            button->setHidden(true);
        setSecondButton(false, nullptr);
        break;
    }
}

void BaiCaoView::clickStartGame()
{
    GameCardView::clickStartGame();
    auto button = btnStart();
    if (button && button->titleLabel().text() == baiCaoText("VURO_showAllCards"))
        showAllCards();
}

void BaiCaoView::clickAutomaticSelectedCards()
{
    auto button = btnAutoSelected();
    const std::string title = button ? button->titleForState(platform::ControlStates::Normal).value_or("") : "";
    if (title == baiCaoText("VURO_showOnceCard"))
        doFireWithCardId(-1);
    else if (title == baiCaoText("VURO_option"))
        clickConfig();
    else
        showCuoc();
}

// --- the game ---

void BaiCaoView::startWithInterval(int8_t interval, const Hand& myCards)
{
    Util::callRung();
    setIsStartGame(true);
    setIsGameEnd(false);
    createBottomMenu(3);
    removeCardViews();
    for (const auto& player : players()) {
        auto record = std::dynamic_pointer_cast<BaiCaoPlayer>(player);
        if (!record)
            continue;
        record->setFinishPosition(-1);
        games::SeatCards::CardList hand;
        if (record->IDDB() == myId()) {
            for (uint8_t id : myCards)
                hand.push_back(std::make_shared<BCCardView>(static_cast<int8_t>(id), true, myId(), true));
        } else if (record->IDDB() != -1) {
            for (size_t i = 0; i < myCards.size(); ++i)
                hand.push_back(std::make_shared<BCCardView>(-1, true, record->IDDB(), true));
        }
        record->setCards(std::move(hand));
    }
    resetSeat();
    startDeal();
    showOKImageWithMode(1);
    startClock(interval);
    animationBoard();
    setHiddenButtonSeat(true);
    showTopUpAndLottery(false);
}

void BaiCaoView::playingWithInterval(int8_t, int32_t, const std::vector<PlayerCards>&)
{
    // The running game's cards are not shown: the user watches until it ends.
    setIsGameEnd(false);
    UIController::startOKDlg(baiCaoText("VURO_playingBoard"));
    createBottomMenu(5);
}

void BaiCaoView::stopGame()
{
    Util::callRung();
    PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
    createBottomMenu(4);
    finishGame();
}

void BaiCaoView::resetCard(int32_t clearCards)
{
    showOKImageWithMode(2);
    createBottomMenu(isMeOwner() ? 1 : 2);
    if (clearCards)
        removeCardViews();
    if (auto me = recordAtSeat(0))
        me->setCards({});
}

// --- revealing ---

void BaiCaoView::doFireWithCardId(int8_t cardId)
{
    const auto hand = cardsAtSeat(0);
    if (hand.empty())
        return;
    std::vector<uint8_t> bytes;
    if (cardId != -1) {
        for (const auto& card : hand) {
            if (card->cardID() == cardId)
                card->setIsSelected(true);
            bytes.push_back(card->isSelected() ? static_cast<uint8_t>(card->cardID()) : kCardDown);
        }
    } else {
        auto next = std::find_if(hand.begin(), hand.end(), [](const auto& card) { return !card->isSelected(); });
        if (next == hand.end())
            return;
        (*next)->setIsSelected(true);
        for (auto it = hand.begin(); it != hand.end(); ++it)
            bytes.push_back(it <= next ? static_cast<uint8_t>((*it)->cardID()) : kCardDown);
    }
    BaiCaoService::getInstance().moveWithRoomId(roomId(), boardId(), bytes);
}

void BaiCaoView::showAllCards()
{
    const auto hand = cardsAtSeat(0);
    if (hand.empty())
        return;
    std::vector<uint8_t> bytes;
    for (const auto& card : hand)
        bytes.push_back(static_cast<uint8_t>(card->cardID()));
    BaiCaoService::getInstance().moveWithRoomId(roomId(), boardId(), bytes);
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
    PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
    const auto hand = cardsAtSeat(seat);
    const size_t shown = std::min({ static_cast<size_t>(std::max(count, 0)), cards.size(), hand.size() });
    for (size_t p = 0; p < shown; ++p) {
        if (cards[p] != kCardDown && !hand[p]->isChecked())
            hand[p]->turnFaceUp(static_cast<int8_t>(cards[p]));
    }
    auto player = recordAtSeat(seat);
    if (!player || player->IDDB() != myId() || hand.empty())
        return;
    const bool allUp = std::all_of(hand.begin(), hand.end(), [](const auto& card) { return card->isChecked(); });
    if (allUp) {
        if (auto button = btnStart())
            button->setHidden(true);
        setSecondButton(false, nullptr);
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
    const double W = UIController::screenWidth();
    const double H = screenHeight();
    const double w = CardView::cardWidth();
    const double h = CardView::cardHeight();
    switch (seat) {
    case 0: return { static_cast<double>(static_cast<int>(W) / 2) - (1 - k) * w, H - h / 2 };
    case 1: return { W - w / 2, static_cast<double>(static_cast<int>(H) / 2) + (k - 1) * h };
    case 2: return { static_cast<double>(static_cast<int>(W) / 2) - (1 - k) * w, h / 2 };
    default: return { w / 2, static_cast<double>(static_cast<int>(H) / 2) + (k - 1) * h };
    }
}

void BaiCaoView::bringBubblesOverDealtCard(int32_t seat)
{
    if (auto bubble = chatBubble(seat); bubble && bubble->superview() == &view())
        view().bringSubviewToFront(*bubble);
}

VURO_REGISTER_SCREEN(BaiCaoView)
