#include "games/phomMoi/ui/PhomNewView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Chat.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/common/ui/TurnClock.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Size.h"
#include "platform/ui/Touch.h"

#include <algorithm>

namespace {

constexpr int8_t kEmpty = -1;

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomNewView::kSeats; }

// The turn bar lies on the draw pile, smaller than the other card tables' bar.
constexpr platform::Size kTurnBarPhone { 66, 8 };
constexpr platform::Size kTurnBarTablet { 100, 14 };

} // namespace

PhomNewView::PhomNewView() : GameCardView("PhomNewView")
{
    for (auto& row : m_cardRac)
        row.fill(kEmpty);
}

PhomNewView::~PhomNewView() = default;

const platform::InterfaceTable& PhomNewView::phomInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PhomNewView", &GameCardView::gameCardInterfaceTable())
              .outlet("btnSkip", &PhomNewView::m_btnSkip)
              .outlet("btnPoint0", &PhomNewView::m_btnPoint0).outlet("btnPoint1", &PhomNewView::m_btnPoint1)
              .outlet("btnPoint2", &PhomNewView::m_btnPoint2).outlet("btnPoint3", &PhomNewView::m_btnPoint3)
              .outlet("imgBaiTi", &PhomNewView::m_imgBaiTi)
              .action("doSkipToDownPhom:", &PhomNewView::doSkipToDownPhom)
              .action("clickConfig", &PhomNewView::clickPhomConfig);
    return table;
}

void PhomNewView::logUnwiredIntent() const
{
    platform::Log::format("the Phỏm table has no game wired to its actions; the action is dropped");
}

std::shared_ptr<platform::Button> PhomNewView::btnConfigButton() const
{
    return std::dynamic_pointer_cast<platform::Button>(outletNamed("btnConfig"));
}

std::shared_ptr<platform::Button> PhomNewView::btnPoint(int32_t seat) const
{
    const std::array<std::shared_ptr<platform::Button>, 4> all { m_btnPoint0, m_btnPoint1, m_btnPoint2, m_btnPoint3 };
    return isSeat(seat) ? all[static_cast<size_t>(seat)] : nullptr;
}

// --- view lifecycle ---

void PhomNewView::viewDidLoad()
{
    GameCardView::viewDidLoad();
    m_metrics = Util::isPad() ? PhomTableGeometry::tablet() : PhomTableGeometry::phone();
    m_metrics.width = static_cast<int32_t>(UIController::screenWidth());
    m_metrics.height = static_cast<int32_t>(UIController::screenHeight());
    m_seats.saveNamePlaces();
    m_hand.setReporter([this](const games::PhomHand::Cards& cards) { ask(m_intents.onReportHand, cards); });
}

void PhomNewView::viewWillAppear(bool animated)
{
    GameCardView::viewWillAppear(animated);
    removePoint();
    if (m_btnSkip)
        m_btnSkip->setTitle(phomText("VURO_thoiGui"));
    if (auto config = btnConfigButton())
        config->setTitle(phomText("VURO_option"));
    // The stake shows on this table as on the Tiến lên ones.
    if (btnCuoc())
        btnCuoc()->setHidden(false);
    if (auto icon = outletNamed("imgMoney"))
        icon->setHidden(false);
    if (auto bar = progressTimer()) {
        const platform::Size size = m_metrics.pad ? kTurnBarTablet : kTurnBarPhone;
        bar->setFrame({ 0, 0, size.width, size.height });
        if (m_imgBaiTi)
            bar->setCenter(m_imgBaiTi->center());
        bar->setProgressTintColor(platform::Color::rgb(27, 175, 57));
        bar->setHidden(true);
    }
}

void PhomNewView::resetView()
{
    cancelPreviousPerformRequests();
    m_waitToPlayNextSound = false;
    reset();
    GameCardView::resetView();
    m_handView.setDealNext(true);
    m_seats.setZoomed(false);
    m_handView.clear();
    m_rows.forgetLaidDown();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        m_seats.showResultMark(seat, -1);
    m_toMove.reset();
    m_isCardMove = false;
    m_hand.setIndexOfCard(-1);
    m_hand.setIndexOfCard2(-1);
}

// --- the per-game state ---

void PhomNewView::reset()
{
    if (m_btnSkip)
        m_btnSkip->setHidden(true);
    m_movingPlayer = -1;
    m_isDoFire = false;
    m_isEatTouch = false;
    if (m_seats.isZoom())
        zoomOut();
    m_hand.upCard().fill(-1);
    m_rows.removeAllCardViews();
    m_cardCurrent = -1;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        m_cardShow[s].fill(kEmpty);
        m_showCardEat[s].fill(kEmpty);
        m_showHaPhom[s].fill(kEmpty);
        m_cardRac[s].fill(kEmpty);
        m_numCardEat[s] = 0;
        m_numberCard[s] = 0;
    }
    m_rows.forgetFired();
    m_hand.setPhomRandom(games::PhomHand::kFirstSetNumber);
    m_denBai = -1;
    m_firstHa = -1;
    m_isU = false;
    m_isGetCard = false;
    m_isEatCard = false;
}

