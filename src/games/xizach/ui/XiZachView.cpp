#include "games/xizach/ui/XiZachView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TableSeats.h"
#include "games/common/ui/CardView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"

#include <algorithm>

namespace {

std::string xiZachText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Two passes round the table, the first card of every hand first.
constexpr int32_t kFirstDealPass = 0;
constexpr int32_t kLastDealPass = 1;

// On the phone, while a game runs, the user's name (from x 185) and the deck
// stand in the band of the left seat's bubble: the bubble starts at the
// window's edge, over the left hand, so that the dealer's turn calls clear
// them. Once no game runs the name is back at its seat and the bubble stands
// right of the hand, as the interface file puts it.
constexpr int32_t kLeftSeat = 3;
constexpr platform::Point kLeftBubbleInGamePhone { 2, 150 };
// The right seat's bubble, whose x follows its width from the window's right
// edge, stands between the two bets once no game runs (as the interface file
// puts it); while a game runs that band holds the right seat's own name, so
// the bubble stands higher, over the top bet's line.
constexpr int32_t kRightSeat = 1;
constexpr double kRightBubbleInGameTopPhone = 66;

} // namespace

XiZachView::XiZachView() : BetTableView("XiZachView", kFirstDealPass, kLastDealPass) { }

// --- view lifecycle ---

void XiZachView::viewDidLoad()
{
    BetTableView::viewDidLoad();
    for (int32_t seat = 0; seat < 4; ++seat) {
        if (auto label = lblName(seat))
            m_namePoint[static_cast<size_t>(seat)] = label->center();
    }
    m_waitToPlayNextSound = false;
}

void XiZachView::viewWillAppear(bool animated)
{
    BetTableView::viewWillAppear(animated);
    if (m_btnBaiBot)
        m_btnBaiBot->removeFromSuperview();
    m_btnBaiBot = std::make_shared<platform::Button>(
        Util::isPad() ? platform::Rect { 450, 340, 160, 100 } : platform::Rect { 200, 118, 80, 54 });
    if (imgBoard())
        m_btnBaiBot->setCenter(imgBoard()->center());
    m_btnBaiBot->setBackgroundImage(platform::Image::namedOrStandIn("52.png"));
    m_btnBaiBot->addTarget(static_cast<const platform::Responder&>(*this), "clickRutBai:",
        [this](platform::Control& sender) { clickRutBai(sender); }, platform::ControlEvent::TouchUpInside);
    view().addSubview(m_btnBaiBot);
    if (progressTimer())
        view().bringSubviewToFront(*progressTimer());
}

platform::Point XiZachView::barCentreWithoutSeat() const
{
    // The deck lies on the table's centre as the table lay when the screen
    // came into view; the bar runs just above it, clear of the user's name
    // that the game writes under the deck.
    if (!m_btnBaiBot || !m_btnBaiBot->superview())
        return BetTableView::barCentreWithoutSeat();
    const platform::Rect deck = m_btnBaiBot->frame();
    return { deck.midX(), deck.minY() - (Util::isPad() ? 14 : 5) };
}

void XiZachView::viewWillDisappear(bool animated)
{
    BetTableView::viewWillDisappear(animated);
    removeBetLabels();
    if (m_btnBaiBot)
        m_btnBaiBot->removeFromSuperview();
}

void XiZachView::unsetSeatInfoWithSeat(int32_t seat)
{
    BetTableView::unsetSeatInfoWithSeat(seat);
    if (seat != 2)
        return;
    if (auto avatar = ava(2))
        avatar->setImage(nullptr);
}

void XiZachView::resetView()
{
    stopBlink();
    BetTableView::resetView();
    m_nextPlayer = -1;
}

// --- buttons ---



void XiZachView::clickViewPlayerInfo(platform::Control& infoButton)
{
    const auto userId = TableSeats::idOn(infoButton);
    if (!userId)
        return;
    if (isGameEnd()) {
        if (auto player = recordWithId(*userId))
            PlayerInfo::setAva(player->avatar());
        GameCardView::clickViewPlayerInfo(infoButton);
        return;
    }
    // During a game the seat asks the dealer's check while the dealer is to
    // act; unlike a tap on the cards it leaves the hand unmarked.
    if (m_nextPlayer != ownerID())
        return;
    auto record = recordWithId(*userId);
    if (record && !record->isDaXet())
        performIntent("check hand", m_intents.onCheckHand, *userId);
}

void XiZachView::clickRutBai(platform::Control&) { doRutBai(); }

void XiZachView::doRutBai()
{
    if (isGameEnd() || m_nextPlayer != myId() || m_nextPlayer == -1)
        return;
    performIntent("draw", m_intents.onDraw);
}

void XiZachView::doDangBai() { performIntent("stand", m_intents.onStand); }

// --- the game ---

