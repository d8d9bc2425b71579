/*
 * Joins the parts of the table: server reports go to m_events, touches to m_drag, menu presses to
 * m_menu, and what the user decides leaves through m_intents. The setCmd methods raise m_isEatCard
 * or m_isDoFire together with the matching menu, and the touches and do methods test those flags
 * before they act. Discards, eaten cards and laid-down sets are kept by display seat, while
 * m_cardRac is kept by board seat. reset() ends one game's state; resetView() also forgets the
 * hand and cancels delayed steps.
 */
#include "games/phomMoi/ui/PhomNewView.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Chat.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/StartButton.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/common/ui/TienLenPlayer.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Size.h"
#include "platform/ui/Touch.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Marks an unused slot in the seats' card rows; discardCount stops at the first one.
constexpr int8_t kEmpty = -1;

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Gives -1 when nobody is signed in. The same value stands for no player, so comparisons with it
// need care; see isMyTurn.
int32_t signedInUserId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomNewView::kSeats; }

// The turn bar lies on the draw pile.
constexpr platform::Size kTurnBarPhone { 66, 8 };
constexpr platform::Size kTurnBarTablet { 100, 14 };

// On a phone, once the user's remaining cards are shown (190-270, his sets
// laid down to 290), his bubble stands under them at the window's foot: at
// the interface file's place it hid their ranks, and above them his seat,
// name, the draw pile and the main button leave no room for it.
constexpr double kOwnResultsBubbleTopPhone = 280;

} // namespace

PhomNewView::PhomNewView() : GameCardView("PhomView")
{
    for (auto& row : m_cardRac)
        row.fill(kEmpty);
}

PhomNewView::~PhomNewView() = default;

// Built on the first call and kept for later ones. The names are plain strings, so the compiler
// does not notice one that no longer matches the interface file.
const platform::InterfaceTable& PhomNewView::phomInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("PhomNewView", &GameCardView::gameCardInterfaceTable())
              .outlet("btnSkip", &PhomNewView::m_btnSkip)
              .outlet("btnPoint0", &PhomNewView::m_btnPoint0).outlet("btnPoint1", &PhomNewView::m_btnPoint1)
              .outlet("btnPoint2", &PhomNewView::m_btnPoint2).outlet("btnPoint3", &PhomNewView::m_btnPoint3)
              .outlet("imgBaiTi", &PhomNewView::m_imgBaiTi)
              .outlet("imgTimer", &PhomNewView::m_imgTimer)
              .outlet("viewStart", &PhomNewView::m_viewStart)
              .outlet("viewCuoc", &PhomNewView::m_viewCuoc)
              .action("doSkipToDownPhom:", &PhomNewView::doSkipToDownPhom)
              .action("clickConfig", &PhomNewView::clickPhomConfig);
    return table;
}

void PhomNewView::logUnwiredIntent() const
{
    platform::Log::format("the Phỏm table has no game wired to its actions; the action is dropped");
}

// Null when the outlet is missing or is not a button, so callers have to test it.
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
    // The chosen metrics supply the card places and limits; width and height are then replaced by
    // those of the actual screen.
    m_metrics.width = static_cast<int32_t>(UIController::screenWidth());
    m_metrics.height = static_cast<int32_t>(UIController::screenHeight());
    m_seats.saveNamePlaces();
    m_hand.setReporter([this](const games::PhomHand::Cards& cards) { ask(m_intents.onReportHand, cards); });
}

void PhomNewView::viewWillAppear(bool animated)
{
    GameCardView::viewWillAppear(animated);
    // This table's blink starts on the second picture.
    setStartImageName(StartButton::kRestPicture);
    removePoint();
    if (m_btnSkip)
        m_btnSkip->setTitle(phomText("VURO_thoiGui"));
    m_menu.showConfig(PhomBottomMenu::Config::Settings);
    // The stake shows on this table as on the Tiến lên ones.
    if (btnCuoc())
        btnCuoc()->setHidden(false);
    if (auto icon = outletNamed("imgMoney"))
        icon->setHidden(false);
    if (auto bar = progressTimer()) {
        // The frame sets the size first and the centre then places it; without a pile picture the
        // bar stays in the corner, hidden.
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
    // Cancelled before the cards go, so that no deal or layout step still queued from the last
    // board runs on the new one.
    cancelPreviousPerformRequests();
    // The delayed step that lowers this flag has just been cancelled; left raised, it would keep
    // the money sound silent.
    m_waitToPlayNextSound = false;
    // Runs before m_handView.clear(), because its takeOff() needs the list of painted views that
    // clear() empties.
    reset();
    GameCardView::resetView();
    m_handView.setDealNext(true);
    m_seats.setZoomed(false);
    m_handView.clear();
    m_rows.forgetLaidDown();
    clearPositionPictures();
    // A line still up from the last board does not stay on the new one.
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble) {
        if (auto chat = chatBubble(bubble))
            chat->setHidden(true);
    }
    m_drag.reset();
    // Indices from the last board's hand would point at unrelated cards in the next one.
    m_hand.setIndexOfCard(-1);
    m_hand.setIndexOfCard2(-1);
}