bool PhomNewView::isMyTurn() const { return currentPlayer() == signedInUserId() && currentPlayer() != -1; }

int32_t PhomNewView::discardCount(int32_t seat) const
{
    if (!isSeat(seat))
        return 0;
    const auto& row = m_cardShow[static_cast<size_t>(seat)];
    return static_cast<int32_t>(std::find(row.begin(), row.end(), kEmpty) - row.begin());
}

void PhomNewView::setCmdEatAndGet()
{
    m_isEatCard = true;
    createBottomMenu(6);
}

void PhomNewView::setCmdFire()
{
    m_isDoFire = true;
    createBottomMenu(3);
}

void PhomNewView::setcmdHaPhom() { createBottomMenu(7); }
void PhomNewView::setContinue() { createBottomMenu(4); }
void PhomNewView::resetCmd() { createBottomMenu(10); }

void PhomNewView::startTurn(int32_t userId)
{
    startTurnWithPlayer(userId);
    // An untimed turn has no countdown, but the name on turn still blinks.
    if (!TurnClock::isTimed(interval()))
        startTimer(1);
    // The turn bar stays on the draw pile whoever is on turn.
    if (progressTimer() && m_imgBaiTi)
        progressTimer()->setCenter(m_imgBaiTi->center());
}

bool PhomNewView::beginClockTick()
{
    if (isGameEnd())
        return false;
    // The player on turn blinks in green; the others stand in white.
    const int32_t onTurn = currentPlayer() == -1 ? -1 : getSeatFromID(currentPlayer());
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        auto label = lblName(seat);
        if (!label)
            continue;
        if (seat == onTurn) {
            label->setTextColor(platform::Color::green());
            label->setHidden(!label->isHidden());
        } else {
            label->setTextColor(platform::Color::white());
            label->setHidden(false);
        }
    }
    return true;
}

void PhomNewView::turnTimeRanOut()
{
    // Nothing is sent: the server plays the turn out and says what happened.
    if (m_movingPlayer == signedInUserId())
        m_movingPlayer = -1;
    if (auto picture = outletNamed("imgTimer"))
        picture->setHidden(true);
}

void PhomNewView::showAboveMenuButtons(bool shown)
{
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        if (auto button = outletNamed(name))
            button->setHidden(!shown);
    }
}

// --- the hand ---

PhomNewView::CardViews PhomNewView::myHand() const { return m_handView.views(); }

void PhomNewView::intelligentSort() { m_hand.intelligentSort(); }

void PhomNewView::reportHand() { ask(m_intents.onReportHand, m_hand.myCards()); }

void PhomNewView::paintMyCards()
{
    m_handView.paint();
    if (auto menu = outletNamed("bottomMenuView"))
        view().bringSubviewToFront(*menu);
}

void PhomNewView::paintXXXCards(const CardViews& cards, int32_t seat)
{
    const int32_t source = getSeatFromID(m_firstPlayer);
    m_rows.paintEaten(cards, seat, source, discardCount(source));
}

// --- rows on the table ---

void PhomNewView::bringSeatOverlaysToFront(int32_t seat)
{
    if (auto chat = chatBubble(seat))
        view().bringSubviewToFront(*chat);
    if (auto point = btnPoint(seat))
        view().bringSubviewToFront(*point);
}

void PhomNewView::paintDiscardRowOf(int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto& row = m_cardShow[static_cast<size_t>(seat)];
    m_rows.paintFired(PhomTableRows::makeRow(row.data(), row.size()), seat, m_baiPost);
}

// --- what the server reports ---

void PhomNewView::start(int32_t interval, const std::vector<uint8_t>& myCards, int32_t whoMoveFirst, int32_t firstHa)
{
    reset();
    zoomIn();
    setCurrentPlayer(firstHa);
    m_firstPlayer = firstHa;
    m_movingPlayer = whoMoveFirst;
    m_firstHa = firstHa;
    setInterval(interval);
    m_handView.beginDeal();
    setIsGameEnd(false);
    setIsStartGame(true);
    if (firstHa == signedInUserId())
        setCmdFire();
    else
        createBottomMenu(0);

    m_handView.clear();
    for (uint8_t id : myCards)
        m_handView.add(static_cast<int8_t>(id), signedInUserId());
    for (const auto& record : players()) {
        if (record)
            record->setFinishPosition(-1);
    }
    if (auto me = std::dynamic_pointer_cast<TienLenPlayer>(playerAtSeat(0))) {
        std::vector<std::shared_ptr<games::Card>> cards(m_hand.myCards().begin(), m_hand.myCards().end());
        me->setCards(std::move(cards));
        setSeatInfoWithSeat(0, me);
    }
    intelligentSort();
    paintMyCards();
    reportHand();
    showOKImageWithMode(0);
    startTurn(firstHa);
    showAboveMenuButtons(false);
}