void XiZachView::startWithInterval(int8_t interval, int32_t whoMove, const std::vector<int8_t>& myCards)
{
    Util::callRung();
    m_nextPlayer = whoMove;
    if (auto button = btnStart())
        button->setHidden(true);
    createBottomMenu(whoMove == myId() ? 3 : 0);
    beginGame(interval, myCards, kStartCards, false);
    noteCurrentPlayerWithPlayer(whoMove);
    zoomIn();
}

void XiZachView::getRemainTimeWithPlayerId(int32_t who, int8_t seconds)
{
    if (isGameEnd())
        return;
    m_nextPlayer = who;
    startClock(seconds);
    createBottomMenu(who == myId() ? 3 : 0);
    announceTurnOf(who);
    noteCurrentPlayerWithPlayer(who);
}

void XiZachView::announceTurnOf(int32_t who)
{
    if (who == ownerID()) {
        showChatWithSeat(4, Util::format("%@ %@!", { xiZachText("VURO_nextPlayer"), xiZachText("VURO_owner") }));
        return;
    }
    const int32_t ownerSeat = getSeatFromID(ownerID());
    showChatWithSeat(ownerSeat < 0 ? 0 : ownerSeat,
        Util::format("%@ %@!", { xiZachText("VURO_nextPlayer"), getPlayerNameFromID(who) }));
}

void XiZachView::playingWithInterval(int8_t, int32_t, const std::vector<ShownHand>&) { watchRunningGame(); }

void XiZachView::stopGame()
{
    Util::callRung();
    createBottomMenu(4);
    finishGame();
    zoomOut();
    stopBlink();
}

void XiZachView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    // One coin sound for a burst of money events.
    if (!m_waitToPlayNextSound) {
        PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
        m_waitToPlayNextSound = true;
        performAfterDelay("coinSound", kCoinSoundPause, [this] { m_waitToPlayNextSound = false; });
    }
    BetTableView::updateMoneyForPlayer(userId, amount);
}

// --- the blinking name and the zoom ---

void XiZachView::stopBlink()
{
    cancelPreviousPerformRequests("blinkName");
    for (int32_t seat = 0; seat < 4; ++seat) {
        if (auto label = lblName(seat))
            label->setTextColor(platform::Color::white());
    }
}

void XiZachView::noteCurrentPlayerWithPlayer(int32_t userId)
{
    stopBlink();
    const int32_t seat = getSeatFromID(userId);
    if (seat >= 0)
        m_blinkingSeat = seat;
    showCurrentPlayerName();
}

void XiZachView::showCurrentPlayerName()
{
    if (isGameEnd())
        return;
    if (auto label = lblName(m_blinkingSeat)) {
        const bool white = label->textColor() == platform::Color::white();
        label->setTextColor(white ? platform::Color::green() : platform::Color::white());
    }
    performAfterDelay("blinkName", kBlinkSeconds, [this] { showCurrentPlayerName(); });
}

void XiZachView::zoomIn()
{
    using platform::TextAlignment;
    const bool pad = Util::isPad();
    const std::array<NamePlace, 4> places { {
        { pad ? platform::Point { 510, 480 } : platform::Point { 240, 180 }, TextAlignment::Center },
        { pad ? platform::Point { 700, 400 } : platform::Point { 345, 120 }, TextAlignment::Left },
        { pad ? platform::Point { 510, 220 } : platform::Point { 240, 106 }, TextAlignment::Center },
        { pad ? platform::Point { 180, 400 } : platform::Point { 135, 120 }, TextAlignment::Right },
    } };
    moveNames(places, platform::Font::boldSystemFont(kNameSize));
}

void XiZachView::zoomOut()
{
    std::array<NamePlace, 4> places;
    for (size_t seat = 0; seat < places.size(); ++seat)
        places[seat] = { m_namePoint[seat], seat % 2 == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center };
    moveNames(places, platform::Font::systemFont(kNameSize));
    m_blinkingSeat = -1;
}

void XiZachView::moveNames(const std::array<NamePlace, 4>& places, const platform::Font& font)
{
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kZoomSeconds);
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto label = lblName(seat);
        if (!label)
            continue;
        label->setCenter(places[static_cast<size_t>(seat)].centre);
        label->setTextAlignment(places[static_cast<size_t>(seat)].alignment);
        label->setFont(font);
    }
    platform::View::commitAnimations();
}

// --- cards ---

platform::Point XiZachView::dealPlace(int32_t seat, int32_t p) const
{
    const int32_t W = UIController::screenWidth();
    const int32_t H = tableHeight();
    const double cw = CardView::cardWidth();
    const double ch = CardView::cardHeight();
    switch (seat) {
    case 1: return { W - cw / 2, p * kCardSpacing + H / 2 - 24 };
    case 2: return { W / 2 - (1 - p) * kCardSpacing + 30, ch / 2 };
    case 3: return { cw / 2, p * kCardSpacing + H / 2 - 20 };
    default: return { W / 2 - (1 - p) * kCardSpacing + 30, H - ch / 2 };
    }
}

