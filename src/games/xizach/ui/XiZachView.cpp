#include "games/xizach/ui/XiZachView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/TableIntent.h"
#include "games/common/ui/TableSeats.h"
#include "games/common/ui/TurnClock.h"
#include "games/common/ui/CardView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AffineTransform.h"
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
    // The deck lies on the table's centre; the bar runs just under it.
    const platform::Point middle = BetTableView::barCentreWithoutSeat();
    if (!m_btnBaiBot || !m_btnBaiBot->superview())
        return middle;
    return { middle.x, m_btnBaiBot->frame().maxY() + (Util::isPad() ? 16 : 8) };
}

void XiZachView::viewWillDisappear(bool animated)
{
    BetTableView::viewWillDisappear(animated);
    if (m_btnBaiBot)
        m_btnBaiBot->removeFromSuperview();
}

void XiZachView::resetView()
{
    stopBlink();
    m_handsShownLarge = false;
    BetTableView::resetView();
    m_nextPlayer = -1;
}

// --- buttons ---

void XiZachView::resetCard(int32_t clearCards)
{
    BetTableView::resetCard(clearCards);
    if (m_btnBaiBot)
        m_btnBaiBot->setHidden(false);
}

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
    // During a game the seat asks the dealer's check, under the same rules as a
    // tap on that player's cards: only the owner, on his turn, once per hand.
    xetBaiWithPlayer(*userId);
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
    m_handsShownLarge = false;
    if (m_btnBaiBot)
        m_btnBaiBot->setHidden(false);
    beginGame(interval, myCards, kStartCards, false);
    noteCurrentPlayerWithPlayer(whoMove);
    zoomIn();
}

void XiZachView::getRemainTimeWithPlayerId(int32_t who, int8_t seconds)
{
    if (isGameEnd())
        return;
    m_nextPlayer = who;
    startClock(TurnClock::intervalFromByte(static_cast<uint8_t>(seconds)));
    createBottomMenu(who == myId() ? 3 : 0);
    announceTurnOf(who);
    noteCurrentPlayerWithPlayer(who);
}

void XiZachView::announceTurnOf(int32_t who)
{
    if (who == ownerID()) {
        m_turnNoticeBubble = 4;
        m_turnNotice = Util::format("%@ %@!", { xiZachText("VURO_nextPlayer"), xiZachText("VURO_owner") });
    } else {
        const int32_t ownerSeat = getSeatFromID(ownerID());
        m_turnNoticeBubble = ownerSeat < 0 ? 0 : ownerSeat;
        m_turnNotice = Util::format("%@ %@!", { xiZachText("VURO_nextPlayer"), getPlayerNameFromID(who) });
    }
    showChatWithSeat(m_turnNoticeBubble, m_turnNotice);
}

// The dealer's last turn notice goes with the game: the results name no turn.
void XiZachView::withdrawTurnNotice()
{
    auto chat = chatBubble(m_turnNoticeBubble);
    if (!chat || chat->isHidden() || chat->subviews().empty())
        return;
    auto label = std::dynamic_pointer_cast<CustomLabel>(chat->subviews().front());
    if (label && label->text() == m_turnNotice)
        hideChat(m_turnNoticeBubble);
}

void XiZachView::playingWithInterval(int8_t, int32_t, const std::vector<ShownHand>&) { watchRunningGame(); }