void PhomNewView::clearPositionPictures()
{
    // The pictures count from 1 to 4, unlike the seats, which count from 0.
    for (int32_t place = 1; place <= 4; ++place) {
        if (auto picture = imgPosition(place))
            picture->setImage(nullptr);
    }
}

// --- the per-game state ---

void PhomNewView::reset()
{
    if (m_btnSkip)
        m_btnSkip->setHidden(true);
    m_movingPlayer = -1;
    m_isDoFire = false;
    m_drag.forgetEatTouch();
    // Tested first so that the seats are moved back only if a game had zoomed them.
    if (m_seats.isZoom())
        zoomOut();
    m_hand.upCard().fill(-1);
    m_rows.removeAllCardViews();
    m_handView.takeOff();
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

// Without the second test, nobody on turn and nobody signed in would both be -1 and count as the
// user's turn.
bool PhomNewView::isMyTurn() const { return currentPlayer() == signedInUserId() && currentPlayer() != -1; }

// Relies on the row being filled from the front without gaps: 12, 30, -1, -1 gives 2. A full row
// gives its whole length, and a seat outside the table gives 0.
int32_t PhomNewView::discardCount(int32_t seat) const
{
    if (!isSeat(seat))
        return 0;
    const auto& row = m_cardShow[static_cast<size_t>(seat)];
    return static_cast<int32_t>(std::find(row.begin(), row.end(), kEmpty) - row.begin());
}

// With the flag up, doNhan may draw, and PhomCardDrag takes a touch on the newest discard as
// eating it.
void PhomNewView::setCmdEatAndGet()
{
    m_isEatCard = true;
    createBottomMenu(6);
}

// With the flag up, a card dragged above the limit line is discarded; otherwise the same drop only
// moves it within the hand.
void PhomNewView::setCmdFire()
{
    m_isDoFire = true;
    createBottomMenu(3);
}

// These three change only the menu and leave m_isEatCard and m_isDoFire as they stand.
void PhomNewView::setcmdHaPhom() { createBottomMenu(7); }
void PhomNewView::setContinue() { createBottomMenu(4); }
void PhomNewView::resetCmd() { createBottomMenu(10); }

void PhomNewView::startTurn(int32_t userId) { beginTurn(userId, CardTurn::FirstTick::Queued); }
void PhomNewView::startTurnAtOnce(int32_t userId) { beginTurn(userId, CardTurn::FirstTick::Now); }

void PhomNewView::beginTurn(int32_t userId, CardTurn::FirstTick firstTick)
{
    // A turn that names nobody leaves the bar running as it stands; its clock
    // starts all the same.
    if (userId == CardTurn::kNobody)
        startTurnClockWithPlayer(userId, firstTick);
    else if (firstTick == CardTurn::FirstTick::Now)
        startTurnAtOnceWithPlayer(userId);
    else
        startTurnWithPlayer(userId);
}

std::optional<platform::Rect> PhomNewView::turnBarFrame(int32_t) const
{
    // The bar stays on the draw pile whoever is on turn.
    if (!m_imgBaiTi)
        return std::nullopt;
    const platform::Size size = m_metrics.pad ? kTurnBarTablet : kTurnBarPhone;
    const platform::Point centre = m_imgBaiTi->center();
    // A frame starts at its corner, so half the size is taken off the centre: a phone bar of 66 by
    // 8 centred on 100, 50 starts at 67, 46.
    return platform::Rect { centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height };
}

bool PhomNewView::beginClockTick()
{
    // After the game's end the names are left alone, and the false result tells the caller so.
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
            // Each tick flips the name between shown and hidden. The other branch shows the rest
            // every time, so a name caught hidden when its turn passes comes back at the next
            // tick.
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
    // The bar stays, run down, until the game's stop hides it.
    if (m_movingPlayer == signedInUserId())
        m_movingPlayer = -1;
    if (m_imgTimer)
        m_imgTimer->setHidden(true);
}

void PhomNewView::showAboveMenuButtons(bool shown) { m_menu.showAboveButtons(shown); }

// --- the hand ---

PhomNewView::CardViews PhomNewView::myHand() const { return m_handView.views(); }

void PhomNewView::intelligentSort() { m_hand.intelligentSort(); }

void PhomNewView::reportHand() { ask(m_intents.onReportHand, m_hand.myCards()); }

// Painting inserts the cards high in the view's stack, so the menu is raised afterwards to keep it
// uncovered.
void PhomNewView::paintMyCards()
{
    m_handView.paint();
    if (auto menu = outletNamed("bottomMenuView"))
        view().bringSubviewToFront(*menu);
}

void PhomNewView::paintXXXCards(const CardViews& cards, int32_t seat)
{
    // The discard on offer lies at this player's seat, the same one PhomCardDrag watches, so the
    // eaten card is painted as coming from there.
    const int32_t source = getSeatFromID(m_firstPlayer);
    m_rows.paintEaten(cards, seat, source);
}

// --- rows on the table ---

void PhomNewView::bringSeatOverlaysToFront(int32_t seat)
{
    if (auto chat = chatBubble(seat))
        view().bringSubviewToFront(*chat);
    if (auto point = btnPoint(seat))
        view().bringSubviewToFront(*point);
}

// True only after the game, when no card of the hand is on the table any more but the row of seat
// 0 has some. A view counts as on the table while it has a superview.
bool PhomNewView::showsOwnRemainingCards() const
{
    if (!isGameEnd())
        return false;
    const auto onTable = [](const std::shared_ptr<CardViewPhom>& card) { return card->superview() != nullptr; };
    return std::ranges::none_of(myHand(), onTable) && std::ranges::any_of(firedCards(0), onTable);
}

void PhomNewView::placeBubble(int32_t bubble)
{
    // Only the user's own bubble on a phone ever moves; the others keep the place the interface
    // file gave them.
    if (bubble != 0 || m_metrics.pad)
        return;
    if (auto chat = chatBubble(0)) {
        const platform::Point home = bubbleHome(0);
        // Only the top edge changes. The left edge comes from the home place and the size from the
        // present frame, which may have been fitted to its text.
        chat->setFrame({ { home.x, showsOwnRemainingCards() ? kOwnResultsBubbleTopPhone : home.y }, chat->frame().size });
    }
}

// Rebuilds the whole row from the seat's stored ids. m_baiPost is handed on as the point where a
// drag last let go of a card.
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
    m_events.start(interval, myCards, whoMoveFirst, firstHa);
    // A line still shown from the last game's end leaves the foot, where the
    // new hand is dealt.
    placeShownBubble(0);
}