void PhomNewView::onGetCard(int8_t card)
{
    if (!isMyTurn())
        return;
    if (!m_handView.add(card, signedInUserId()))
        return;
    m_handView.resetUpCard();
    m_isEatCard = false;
    m_isGetCard = true;
    if (discardCount(0) == 3)
        setcmdHaPhom();
    else
        setCmdFire();
    intelligentSort();
    paintMyCards();
}

void PhomNewView::onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard)
{
    if (numCard < 0 || static_cast<size_t>(numCard) >= kDiscardSlots) {
        platform::Log::format("discard of user %d at slot %d, outside the row of %zu, ignored", discarder, numCard,
            kDiscardSlots);
        return;
    }
    if (m_btnSkip)
        m_btnSkip->setHidden(true);
    m_eatCardID = cardFire;
    m_movingPlayer = next;
    const int32_t seat = getSeatFromID(discarder);
    if (seat == -1)
        return;
    if (next == signedInUserId()) {
        if (discardCount(0) < static_cast<int32_t>(kDiscardSlots))
            setCmdEatAndGet();
        Util::callRung();
    }
    m_cardCurrent = cardFire;
    m_firstPlayer = discarder;
    const auto s = static_cast<size_t>(seat);
    m_numberCard[s] = numCard;
    m_cardShow[s][static_cast<size_t>(numCard)] = cardFire;
    if (discarder == signedInUserId()) {
        if (auto view = m_handView.viewOf(cardFire))
            m_baiPost = view->center();
        m_handView.remove(cardFire);
        intelligentSort();
        if (!m_hand.myCards().empty())
            paintMyCards();
        resetCmd();
    }
    m_rows.paintFired(PhomTableRows::makeRow(m_cardShow[s].data(), static_cast<size_t>(numCard) + 1), seat, m_baiPost);
    if (interval() == 0)
        setInterval(kDefaultTurnSeconds);
    startTurn(next);
}

void PhomNewView::onSkipPlayer(int32_t curPlayer, int32_t firHa)
{
    if (getSeatFromID(curPlayer) == -1)
        return;
    m_firstHa = firHa;
    if (curPlayer == signedInUserId())
        setCmdEatAndGet();
    startTurn(curPlayer);
}

void PhomNewView::onEatCard(bool, int32_t, int32_t firHa, int8_t nCard)
{
    const int32_t eater = getSeatFromID(currentPlayer());
    if (eater == -1)
        return;
    const int32_t discarder = getSeatFromID(m_firstPlayer);
    const int32_t firstSeat = getSeatFromID(m_firstHa);
    if (discarder != -1) {
        const auto d = static_cast<size_t>(discarder);
        m_cardShow[d][static_cast<size_t>(m_numberCard[d])] = kEmpty;
        if (firstSeat != -1) {
            const auto f = static_cast<size_t>(firstSeat);
            if (firstSeat != discarder) {
                m_cardShow[d][static_cast<size_t>(m_numberCard[d])] = m_cardShow[f][static_cast<size_t>(m_numberCard[f])];
                m_cardShow[f][static_cast<size_t>(m_numberCard[f])] = kEmpty;
            }
            if (nCard < 0 || static_cast<size_t>(nCard) >= kDiscardSlots)
                platform::Log::format("eat names discard slot %d, outside the row; slot 0 kept", nCard);
            else
                m_numberCard[f] = nCard;
        }
        m_firstHa = firHa;
    }
    m_hand.setPhomRandom(m_hand.phomRandom() + 1);
    const auto e = static_cast<size_t>(eater);
    if (eater == 0) {
        m_isEatCard = false;
        if (discardCount(0) == 3)
            setcmdHaPhom();
        else
            setCmdFire();
        const int32_t number = m_hand.phomRandom();
        for (int k : { 1, 0 }) {
            const auto id = static_cast<int8_t>(m_cardToEat[static_cast<size_t>(k)]);
            for (const auto& card : m_hand.myCards()) {
                if (card->cardID() != id)
                    continue;
                if (card->phom() != 0)
                    m_hand.clearPhomMove(card->phom());
                card->setPhom(number);
            }
        }
        if (auto eaten = m_handView.add(static_cast<int8_t>(m_cardCurrent), signedInUserId())) {
            eaten->setPhom(number);
            eaten->setIsFix(true);
            if (auto view = m_handView.viewOf(eaten->cardID())) {
                view->setIsFix(true);
                view->setCenter(PhomTableGeometry::firstSlot(m_metrics, discarder, discardCount(discarder)));
                m_baiPost = view->center();
            }
        }
        intelligentSort();
        paintMyCards();
    }
    // The eaten row holds three cards; a fourth eat is the server's mistake.
    auto& eatenRow = m_showCardEat[e];
    if (auto free = std::find(eatenRow.begin(), eatenRow.end(), kEmpty); free != eatenRow.end()) {
        *free = static_cast<int8_t>(m_cardCurrent);
        m_numCardEat[e] = std::min<int32_t>(m_numCardEat[e] + 1, static_cast<int32_t>(kEatenSlots));
    } else {
        platform::Log::format("a fourth eaten card at seat %d left out", eater);
    }
    for (int32_t seat : { discarder, firstSeat }) {
        if (!isSeat(seat))
            continue;
        const auto& row = m_cardShow[static_cast<size_t>(seat)];
        const size_t last = static_cast<size_t>(m_numberCard[static_cast<size_t>(seat)]) + 1;
        m_rows.paintMoved(PhomTableRows::makeRow(row.data(), std::min(last, row.size())), seat);
    }
    if (eater != 0)
        paintXXXCards(PhomTableRows::makeRow(eatenRow.data(), static_cast<size_t>(m_numCardEat[e])), eater);
    m_handView.resetUpCard();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        paintDiscardRowOf(seat);
}