void XiZachView::stopGame()
{
    Util::callRung();
    createBottomMenu(4);
    finishGame();
    zoomOut();
    stopBlink();
    withdrawTurnNotice();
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

double XiZachView::nameSize() { return Util::isPad() ? kNameSizeTablet : kNameSizePhone; }

void XiZachView::zoomIn()
{
    // The names stay by their avatars, in bold; the blink shows whose turn it is.
    std::array<NamePlace, 4> places;
    for (size_t seat = 0; seat < places.size(); ++seat)
        places[seat] = { m_namePoint[seat], seat % 2 == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center };
    moveNames(places, platform::Font::boldSystemFont(nameSize()));
}

void XiZachView::zoomOut()
{
    std::array<NamePlace, 4> places;
    for (size_t seat = 0; seat < places.size(); ++seat)
        places[seat] = { m_namePoint[seat], seat % 2 == 0 ? platform::TextAlignment::Left : platform::TextAlignment::Center };
    moveNames(places, platform::Font::systemFont(nameSize()));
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
    const int W = UIController::screenWidth();
    const int H = tableHeight();
    const double ch = CardView::cardHeight();
    if (seat == 0)
        return { W / 2 - (1 - p) * cardStep(0) + 30, H - ch / 2 };
    // The other hands lie smaller, the side seats' beside their seats instead
    // of full size over them.
    return otherSeatCardCentre(seat, p, 2, cardStep(seat));
}

double XiZachView::topRowMiddle() const
{
    // The first two cards lie 40 apart, the first 10 left of the middle.
    return UIController::screenWidth() / 2 + 30 - kCardSpacing / 2;
}

void XiZachView::bringBubblesOverDealtCard(int32_t)
{
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble); chat && chat->superview() == &view())
            view().bringSubviewToFront(*chat);
    }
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
    const auto hand = cardsAtSeat(seat);
    const double step = cardStep(seat);
    platform::View::beginAnimations("chiabai");
    platform::View::setAnimationDuration(kDrawSeconds);
    platform::Point landing = dealPlace(seat, 0);
    if (seat == 0) {
        for (const auto& earlier : hand) {
            platform::Point c = earlier->center();
            c.x -= step / 2;
            earlier->setCenter(c);
            landing = c;
            landing.x += step;
        }
    } else {
        // The other rows keep their own order: a side seat's grows inwards.
        const auto count = static_cast<int32_t>(hand.size()) + 1;
        for (int32_t k = 0; k + 1 < count; ++k)
            hand[static_cast<size_t>(k)]->setCenter(otherSeatCardCentre(seat, k, count, step));
        landing = otherSeatCardCentre(seat, count - 1, count, step);
    }
    card->setCenter(landing);
    raiseButtons();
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
    // Nothing is drawn once the hands are shown: the deck makes room for them.
    if (m_btnBaiBot)
        m_btnBaiBot->setHidden(true);
    layShownHands();
    if (auto button = btnStart())
        button->setHidden(false);
}

double XiZachView::otherSeatCardScale() const
{
    return m_handsShownLarge && !Util::isPad() ? kShownCardScalePhone : BetTableView::otherSeatCardScale();
}

std::optional<platform::Rect> XiZachView::shownStake(int32_t seat) const
{
    auto bet = lblCuoc(seat);
    if (!bet || bet->isHidden() || bet->text().empty())
        return std::nullopt;
    const platform::Rect frame = bet->frame();
    const double width = std::min(frame.width(), bet->font().widthOf(bet->text()));
    return platform::Rect { frame.midX() - width / 2, frame.minY(), width, frame.height() };
}

void XiZachView::layShownHands()
{
    if (Util::isPad())
        return;
    m_handsShownLarge = true;
    const double scale = otherSeatCardScale();
    const double width = CardView::cardWidth() * scale;
    const double height = CardView::cardHeight() * scale;
    const double screenWidth = UIController::screenWidth();
    const double middle = screenWidth / 2.0;
    const double gap = kShownRowGapPhone;
    auto sideBet = lblCuoc(3);
    if (!sideBet)
        return;
    // The top row stays at the top, where it was dealt, off the window's edge
    // and clear of the buttons on either side, its seat's bubble free to stand
    // past it; every bet on the felt then stays whole. The side rows lie
    // under their seats' bets, each from the felt's edge on its seat's side
    // towards the middle, short of the user's bet that lies between them.
    // (Hidden buttons count too: the top-up and lottery buttons come and go with the games.)
    const auto [topLeft, topRight] = topRowRoom(kTopRowClearOfButtons, true);
    // The larger top row keeps the foot of the row dealt, above the rim.
    const double topRowFoot = dealPlace(2, 0).y + CardView::cardHeight() * BetTableView::otherSeatCardScale() / 2;
    const double sideRowTop = sideBet->frame().maxY() + gap / 2;
    const double sideEdge = dealPlace(3, 0).x - width / 2;
    double sideInner = middle - gap;
    if (auto mine = shownStake(0))
        sideInner = std::min({ sideInner, mine->minX() - gap, screenWidth - mine->maxX() - gap });
    for (int32_t seat = 1; seat < 4; ++seat) {
        const auto hand = cardsAtSeat(seat);
        const auto count = static_cast<int32_t>(hand.size());
        if (count == 0)
            continue;
        const double reach = seat == 2 ? topRight - topLeft : sideInner - sideEdge;
        double step = cardStep(seat);
        if (count > 1)
            step = std::min(step, (reach - width) / (count - 1));
        const double rowWidth = width + (count - 1) * step;
        double first = topLeft;
        double top = topRowFoot - height;
        if (seat != 2) {
            first = seat == 3 ? sideEdge : screenWidth - sideEdge - rowWidth;
            top = sideRowTop;
        }
        for (int32_t k = 0; k < count; ++k) {
            const auto& card = hand[static_cast<size_t>(k)];
            card->setTransform(platform::AffineTransform::scale(scale, scale));
            card->setCenter({ first + k * step + width / 2, top + height / 2 });
        }
    }
    raiseButtons();
    keepBubblesClearOfCards();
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