void PhomNewView::onGetCard(int8_t card)
{
    m_events.onGetCard(card);
}

void PhomNewView::onFire(int32_t discarder, int32_t next, int8_t cardFire, int8_t numCard)
{
    m_events.onFire(discarder, next, cardFire, numCard);
}

void PhomNewView::onSkipPlayer(int32_t curPlayer, int32_t firHa)
{
    m_events.onSkipPlayer(curPlayer, firHa);
}

void PhomNewView::onEatCard(bool isEat, int32_t numEat, int32_t firHa, int8_t nCard)
{
    m_events.onEatCard(isEat, numEat, firHa, nCard);
}

void PhomNewView::onHaPhom(const LaidDown& cards, bool isU)
{
    m_events.onHaPhom(cards, isU);
}

void PhomNewView::onAddCard(int32_t userAdd, int8_t cardId, const std::vector<int32_t>& cardAdd)
{
    m_events.onAddCard(userAdd, cardId, cardAdd);
}

void PhomNewView::onUWithUserID(int32_t userId, int8_t uKind, const LaidDown& cards, int32_t length)
{
    m_events.onUWithUserID(userId, uKind, cards, length);
}

void PhomNewView::onDenBai(int32_t winId, int32_t orderMoney)
{
    m_events.onDenBai(winId, orderMoney);
}