void PhomNewView::onHaPhom(const LaidDown& cards, bool isU)
{
    m_handView.resetUpCard();
    const int32_t seat = getSeatFromID(m_movingPlayer);
    m_isU = isU;
    if (seat == -1) {
        platform::Log::format("lay-down of user %d, who has no seat, ignored", m_movingPlayer);
        return;
    }
    auto& row = m_showHaPhom[static_cast<size_t>(seat)];
    // After what the row holds, one empty slot apart from it.
    size_t start = row.size();
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == kEmpty && (i == 0 || row[i - 1] == kEmpty)) {
            start = i;
            break;
        }
    }
    if (start == row.size()) {
        // No gap left: straight after the last card the row holds.
        const auto last = std::find_if(row.rbegin(), row.rend(), [](int8_t id) { return id != kEmpty; });
        start = static_cast<size_t>(row.rend() - last);
    }
    size_t dropped = 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        if (cards[k] == kEmpty)
            continue;
        if (start + k < row.size())
            row[start + k] = cards[k];
        else
            ++dropped;
    }
    if (dropped > 0)
        platform::Log::format("lay-down at seat %d: %zu cards beyond the row of %zu left out", seat, dropped, row.size());
    m_rows.paintLaidDown(PhomTableRows::makeRow(row.data(), row.size(), m_movingPlayer), seat);
    if (seat == 0) {
        for (int8_t id : cards) {
            if (id != kEmpty)
                m_handView.remove(id);
        }
        paintMyCards();
        if (!m_isU)
            setCmdFire();
        createBottomMenu(8);
    }
}

void PhomNewView::onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd)
{
    if (cardAdd.empty()) {
        m_handView.resetUpCard();
        paintMyCards();
        return;
    }
    const int32_t seat = getSeatFromID(userAdd);
    if (seat != -1) {
        auto& row = m_showHaPhom[static_cast<size_t>(seat)];
        std::vector<int8_t> list;
        for (int8_t id : row) {
            if (id != kEmpty)
                list.push_back(id);
        }
        for (int32_t value : cardAdd) {
            const auto id = static_cast<int8_t>(value);
            std::erase(list, id);
            list.push_back(id);
        }
        if (list.size() > row.size())
            platform::Log::format("sent card: %zu cards beyond the laid-down row left out", list.size() - row.size());
        row.fill(kEmpty);
        std::copy_n(list.begin(), std::min(list.size(), row.size()), row.begin());
        m_rows.paintLaidDown(PhomTableRows::makeRow(row.data(), row.size(), userAdd), seat);
    }
    if (m_handView.holds(cardId)) {
        m_handView.resetUpCard();
        m_handView.remove(cardId);
        paintMyCards();
    }
}

void PhomNewView::onUWithUserID(int32_t userId, int8_t, const LaidDown& cards, int32_t length)
{
    const size_t count = std::min(static_cast<size_t>(std::max(0, length)), cards.size());
    m_rows.paintLaidDown(PhomTableRows::makeRow(cards.data(), count, userId), getSeatFromID(userId));
}

void PhomNewView::onDenBai(int32_t, int32_t)
{
    stopGame();
    setContinue();
    m_isU = true;
    m_denBai = getSeatFromID(m_firstPlayer);
}

void PhomNewView::onOnceWin(int32_t)
{
    if (m_seats.isZoom())
        zoomOut();
    stopGame();
    setContinue();
}

void PhomNewView::onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId)
{
    stopGame();
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto label = lblName(seat))
            label->setTextColor(platform::Color::white());
    }
    const auto& list = players();
    for (size_t index = 0; index < list.size() && index < m_cardRac.size(); ++index) {
        if (!list[index] || list[index]->IDDB() != userId)
            continue;
        auto& row = m_cardRac[index];
        row.fill(kEmpty);
        for (size_t k = 0; k < cardR.size() && k < row.size(); ++k)
            row[k] = static_cast<int8_t>(cardR[k]);
    }
    for (const auto& record : list) {
        if (record)
            record->setIsReady(false);
    }
    if (auto me = UIController::myInfo())
        me->setIsReady(false);
    for (size_t index = 0; index < list.size() && index < m_cardRac.size(); ++index) {
        if (!list[index] || list[index]->IDDB() == -1)
            continue;
        const int32_t seat = getSeatFromID(list[index]->IDDB());
        if (seat == 0) {
            m_handView.takeOff();
        }
        m_rows.paintFired(PhomTableRows::makeRow(m_cardRac[index].data(), m_cardRac[index].size()), seat, m_baiPost);
        if (list[index]->IDDB() == userId && score > 0)
            showPointWithSeat(seat, std::to_string(score));
    }
    if (m_isU) {
        const int32_t winner = getSeatFromID(currentPlayer());
        if (winner != -1)
            m_seats.showResultMark(winner, 0);
        if (m_denBai != -1)
            m_seats.showResultMark(m_denBai, 3);
        return;
    }
    setContinue();
}