void XiZachView::bringBubblesOverDealtCard(int32_t)
{
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble); chat && chat->superview() == &view())
            view().bringSubviewToFront(*chat);
    }
}

void XiZachView::placeBubble(int32_t bubble)
{
    if ((bubble != kLeftSeat && bubble != kRightSeat) || Util::isPad())
        return;
    auto chat = chatBubble(bubble);
    if (!chat)
        return;
    if (bubble == kLeftSeat) {
        chat->setFrame({ isGameEnd() ? bubbleHome(kLeftSeat) : kLeftBubbleInGamePhone, chat->frame().size });
        return;
    }
    const double top = isGameEnd() ? bubbleHome(kRightSeat).y : kRightBubbleInGameTopPhone;
    chat->setFrame({ { chat->frame().minX(), top }, chat->frame().size });
}

void XiZachView::getCardWithPlayerId(int32_t who, int8_t cardId) { rutBaiWithCardId(cardId, who); }

void XiZachView::rutBaiWithCardId(int8_t cardId, int32_t playerId)
{
    // A watcher of a running game holds no cards and sees no draws.
    if (cardsAtSeat(0).empty())
        return;
    const int32_t seat = getSeatFromID(playerId);
    auto player = recordAtSeat(seat);
    if (seat < 0 || !player) {
        platform::Log::format("a card drawn by user %d, who is not seated, not shown", playerId);
        return;
    }
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    auto card = tableCard(cardId, playerId, false);
    placeAtDealOrigin(card);
    // Along the hand (across at the bottom and top, down at the sides) the
    // cards held slide back by half a step and the new one lands a step past
    // the last of them.
    const bool across = seat == 0 || seat == 2;
    platform::View::beginAnimations("chiabai");
    platform::View::setAnimationDuration(kDrawSeconds);
    platform::Point landing = dealPlace(seat, 0);
    for (const auto& earlier : cardsAtSeat(seat)) {
        platform::Point c = earlier->center();
        (across ? c.x : c.y) -= kCardSpacing / 2;
        earlier->setCenter(c);
        landing = c;
        (across ? landing.x : landing.y) += kCardSpacing;
    }
    card->setCenter(landing);
    if (auto bubble = chatBubble(seat); bubble && bubble->superview() == &view())
        view().bringSubviewToFront(*bubble);
    platform::View::commitAnimations();
    auto cards = player->cards();
    cards.push_back(card);
    player->setCards(std::move(cards));
}

void XiZachView::moveWithPlayerId(int32_t who, const std::vector<uint8_t>& cards)
{
    const int32_t seat = getSeatFromID(who);
    if (seat < 0) {
        platform::Log::format("cards of user %d, who is not seated, not shown", who);
        return;
    }
    const size_t held = cardsAtSeat(seat).size();
    if (who == ownerID() && cards.size() != held) {
        // The dealer's shown hand may name a card he drew that this table has not
        // seen yet: that one card joins his hand.
        if (held < cards.size())
            rutBaiWithCardId(static_cast<int8_t>(cards.back()), who);
        return;
    }
    setCurrentCardsWithCardIDs(cards, static_cast<int32_t>(cards.size()), seat);
}

void XiZachView::setCurrentCardsWithCardIDs(const std::vector<uint8_t>& cards, int32_t count, int32_t seat)
{
    turnCardsFaceUp(cards, count, seat);
}

void XiZachView::showCardsWithPlayers(int32_t, const std::vector<ShownHand>& hands)
{
    for (const auto& record : hands) {
        std::vector<uint8_t> bytes;
        for (int32_t k = 0; k < record.count && k < static_cast<int32_t>(record.cards.size()); ++k)
            bytes.push_back(static_cast<uint8_t>(record.cards[static_cast<size_t>(k)] & 0xff));
        moveWithPlayerId(record.userId, bytes);
    }
    if (auto button = btnStart())
        button->setHidden(false);
}

void XiZachView::doFireWithCardId(int8_t cardId)
{
    // The user's own cards are face up already: only the turning sound plays.
    if (auto bytes = revealBytes(cardId))
        setCurrentCardsWithCardIDs(*bytes, static_cast<int32_t>(bytes->size()), 0);
}

void XiZachView::xetBaiWithPlayer(int32_t playerId)
{
    if (m_nextPlayer != myId() || !isMeOwner())
        return;
    for (const auto& player : players()) {
        auto record = std::dynamic_pointer_cast<BaiCaoPlayer>(player);
        if (!record || record->IDDB() != playerId || record->isDaXet() || playerId == -1)
            continue;
        record->setIsDaXet(true);
        performIntent("check hand", m_intents.onCheckHand, playerId);
        return;
    }
}