void PhomNewView::onOnceWin(int32_t money)
{
    m_events.onOnceWin(money);
}

void PhomNewView::onFinish(int32_t score, const std::vector<int32_t>& cardR, int32_t userId)
{
    m_events.onFinish(score, cardR, userId);
    // A line the user's bubble shows from before the finish leaves his cards too.
    placeShownBubble(0);
}

void PhomNewView::onPlaying(int32_t interval, int32_t curPlayer, int32_t firPlayer, const PhomPlayingState& state)
{
    m_events.onPlaying(interval, curPlayer, firPlayer, state);
}

// A line from someone at no seat (a watcher, the server) shows in the system bubble.
bool PhomNewView::onChatFromWithId(int32_t userId, const std::string&, const std::string& text)
{
    // Stays 4, the system bubble, unless a seated player has the sender's id.
    int32_t bubble = 4;
    for (int32_t seat = kSeats - 1; seat >= 0; --seat) {
        auto player = playerAtSeat(seat);
        if (player && player->IDDB() == userId) {
            bubble = seat;
            break;
        }
    }
    showChatWithSeat(bubble, text);
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(chatDialog());
    // Lines whose sender id is zero or less are shown but not kept in the history, and nothing is
    // kept while there is no chat popup.
    if (chat && userId > 0) {
        Chat entry;
        entry.setName(getPlayerNameFromID(userId));
        entry.setContent(text);
        chat->historyChat().push_back(std::move(entry));
    }
    return true;
}

// Shown in the user's own bubble, whereas the refusals this table makes itself use the system
// bubble.
void PhomNewView::moveErrorWithInfo(const std::string& info)
{
    Util::callRung();
    showChatWithSeat(0, info);
}

// Unlike the other card tables, whose join lays the seats out after this, a
// Phỏm join leaves that to the table.
void PhomNewView::setAtSeat(int32_t serverSeat, std::shared_ptr<Player> player)
{
    // The seats are laid out again only when the record was in fact replaced.
    if (replaceRecordAtSeat(serverSeat, std::move(player)))
        resetSeat();
}

void PhomNewView::playerLeaveWithId(int32_t userId)
{
    // Looked up before the base class takes the player away, since the id could no longer be
    // matched to a seat afterwards.
    const int32_t seat = getSeatFromID(userId);
    // The remaining cards are kept by board seat, not by display seat.
    const auto& list = players();
    for (size_t index = 0; isSeat(seat) && index < list.size() && index < m_cardRac.size(); ++index) {
        // This row goes by the player's index in players(), so it too has to be emptied while the
        // record is still there.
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
}

void PhomNewView::resetReady()
{
    // Clears the marks on the seat records first, so the button is offered to a table where nobody
    // counts as ready.
    for (const auto& record : players()) {
        if (record)
            record->setIsReady(false);
    }
    offerStartKindBetweenGames(PhomBottomMenu::kReady);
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
        // Payments reported within this delay share one sound; the next one after it is heard
        // again.
        performAfterDelay("moneySound", kMoneySoundGuardSeconds, [this] { m_waitToPlayNextSound = false; });
    }
    // An empty chair's record would be painted as a player with money.
    const int32_t seat = seatOfPlayer(userId);
    auto player = playerAtSeat(seat);
    if (!isSeat(seat) || !player)
        return;
    player->addMoney(amount);
    setSeatInfoWithSeat(seat, player);
}

void PhomNewView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    Util::callRung();
    GameCardView::setReadyWithPlayerId(userId, isReady);
}

void PhomNewView::setMoneyOnBoard(int32_t stake)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    GameCardView::setMoneyOnBoard(stake);
    // Cards still lying from the last game go together with the finishing pictures; the user's
    // hand model is not touched.
    m_rows.removeAllCardViews();
    clearPositionPictures();
}

// --- the user's actions ---

void PhomNewView::doNhan()
{
    if (!m_isEatCard) {
        showChatWithSeat(4, phomText("VURO_ChoDenLuot"));
        return;
    }
    // Lowered before the request goes out, so a second press is answered with the waiting message
    // and draws nothing more.
    m_isEatCard = false;
    resetCmd();
    intelligentSort();
    paintMyCards();
    ask(m_intents.onDraw);
    reportHand();
}