void PhomNewView::onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state)
{
    reset();
    m_movingPlayer = curPlayer;
    zoomIn();
    showChatWithSeat(4, phomText("VURO_PlayingNoReady"));
    for (size_t slot = 0; slot < PhomPlayingState::kPlayers; ++slot) {
        const int32_t seat = getSeatFromID(state.userIds[slot]);
        if (seat == -1)
            continue;
        m_cardShow[static_cast<size_t>(seat)] = state.cardShow[slot];
        m_showCardEat[static_cast<size_t>(seat)] = state.cardEat[slot];
    }
    setInterval(interval);
    setCurrentPlayer(curPlayer);
    m_firstPlayer = firPlayer;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        m_rows.paintFired(PhomTableRows::makeRow(m_cardShow[s].data(), m_cardShow[s].size()), seat, m_baiPost);
        paintXXXCards(PhomTableRows::makeRow(m_showCardEat[s].data(), m_showCardEat[s].size()), seat);
    }
    createBottomMenu(0);
}

// A line from someone at no seat (a watcher, the server) shows in the system bubble.
bool PhomNewView::onChatFromWithId(int32_t userId, const std::string&, const std::string& text)
{
    int32_t bubble = 4;
    for (int32_t seat = kSeats - 1; seat >= 0; --seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId && userId != -1) {
            bubble = seat;
            break;
        }
    }
    showChatWithSeat(bubble, text);
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(chatDialog());
    if (chat && userId > 0) {
        Chat entry;
        entry.setName(getPlayerNameFromID(userId));
        entry.setContent(text);
        chat->historyChat().push_back(std::move(entry));
    }
    return true;
}

void PhomNewView::moveErrorWithInfo(const std::string& info)
{
    Util::callRung();
    showChatWithSeat(0, info);
}

void PhomNewView::playerLeaveWithId(int32_t userId)
{
    const int32_t seat = getSeatFromID(userId);
    // The remaining cards are kept by board seat, not by display seat.
    const auto& list = players();
    for (size_t index = 0; isSeat(seat) && index < list.size() && index < m_cardRac.size(); ++index) {
        if (list[index] && list[index]->IDDB() == userId)
            m_cardRac[index].fill(kEmpty);
    }
    GameCardView::playerLeaveWithId(userId);
    if (isSeat(seat)) {
        const auto s = static_cast<size_t>(seat);
        m_cardShow[s].fill(kEmpty);
        m_showCardEat[s].fill(kEmpty);
        m_showHaPhom[s].fill(kEmpty);
    }
    if (isGameEnd())
        setInvatingOnChair();
    else
        unSetInvatingOnChair();
}

void PhomNewView::showFlyTextWirhFromId(int32_t userId, int32_t amount) { m_seats.showFlyText(userId, amount); }

platform::Point PhomNewView::giftSlot(int32_t displaySeat, int k) const
{
    // The tablet table keeps its gifts closer to the seats than the other card tables.
    if (!m_metrics.pad)
        return GameCardView::giftSlot(displaySeat, k);
    return PhomSeatsView::tabletGiftSlot(displaySeat, k);
}

void PhomNewView::zoomIn() { m_seats.zoomIn(); }

void PhomNewView::zoomOut() { m_seats.zoomOut(); }

void PhomNewView::showPointWithSeat(int32_t seat, const std::string& text) { m_seats.showPoint(seat, text); }

void PhomNewView::removePoint() { m_seats.removePoints(); }

void PhomNewView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    // However many players win or lose together, the sound plays once.
    if (!m_waitToPlayNextSound) {
        PlaySound::playSoundWithSource(Resources::getInstance().com_trung_tien);
        m_waitToPlayNextSound = true;
        performAfterDelay("moneySound", kMoneySoundGuardSeconds, [this] { m_waitToPlayNextSound = false; });
    }
    GameCardView::updateMoneyForPlayer(userId, amount);
}

void PhomNewView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    Util::callRung();
    GameCardView::setReadyWithPlayerId(userId, isReady);
}

void PhomNewView::setMoneyOnBoard(int32_t stake)
{
    GameCardView::setMoneyOnBoard(stake);
    m_rows.removeAllCardViews();
}

// --- the user's actions ---