void PhomNewView::doEat()
{
    // The user's taps live in the views; the model has to take them over before getCardsUp and
    // getCheckCard work on it.
    m_handView.selectionFromViews();
    m_hand.getCardsUp();
    m_hand.getCheckCard();
    if (m_handView.unableToEat()) {
        showChatWithSeat(4, phomText("VURO_invalidCard"));
        paintMyCards();
        return;
    }
    // 0xFF fills the slots that no chosen card takes.
    m_cardToEat.fill(0xFF);
    size_t selected = 0;
    std::vector<uint8_t> chosen;
    for (const auto& card : m_hand.myCards()) {
        if (!card->isSelected())
            continue;
        ++selected;
        // The count runs on past the array's length while the write stops there, so choosing too
        // many cards can still be told apart below.
        if (selected <= m_cardToEat.size())
            m_cardToEat[selected - 1] = static_cast<uint8_t>(card->cardID());
        chosen.push_back(static_cast<uint8_t>(card->cardID()));
    }
    // Clears the choice and repaints, but leaves eating allowed so that the user can choose again.
    // A null key refuses without a message.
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
    // Exactly two cards go on to the request; with the eaten one they make a set of three.
    if (selected > 2) {
        m_handView.resetUpCard();
        paintMyCards();
        return;
    }
    // A card already bound in an eaten set cannot serve for a second one.
    for (const auto& card : m_hand.myCards()) {
        if (card->isSelected() && card->phom() != 0 && m_hand.isPhomAn(card->phom()))
            return refuse("VURO_invalidCard");
    }
    // Clears the selection in model and views; `chosen` was filled before and still holds the two
    // ids.
    m_handView.resetUpCard();
    paintMyCards();
    // The span points into the local vector, so a receiver that needs the ids after this call has
    // to copy them.
    ask(m_intents.onEat, std::span<const uint8_t>(chosen), m_eatCardID);
    reportHand();
}

void PhomNewView::doFire()
{
    // Lowered first and raised again on each refusal below. PhomCardDrag reads it after the call
    // to learn whether the discard went out.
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
    // An eaten set has to stay whole, so none of its cards may be discarded.
    if (m_hand.isPhomAn(card->phom())) {
        m_isDoFire = true;
        m_handView.resetUpCard();
        paintMyCards();
        return;
    }
    resetCmd();
    // Discarding from a set of the user's own breaks it: of three cards numbered 4, the two that
    // stay become free with number 0, and the sort below can group them afresh.
    if (card->phom() != 0) {
        const int32_t number = card->phom();
        for (const auto& other : m_hand.myCards()) {
            if (other != card && other->phom() == number)
                other->setPhom(0);
        }
    }
    // Only asks. The card is not taken out of the hand here, and nothing is repainted.
    ask(m_intents.onDiscard, card->cardID());
    intelligentSort();
}

void PhomNewView::doHaPhom()
{
    if (!isMyTurn()) {
        showChatWithSeat(4, phomText("VURO_waitToCurrent"));
        return;
    }
    // The menu goes before the request, so the same offer cannot be pressed twice.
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
    // With nothing chosen the whole hand is sent: from 5, 18 and 40 with 18 raised only 18 goes,
    // with none raised all three go.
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
        // Empty chairs, whose id is -1, and the user himself do not count among those who must be
        // ready.
        if (!record || record->IDDB() == -1 || record->IDDB() == signedInUserId())
            continue;
        // One player who is not ready stops the start without a message; the same holds below when
        // nobody else sits at the table.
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
    // The request is a toggle of the seat's state, so it needs a record at seat 0 that really is
    // the user's.
    if (!record || record->IDDB() != signedInUserId()) {
        platform::Log::print("ready without a seat of the user ignored");
        return;
    }
    const bool ready = !record->isReady();
    auto me = UIController::myInfo();
    // The stake has to be covered only when becoming ready; taking readiness back is allowed with
    // any amount.
    if (ready && (!me || me->money() < money())) {
        showChatWithSeat(4, phomText("VURO_koDuTienCuoc"));
        return;
    }
    // The record is not changed here: until it is, another press asks for the same state again.
    ask(m_intents.onReady, ready);
}

void PhomNewView::doSkipToDownPhom(platform::Control&)
{
    if (m_btnSkip)
        m_btnSkip->setHidden(true);
    createBottomMenu(3);
}