void PhomNewView::doNhan()
{
    if (!m_isEatCard) {
        showChatWithSeat(4, phomText("VURO_ChoDenLuot"));
        return;
    }
    m_isEatCard = false;
    resetCmd();
    intelligentSort();
    paintMyCards();
    ask(m_intents.onDraw);
    reportHand();
}

void PhomNewView::doEat()
{
    m_handView.selectionFromViews();
    m_hand.getCardsUp();
    m_hand.getCheckCard();
    if (m_handView.unableToEat()) {
        showChatWithSeat(4, phomText("VURO_invalidCard"));
        paintMyCards();
        return;
    }
    m_cardToEat.fill(0xFF);
    size_t selected = 0;
    std::vector<uint8_t> chosen;
    for (const auto& card : m_hand.myCards()) {
        if (!card->isSelected())
            continue;
        ++selected;
        if (selected <= m_cardToEat.size())
            m_cardToEat[selected - 1] = static_cast<uint8_t>(card->cardID());
        chosen.push_back(static_cast<uint8_t>(card->cardID()));
    }
    const auto refuse = [this](const char* key) {
        m_handView.resetUpCard();
        paintMyCards();
        m_isEatCard = true;
        if (key)
            showChatWithSeat(4, phomText(key));
    };
    if (selected >= 7)
        return refuse("VURO_selectTooCards");
    if (selected < 2)
        return refuse("VURO_selectMin2Cards");
    if (selected > 2) {
        m_handView.resetUpCard();
        paintMyCards();
        return;
    }
    for (const auto& card : m_hand.myCards()) {
        if (card->isSelected() && card->phom() != 0 && m_hand.isPhomAn(card->phom()))
            return refuse("VURO_invalidCard");
    }
    m_handView.resetUpCard();
    paintMyCards();
    ask(m_intents.onEat, std::span<const uint8_t>(chosen), m_eatCardID);
    reportHand();
}

void PhomNewView::doFire()
{
    m_isDoFire = false;
    m_handView.selectionFromViews();
    m_hand.getCardsUp();
    std::vector<std::shared_ptr<games::CardPhom>> selected;
    for (const auto& card : m_hand.myCards()) {
        if (card->isSelected())
            selected.push_back(card);
    }
    if (selected.empty()) {
        m_isDoFire = true;
        showChatWithSeat(4, phomText("VURO_yetSellectCard"));
        return;
    }
    if (selected.size() >= 2) {
        m_isDoFire = true;
        m_handView.resetUpCard();
        paintMyCards();
        showChatWithSeat(4, phomText("VURO_canYouOnceOnly"));
        return;
    }
    const auto& card = selected.front();
    if (m_hand.isPhomAn(card->phom())) {
        m_isDoFire = true;
        m_handView.resetUpCard();
        paintMyCards();
        return;
    }
    resetCmd();
    if (card->phom() != 0) {
        const int32_t number = card->phom();
        for (const auto& other : m_hand.myCards()) {
            if (other != card && other->phom() == number)
                other->setPhom(0);
        }
    }
    ask(m_intents.onDiscard, card->cardID());
    intelligentSort();
}

void PhomNewView::doHaPhom()
{
    if (!isMyTurn()) {
        showChatWithSeat(4, phomText("VURO_waitToCurrent"));
        return;
    }
    resetCmd();
    ask(m_intents.onLayDown, m_hand.myCards());
}

void PhomNewView::doAddCard()
{
    if (!isMyTurn()) {
        showChatWithSeat(4, phomText("VURO_waitToCurrent"));
        return;
    }
    m_handView.selectionFromViews();
    std::vector<uint8_t> chosen;
    std::vector<uint8_t> all;
    for (const auto& card : m_hand.myCards()) {
        all.push_back(static_cast<uint8_t>(card->cardID()));
        if (card->isSelected())
            chosen.push_back(static_cast<uint8_t>(card->cardID()));
    }
    ask(m_intents.onSendCards, std::span<const uint8_t>(chosen.empty() ? all : chosen));
}

void PhomNewView::doContinue()
{
    removePoint();
    if (m_seats.isZoom())
        zoomOut();
}

void PhomNewView::doStartGame()
{
    removePoint();
    bool anyOther = false;
    for (const auto& record : players()) {
        if (!record || record->IDDB() == -1 || record->IDDB() == signedInUserId())
            continue;
        if (!record->isReady())
            return;
        anyOther = true;
    }
    if (!anyOther)
        return;
    auto me = UIController::myInfo();
    if (!me || me->money() < money()) {
        showChatWithSeat(4, phomText("VURO_koDuTienCuoc"));
        return;
    }
    ask(m_intents.onStart);
}

// The table's refusals show in the system bubble, not in a dialog.
void PhomNewView::doReady()
{
    removePoint();
    if (disableReady()) {
        showChatWithSeat(4, phomText("VURO_boardPlayingNoReady"));
        return;
    }
    auto record = playerAtSeat(0);
    if (!record || record->IDDB() != signedInUserId()) {
        platform::Log::print("ready without a seat of the user ignored");
        return;
    }
    const bool ready = !record->isReady();
    auto me = UIController::myInfo();
    if (ready && (!me || me->money() < money())) {
        showChatWithSeat(4, phomText("VURO_koDuTienCuoc"));
        return;
    }
    ask(m_intents.onReady, ready);
}

void PhomNewView::doSkipToDownPhom(platform::Control&)
{
    if (m_btnSkip)
        m_btnSkip->setHidden(true);
    createBottomMenu(3);
}

void PhomNewView::clickStartGame()
{
    if (!btnStart())
        return;
    const std::string title = btnStart()->titleLabel().text();
    if (title == phomText("VURO_start")) {
        if (ownerID() == signedInUserId())
            doStartGame();
    } else if (title == phomText("VURO_ready") || title == phomText("VURO_noReady")) {
        doReady();
        btnStart()->setHidden(true);
    } else if (title == phomText("VURO_haPhom")) {
        doHaPhom();
    } else if (title == phomText("VURO_guiPhom")) {
        doAddCard();
    } else if (title == phomText("VURO_eat")) {
        doEat();
    } else if (title == phomText("VURO_discard")) {
        doFire();
    } else if (title == phomText("VURO_continuee")) {
        doContinue();
        resetCard(1);
    }
}

void PhomNewView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    const bool readyOwner = me && me->isReady() && isMeOwner();
    if (!isGameEnd() || readyOwner) {
        // The confirmation comes first.
        GameCardView::clickLeaveBoard();
        return;
    }
    // The screen is kept for the next table, which opens in the waiting layout.
    if (m_seats.isZoom())
        zoomOut();
    ask(m_intents.onLeave);
    showWindowTitleWhenNoNotice();
    popTableToBoardGrid();
}

void PhomNewView::clickPhomConfig()
{
    auto config = btnConfigButton();
    if (config && config->titleForState(platform::ControlStates::Normal).value_or("") == phomText("VURO_get")) {
        doNhan();
        return;
    }
    clickConfig();
}

// --- game control ---

void PhomNewView::stopGame()
{
    Util::callRung();
    GameCardView::stopGame();
    if (btnStart())
        btnStart()->setHidden(false);
    setDisableReady(false);
    if (m_imgBaiTi && m_seats.isZoom())
        m_imgBaiTi->setHidden(false);
    resetCard(2);
    for (const auto& record : players()) {
        if (record)
            record->setIsReady(false);
    }
    if (auto me = UIController::myInfo())
        me->setIsReady(false);
    // The clock stops: a name caught by the blink in its hidden half shows again.
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        auto player = playerAtSeat(seat);
        if (auto label = lblName(seat); label && player && player->IDDB() != -1) {
            label->setTextColor(platform::Color::white());
            label->setHidden(false);
        }
    }
    showAboveMenuButtons(true);
}

void PhomNewView::resetCard(int32_t mode)
{
    showOKImageWithMode(2);
    if (mode != 2) {
        m_rows.removeAllCardViews();
        for (int32_t seat = 0; seat < kSeats; ++seat)
            m_seats.showResultMark(seat, -1);
        createBottomMenu(ownerID() == signedInUserId() ? 1 : 2);
    }
    if (auto me = std::dynamic_pointer_cast<TienLenPlayer>(playerAtSeat(0)))
        me->setCards({});
}

std::optional<std::string> PhomNewView::startTitleForKind(int32_t kind) const
{
    switch (kind) {
    case 0: return phomText("VURO_start");
    case 1: return phomText("VURO_ready");
    case 2: return phomText("VURO_noReady");
    case 3: return phomText("VURO_discard");
    case 5: return phomText("VURO_haPhom");
    case 6: return phomText("VURO_eat");
    case 7: return phomText("VURO_get");
    case 8: return phomText("VURO_continuee");
    case 9: return phomText("VURO_guiPhom");
    default: return std::nullopt;
    }
}

void PhomNewView::setKindOfStart(int32_t kind)
{
    m_kindOfStart = kind;
    const bool hidden = btnStart() && btnStart()->isHidden();
    GameCardView::setKindOfStart(kind);
    const bool shows = kind == 3 || kind == 5 || kind == 9;
    if (btnStart())
        btnStart()->setHidden(hidden && !shows);
    if (kind == 9 && m_btnSkip)
        m_btnSkip->setHidden(false);
}

void PhomNewView::createBottomMenu(int32_t menuKind)
{
    auto config = btnConfigButton();
    const auto showMain = [this] {
        if (btnStart())
            btnStart()->setHidden(false);
    };
    bool configShown = false;
    switch (menuKind) {
    case 1:
        setKindOfStart(0);
        showMain();
        if (config)
            config->setTitle(phomText("VURO_option"));
        configShown = true;
        break;
    case 2: setKindOfStart(1); showMain(); break;
    case 3: setKindOfStart(3); showMain(); break;
    case 4: setKindOfStart(8); showMain(); break;
    case 6:
        setKindOfStart(6);
        showMain();
        if (config)
            config->setTitle(phomText("VURO_get"));
        configShown = true;
        break;
    case 7: setKindOfStart(5); showMain(); break;
    case 8: setKindOfStart(9); showMain(); break;
    default:
        if (btnStart())
            btnStart()->setHidden(true);
        break;
    }
    if (config)
        config->setHidden(!configShown);
}