void PhomNewView::clickStartGame() { m_menu.pressMain(); }

void PhomNewView::clickLeaveBoard()
{
    auto me = UIController::myInfo();
    // An owner who is ready is asked to confirm even between games; others leave at once then.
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

void PhomNewView::clickPhomConfig() { m_menu.pressConfig(); }

// --- game control ---

void PhomNewView::stopGame()
{
    Util::callRung();
    GameCardView::stopGame();
    if (btnStart())
        btnStart()->setHidden(false);
    setDisableReady(false);
    if (m_imgTimer)
        m_imgTimer->setHidden(true);
    // Mode 2 leaves the rows and the menu in place, so the cards shown at the end stay on the
    // table.
    resetCard(2);
    for (const auto& record : players()) {
        if (record)
            record->setIsReady(false);
    }
    // The signed-in user's own record is cleared besides the seats' ones, because clickLeaveBoard
    // reads readiness from it.
    if (auto me = UIController::myInfo())
        me->setIsReady(false);
    showAboveMenuButtons(true);
}

// Any mode but 2 also clears the rows and returns to the waiting menu, kind 1 for the owner and
// kind 2 for the others. The cards on the record at seat 0 are emptied in every mode.
void PhomNewView::resetCard(int32_t mode)
{
    showOKImageWithMode(2);
    if (mode != 2) {
        m_rows.removeAllCardViews();
        createBottomMenu(ownerID() == signedInUserId() ? 1 : 2);
    }
    if (auto me = std::dynamic_pointer_cast<TienLenPlayer>(playerAtSeat(0)))
        me->setCards({});
}

std::optional<std::string> PhomNewView::startTitleForKind(int32_t kind) const { return PhomBottomMenu::titleForKind(kind); }

StartButton::Kind PhomNewView::startRoleOfKind(int32_t kind) const { return PhomBottomMenu::roleOfKind(kind); }

void PhomNewView::setKindOfStart(int32_t kind)
{
    m_kindOfStart = kind;
    GameCardView::setKindOfStart(kind);
    // For these kinds the main button must be visible even if an earlier state hid it. Kind 9 adds
    // the skip button, which doSkipToDownPhom hides again.
    if ((kind == 3 || kind == 5 || kind == 9) && btnStart())
        btnStart()->setHidden(false);
    if (kind == 9 && m_btnSkip)
        m_btnSkip->setHidden(false);
}

void PhomNewView::createBottomMenu(int32_t menuKind) { m_menu.show(menuKind); }

// --- seats ---

void PhomNewView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    // The base class paints the seat first; the clock's place and the mark set below then replace
    // what it chose.
    GameCardView::setSeatInfoWithSeat(seat, player);
    // Whatever the seat, the clock picture stands on the draw pile.
    if (m_imgTimer && m_imgBaiTi) {
        m_imgTimer->setCenter(m_imgBaiTi->center());
        view().bringSubviewToFront(*m_imgTimer);
    }
    auto mark = okMark(seat);
    if (!mark || !player)
        return;
    // The owner and ready marks belong to the waiting table; a mark left without
    // a picture shows nothing when zooming out shows every mark.
    const bool owner = player->IDDB() == ownerID();
    const bool shown = isGameEnd() && (owner || player->isReady());
    // Being the owner outranks being ready, so an owner who is ready still gets boss.png.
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

void PhomNewView::touchesBegan(const platform::Touches& touches, const platform::Event&) { m_drag.began(touches); }

void PhomNewView::touchesMoved(const platform::Touches& touches, const platform::Event&) { m_drag.moved(touches); }

void PhomNewView::touchesEnded(const platform::Touches& touches, const platform::Event&) { m_drag.ended(touches); }

void PhomNewView::touchesCancelled(const platform::Touches& touches, const platform::Event& event)
{
    // A cancelled touch is settled like a finished one, so a lifted card regains its size and
    // opacity. Dropped above the line while a discard is due, it is still discarded.
    touchesEnded(touches, event);
}

// Does what a drag within the hand does, with the indices given directly. If they are equal or
// `from` lies outside the hand, the grouping stays and the hand is only painted again.
void PhomNewView::regroupAfterMove(int32_t from, int32_t to)
{
    m_hand.setIndexOfCard(from);
    m_hand.setIndexOfCard2(to);
    m_handView.moveWithinHand();
    paintMyCards();
}