// --- seats ---

void PhomNewView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    GameCardView::setSeatInfoWithSeat(seat, player);
    auto mark = okMark(seat);
    if (!mark || !player)
        return;
    // The owner and ready marks belong to the waiting table; a mark left without
    // a picture shows nothing when zooming out shows every mark.
    const bool owner = player->IDDB() == ownerID();
    const bool shown = isGameEnd() && (owner || player->isReady());
    mark->setImage(shown ? platform::Image::namedOrStandIn(owner ? "boss.png" : "ready.png") : nullptr);
    mark->setHidden(!shown);
}

void PhomNewView::unsetSeatInfoWithSeat(int32_t seat)
{
    GameCardView::unsetSeatInfoWithSeat(seat);
    // The waiting layout shows every mark: an empty seat's must show nothing.
    if (auto mark = okMark(seat))
        mark->setImage(nullptr);
}

// The user's own seat asks for the user's own player card.
void PhomNewView::showPlayerDetail(platform::Control& seatButton)
{
    if (seatButton.tag() == 0) {
        ask(m_intents.onShowMyInfo);
        return;
    }
    GameCardView::showPlayerDetail(seatButton);
}

// --- touches on the table ---

void PhomNewView::touchesBegan(const platform::Touches& touches, const platform::Event&)
{
    if (touches.empty())
        return;
    m_firstTouch = touches.front()->locationInView(&view());
    m_toMove = m_handView.cardAt(m_firstTouch, nullptr, true);
    if (m_toMove) {
        m_hand.setIndexOfCard(m_handView.indexOf(*m_toMove));
        m_isCardMove = false;
    }
    if (m_isEatCard && !m_isEatTouch) {
        const int32_t seat = getSeatFromID(m_firstPlayer);
        if (isSeat(seat)) {
            const auto& row = m_rows.fired(seat);
            if (!row.empty() && row.back()->frame().contains(m_firstTouch))
                m_isEatTouch = true;
        }
    }
}

void PhomNewView::touchesMoved(const platform::Touches& touches, const platform::Event&)
{
    if (touches.empty() || !m_toMove)
        return;
    const platform::Point point = touches.front()->locationInView(&view());
    m_toMove->setCenter(point);
    view().bringSubviewToFront(*m_toMove);
    m_toMove->setAlpha(0.5);
    if (!m_isCardMove) {
        platform::View::beginAnimations("lift");
        platform::View::setAnimationDuration(0.1);
        m_toMove->setTransform(platform::AffineTransform::scale(1.2, 1.2));
        platform::View::commitAnimations();
        m_isCardMove = true;
    }
    if (auto under = m_handView.cardAt(point, m_toMove.get(), false))
        m_hand.setIndexOfCard2(m_handView.indexOf(*under));
}

void PhomNewView::touchesEnded(const platform::Touches& touches, const platform::Event&)
{
    if (m_isEatTouch) {
        m_isEatTouch = false;
        m_baiPost = m_toMove ? m_toMove->center() : platform::Point {};
        m_toMove.reset();
        doEat();
        return;
    }
    if (!m_toMove)
        return;
    const auto card = std::move(m_toMove);
    m_toMove.reset();
    platform::View::beginAnimations("drop");
    platform::View::setAnimationDuration(1.0);
    card->setTransform(platform::AffineTransform::identity());
    platform::View::commitAnimations();
    card->setAlpha(1);
    const platform::Point drop = touches.empty() ? m_firstTouch : touches.front()->locationInView(&view());
    if (!m_isCardMove) {
        card->setSelected();
        return;
    }
    if (m_isDoFire && drop.y < m_metrics.limitYAtSeat0) {
        for (const auto& view : myHand())
            view->setIsSelected(false);
        card->setIsSelected(true);
        if (btnStart() && btnStart()->titleForState(platform::ControlStates::Normal).value_or("")
                == phomText("VURO_guiPhom")) {
            showChatWithSeat(4, phomText("VURO_CancelBeforeFire"));
            paintMyCards();
            return;
        }
        m_baiPost = drop;
        doFire();
        if (m_isDoFire)
            paintMyCards();
        return;
    }
    card->setIsSelected(false);
    m_handView.moveWithinHand();
    paintMyCards();
}

void PhomNewView::touchesCancelled(const platform::Touches& touches, const platform::Event& event)
{
    touchesEnded(touches, event);
}

void PhomNewView::regroupAfterMove(int32_t from, int32_t to)
{
    m_hand.setIndexOfCard(from);
    m_hand.setIndexOfCard2(to);
    m_handView.moveWithinHand();
    paintMyCards();
}

