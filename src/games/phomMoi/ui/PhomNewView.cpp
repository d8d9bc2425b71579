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
#include "games/phomMoi/network/PhomNewService.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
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

// Stacking bases of the rows by display seat: which kind of row lies over which.
constexpr std::array<size_t, 4> kDiscardStack { 28, 38, 38, 58 };
constexpr std::array<size_t, 4> kLaidDownStack { 48, 56, 58, 38 };
constexpr std::array<size_t, 4> kEatenStack { 48, 48, 48, 28 };
constexpr std::array<size_t, 4> kMovedStack { 38, 38, 38, 58 };
constexpr size_t kHandStack = 58;
constexpr int kTagHand = 1;
constexpr int kTagLaidDown = 2;
constexpr int kTagDiscard = 3;
constexpr int kTagEaten = 4;

constexpr double kRowFlightSeconds = 0.2;
constexpr double kLayoutSeconds = 0.3;

// The turn bar lies on the draw pile, smaller than the other card tables' bar.
constexpr platform::Size kTurnBarPhone { 66, 8 };
constexpr platform::Size kTurnBarTablet { 100, 14 };

const std::array<platform::Color, 3> kSetColours { platform::Color::yellow(), platform::Color::red(),
    platform::Color::blue() };

// Result pictures by kind: the full-hand winner, three unused, the player who pays for all.
const std::array<const char*, 5> kResultPictures { "p_phomtext_05.png", "p_phomtext_02.png", "p_phomtext_03.png",
    "p_phomtext_06.png", "p_phomtext_04.png" };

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

PhomNewService& PhomNewView::service() const { return PhomNewService::getInstance(); }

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
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto label = lblName(seat))
            m_namePoint[static_cast<size_t>(seat)] = label->center();
    }
    m_hand.setReporter([this](const games::PhomHand::Cards& cards) { service().doResetPhom(roomId(), boardId(), cards); });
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
    m_isGameBegin = true;
    m_isZoom = false;
    m_handViews.clear();
    m_hand.setMyCards({});
    m_paintedHand.clear();
    for (auto& row : m_playersPhomCards)
        row.clear();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        setShowImageEnd(seat, -1);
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
    if (m_isZoom)
        zoomOut();
    m_hand.upCard().fill(-1);
    removeAllCardViews();
    m_cardCurrent = -1;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        const auto s = static_cast<size_t>(seat);
        m_playersFiredCards[s].clear();
        m_cardShow[s].fill(kEmpty);
        m_showCardEat[s].fill(kEmpty);
        m_showHaPhom[s].fill(kEmpty);
        m_cardRac[s].fill(kEmpty);
        m_numCardEat[s] = 0;
        m_numberCard[s] = 0;
    }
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

std::shared_ptr<CardViewPhom> PhomNewView::viewOf(const games::CardPhom& card) const
{
    const auto found = m_handViews.find(card.cardID());
    return found == m_handViews.end() ? nullptr : found->second;
}

PhomNewView::CardViews PhomNewView::myHand() const
{
    CardViews views;
    for (const auto& card : m_hand.myCards()) {
        if (auto view = viewOf(*card))
            views.push_back(std::move(view));
    }
    return views;
}

bool PhomNewView::handHolds(int8_t cardId) const { return m_handViews.contains(cardId); }

std::shared_ptr<games::CardPhom> PhomNewView::addToHand(int8_t cardId)
{
    if (m_hand.myCards().size() >= kHandSlots) {
        platform::Log::format("card %d would make a hand of more than %zu cards; left out", cardId, kHandSlots);
        return nullptr;
    }
    if (handHolds(cardId)) {
        platform::Log::format("card %d is already in the hand; left out", cardId);
        return nullptr;
    }
    auto card = std::make_shared<games::CardPhom>(cardId, signedInUserId());
    card->setIsPhom(true);
    auto view = std::make_shared<CardViewPhom>(cardId, false, signedInUserId());
    view->setIsPhom(true);
    view->setUserInteractionEnabled(false);
    m_handViews[cardId] = std::move(view);
    m_hand.myCards().push_back(card);
    return card;
}

void PhomNewView::removeFromHand(int8_t cardId)
{
    auto& cards = m_hand.myCards();
    std::erase_if(cards, [cardId](const auto& card) { return card->cardID() == cardId; });
    if (auto found = m_handViews.find(cardId); found != m_handViews.end()) {
        found->second->removeFromSuperview();
        m_handViews.erase(found);
    }
}

// The card views hold the user's taps; the grouping reads them from the cards.
void PhomNewView::selectionFromViews()
{
    for (const auto& card : m_hand.myCards()) {
        if (auto view = viewOf(*card))
            card->setIsSelected(view->isSelected());
    }
}

void PhomNewView::resetUpCard()
{
    m_hand.upCard().fill(-1);
    for (const auto& card : m_hand.myCards()) {
        card->setIsSelected(false);
        card->setIsChecked(false);
        if (auto view = viewOf(*card)) {
            view->setIsSelected(false);
            view->setIsChecked(false);
        }
    }
}

bool PhomNewView::unableToEat() const
{
    return std::ranges::any_of(m_hand.myCards(), [](const auto& card) { return card->isChecked() && card->isFix(); });
}

void PhomNewView::intelligentSort() { m_hand.intelligentSort(); }

void PhomNewView::reportHand() { service().doResetPhom(roomId(), boardId(), m_hand.myCards()); }

void PhomNewView::paintMyCards()
{
    resetUpCard();
    for (const auto& view : m_paintedHand)
        view->removeFromSuperview();
    m_paintedHand = myHand();
    for (size_t k = 0; k < m_paintedHand.size(); ++k) {
        const auto& card = m_paintedHand[k];
        card->setTag(kTagHand);
        card->setHidden(true);
        view().insertSubview(card, std::min(kHandStack + k, view().subviews().size()));
    }
    if (m_isGameBegin) {
        m_isGameBegin = false;
        performAfterDelay("chiabai", 0, [this] { chiaBai(); });
        markSets(3.0, false);
    } else {
        performAfterDelay("layout", 0, [this] { animateMyCards(); });
    }
    if (auto menu = outletNamed("bottomMenuView"))
        view().bringSubviewToFront(*menu);
}

void PhomNewView::chiaBai()
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    const auto count = static_cast<int32_t>(m_paintedHand.size());
    const auto row = PhomTableGeometry::handRow(m_metrics, count);
    if (m_indexCard == 0)
        m_posXCard = row.firstLeft;
    if (m_indexCard >= count) {
        m_waitingChiaBai = false;
        return;
    }
    const auto& card = m_paintedHand[static_cast<size_t>(m_indexCard)];
    card->setHidden(false);
    platform::View::beginAnimations("chiabai");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.09);
    card->setCenter(PhomTableGeometry::handCentre(m_metrics, { m_posXCard, 0 }, 0));
    platform::View::commitAnimations();
    m_posXCard += row.step;
    ++m_indexCard;
    performAfterDelay("chiabai", kDealStepSeconds, [this] { chiaBai(); });
}

void PhomNewView::animateMyCards()
{
    if (m_waitingChiaBai) {
        performAfterDelay("layout", 1.0, [this] { animateMyCards(); });
        return;
    }
    PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
    const auto row = PhomTableGeometry::handRow(m_metrics, static_cast<int32_t>(m_paintedHand.size()));
    platform::View::beginAnimations("goal");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kLayoutSeconds);
    for (size_t k = 0; k < m_paintedHand.size(); ++k) {
        const auto& card = m_paintedHand[k];
        card->setHidden(false);
        card->setTransform(platform::AffineTransform::identity());
        card->setAlpha(1);
        card->setCenter(PhomTableGeometry::handCentre(m_metrics, row, static_cast<int32_t>(k)));
    }
    platform::View::commitAnimations();
    markSets(2.0, true);
}

// Coloured borders by set, in the order the sets first appear from the left.
void PhomNewView::markSets(double borderWidth, bool rounded)
{
    std::vector<int32_t> order;
    for (const auto& card : m_hand.myCards()) {
        auto view = viewOf(*card);
        if (!view)
            continue;
        const int32_t number = card->phom();
        if (number == 0) {
            view->setBorderWidth(0);
            view->setCornerRadius(0);
            continue;
        }
        auto at = std::find(order.begin(), order.end(), number);
        if (at == order.end())
            at = order.insert(order.end(), number);
        const auto index = static_cast<size_t>(at - order.begin());
        view->setBorderColor(index < kSetColours.size() ? kSetColours[index] : kSetColours[0]);
        view->setBorderWidth(borderWidth);
        view->setCornerRadius(rounded ? 6.0 : 0.0);
        if (rounded && card->isFix())
            view->setAlpha(0.5);
    }
}

// --- rows on the table ---

PhomNewView::CardViews PhomNewView::makeRow(const int8_t* first, size_t count, int32_t owner) const
{
    CardViews row;
    for (size_t k = 0; k < count; ++k) {
        if (first[k] == kEmpty)
            continue;
        auto card = std::make_shared<CardViewPhom>(first[k], false, owner);
        card->setIsPhom(true);
        card->setUserInteractionEnabled(false);
        row.push_back(std::move(card));
    }
    return row;
}

void PhomNewView::placeRowCard(const std::shared_ptr<CardViewPhom>& card, size_t stackAt, int32_t tag)
{
    card->setTag(tag);
    view().insertSubview(card, std::min(stackAt, view().subviews().size()));
}

void PhomNewView::flyCard(const std::shared_ptr<CardViewPhom>& card, platform::Point to)
{
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(kRowFlightSeconds);
    card->setCenter(to);
    platform::View::commitAnimations();
    card->setUserInteractionEnabled(false);
}

void PhomNewView::bringSeatOverlaysToFront(int32_t seat)
{
    if (auto chat = chatBubble(seat))
        view().bringSubviewToFront(*chat);
    if (auto point = btnPoint(seat))
        view().bringSubviewToFront(*point);
}

// The common steps of painting one of a seat's rows: the row's sound, the seat's
// earlier views of that kind off the screen, the new list kept, and each card put
// at its stacking index and animated to its place.
void PhomNewView::paintRow(const CardViews& cards, int32_t seat, const RowPainting& how)
{
    PlaySound::playSoundWithSource(how.sound);
    for (const auto& old : *how.list)
        old->removeFromSuperview();
    *how.list = cards;
    const auto n = static_cast<int32_t>(cards.size());
    for (int32_t k = 0; k < n; ++k) {
        const auto& card = cards[static_cast<size_t>(k)];
        placeRowCard(card, how.stackBase + static_cast<size_t>(k), how.tag == 0 ? card->tag() : how.tag);
        const platform::Point place = how.place(k, n);
        if (how.allFrom)
            card->setCenter(*how.allFrom);
        else if (k + 1 < n)
            card->setCenter(place);
        else if (how.newestFrom)
            card->setCenter(*how.newestFrom);
        flyCard(card, place);
        if (how.overlaysOnTop)
            bringSeatOverlaysToFront(seat);
    }
}

void PhomNewView::paintFiredCards(const CardViews& cards, int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_lat_bai,
            .list = &m_playersFiredCards[s],
            .stackBase = kDiscardStack[s],
            .tag = kTagDiscard,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::discardPlace(m_metrics, seat, k, n); },
            .newestFrom = seat == 0 ? m_baiPost : PhomTableGeometry::discardStart(m_metrics, seat),
            .allFrom = std::nullopt,
            .overlaysOnTop = true });
}

void PhomNewView::paintPhomCards(const CardViews& cards, int32_t seat)
{
    // An empty list leaves the seat's earlier sets on the table.
    if (!isSeat(seat) || cards.empty())
        return;
    const auto s = static_cast<size_t>(seat);
    std::optional<platform::Point> allFrom;
    if (seat == 1)
        allFrom = PhomTableGeometry::discardStart(m_metrics, 1);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_lat_bai,
            .list = &m_playersPhomCards[s],
            .stackBase = kLaidDownStack[s],
            .tag = kTagLaidDown,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::laidDownPlace(m_metrics, seat, k, n); },
            .newestFrom = std::nullopt,
            .allFrom = allFrom,
            .overlaysOnTop = false });
}

void PhomNewView::paintXXXCards(const CardViews& cards, int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    const int32_t source = getSeatFromID(m_firstPlayer);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_chia_bai,
            .list = &m_playersPhomCards[s],
            .stackBase = kEatenStack[s],
            .tag = seat == 0 ? 0 : kTagEaten,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::laidDownPlace(m_metrics, seat, k, n); },
            .newestFrom = PhomTableGeometry::firstSlot(m_metrics, source, discardCount(source)),
            .allFrom = std::nullopt,
            .overlaysOnTop = false });
    for (const auto& card : cards) {
        card->setBorderColor(platform::Color::blue());
        card->setBorderWidth(2.0);
        card->setCornerRadius(6.0);
    }
}

void PhomNewView::paintChuyenBaiRacCards(const CardViews& cards, int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto s = static_cast<size_t>(seat);
    paintRow(cards, seat,
        { .sound = Resources::getInstance().bai_chia_bai,
            .list = &m_playersFiredCards[s],
            .stackBase = kMovedStack[s],
            .tag = 0,
            .place = [&](int32_t k, int32_t n) { return PhomTableGeometry::discardPlace(m_metrics, seat, k, n, true); },
            .newestFrom = PhomTableGeometry::firstSlot(m_metrics, seat, static_cast<int32_t>(cards.size())),
            .allFrom = std::nullopt,
            .overlaysOnTop = false });
}

void PhomNewView::paintDiscardRowOf(int32_t seat)
{
    if (!isSeat(seat))
        return;
    const auto& row = m_cardShow[static_cast<size_t>(seat)];
    paintFiredCards(makeRow(row.data(), row.size()), seat);
}

void PhomNewView::removeAllCardViews()
{
    for (const auto& subview : std::vector(view().subviews())) {
        if (std::dynamic_pointer_cast<CardViewPhom>(subview))
            subview->removeFromSuperview();
    }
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
    m_isGameBegin = true;
    m_waitingChiaBai = true;
    setIsGameEnd(false);
    setIsStartGame(true);
    m_indexCard = 0;
    m_posXCard = PhomTableGeometry::kOffsetLeft;
    if (firstHa == signedInUserId())
        setCmdFire();
    else
        createBottomMenu(0);

    m_handViews.clear();
    m_hand.setMyCards({});
    m_paintedHand.clear();
    for (uint8_t id : myCards)
        addToHand(static_cast<int8_t>(id));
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
    if (!addToHand(card))
        return;
    resetUpCard();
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
        if (auto view = m_handViews.contains(cardFire) ? m_handViews.at(cardFire) : nullptr)
            m_baiPost = view->center();
        removeFromHand(cardFire);
        intelligentSort();
        if (!m_hand.myCards().empty())
            paintMyCards();
        resetCmd();
    }
    paintFiredCards(makeRow(m_cardShow[s].data(), static_cast<size_t>(numCard) + 1), seat);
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
        if (auto eaten = addToHand(static_cast<int8_t>(m_cardCurrent))) {
            eaten->setPhom(number);
            eaten->setIsFix(true);
            if (auto view = viewOf(*eaten)) {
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
        paintChuyenBaiRacCards(makeRow(row.data(), std::min(last, row.size())), seat);
    }
    if (eater != 0)
        paintXXXCards(makeRow(eatenRow.data(), static_cast<size_t>(m_numCardEat[e])), eater);
    resetUpCard();
    for (int32_t seat = 0; seat < kSeats; ++seat)
        paintDiscardRowOf(seat);
}

void PhomNewView::onHaPhom(const LaidDown& cards, bool isU)
{
    resetUpCard();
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
    paintPhomCards(makeRow(row.data(), row.size(), m_movingPlayer), seat);
    if (seat == 0) {
        for (int8_t id : cards) {
            if (id != kEmpty)
                removeFromHand(id);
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
        resetUpCard();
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
        paintPhomCards(makeRow(row.data(), row.size(), userAdd), seat);
    }
    if (handHolds(cardId)) {
        resetUpCard();
        removeFromHand(cardId);
        paintMyCards();
    }
}

void PhomNewView::onUWithUserID(int32_t userId, int8_t, const LaidDown& cards, int32_t length)
{
    const size_t count = std::min(static_cast<size_t>(std::max(0, length)), cards.size());
    paintPhomCards(makeRow(cards.data(), count, userId), getSeatFromID(userId));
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
    if (m_isZoom)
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
            for (const auto& view : m_paintedHand)
                view->removeFromSuperview();
        }
        paintFiredCards(makeRow(m_cardRac[index].data(), m_cardRac[index].size()), seat);
        if (list[index]->IDDB() == userId && score > 0)
            showPointWithSeat(seat, std::to_string(score));
    }
    if (m_isU) {
        const int32_t winner = getSeatFromID(currentPlayer());
        if (winner != -1)
            setShowImageEnd(winner, 0);
        if (m_denBai != -1)
            setShowImageEnd(m_denBai, 3);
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
        paintFiredCards(makeRow(m_cardShow[s].data(), m_cardShow[s].size()), seat);
        paintXXXCards(makeRow(m_showCardEat[s].data(), m_showCardEat[s].size()), seat);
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

// The money flies between the seat and the table, with a coin sized by the stake.
void PhomNewView::showFlyTextWirhFromId(int32_t userId, int32_t amount)
{
    struct FlyPoints {
        platform::Point label;
        platform::Point icon;
    };
    static constexpr std::array<FlyPoints, kSeats> kPhoneSeats { { { { 270, 260 }, { 270, 240 } },
        { { 440, 145 }, { 440, 125 } }, { { 270, 50 }, { 270, 30 } }, { { 40, 145 }, { 40, 125 } } } };
    static constexpr std::array<FlyPoints, kSeats> kTabletSeats { { { { 550, 690 }, { 550, 660 } },
        { { 950, 420 }, { 950, 390 } }, { { 550, 60 }, { 550, 30 } }, { { 30, 420 }, { 30, 390 } } } };
    static constexpr FlyPoints kPhoneCentre { { 240, 155 }, { 240, 135 } };
    static constexpr FlyPoints kTabletCentre { { 510, 340 }, { 510, 310 } };

    const int32_t seat = getSeatFromID(userId);
    auto label = std::make_shared<platform::Label>(platform::Rect { 0, 0, 160, 20 });
    label->setText(amount < 1 ? Util::format("%d", { amount }) : Util::format("+%d", { amount }));
    label->setFont(platform::Font::boldSystemFont(15));
    label->setTextColor(platform::Color::yellow());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setBackgroundColor(platform::Color::clear());
    const int32_t stake = money();
    const char* coin = stake < 50000 ? "moneyicon3.png" : (stake < 1000000 ? "moneyicon4.png" : "moneyicon1.png");
    const double side = stake < 50000 ? 16 : (stake < 1000000 ? 20 : 24);
    auto icon = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, side, side });
    icon->setImage(platform::Image::namedOrStandIn(coin));
    icon->setBackgroundColor(platform::Color::clear());

    const FlyPoints centre = m_metrics.pad ? kTabletCentre : kPhoneCentre;
    // A player with no seat has the money shown at the table centre only.
    const FlyPoints at = isSeat(seat) ? (m_metrics.pad ? kTabletSeats : kPhoneSeats)[static_cast<size_t>(seat)] : centre;
    const FlyPoints& from = amount < 0 ? at : centre;
    const FlyPoints& to = amount < 0 ? centre : at;
    label->setCenter(from.label);
    icon->setCenter(from.icon);
    view().addSubview(label);
    view().addSubview(icon);
    platform::View::beginAnimations("flytext");
    platform::View::setAnimationDuration(1.0);
    label->setCenter(to.label);
    icon->setCenter(to.icon);
    platform::View::commitAnimations();
    performAfterDelay("removeFlyText", 1.0, [label, icon] {
        label->removeFromSuperview();
        icon->removeFromSuperview();
    });
}

platform::Point PhomNewView::giftSlot(int32_t displaySeat, int k) const
{
    // The tablet table keeps its gifts closer to the seats than the other card tables.
    if (!m_metrics.pad)
        return GameCardView::giftSlot(displaySeat, k);
    const double step = 30.0 * k;
    switch (displaySeat) {
    case 0: return { step + 410, 540 };
    case 1: return { 810, step + 285 };
    case 2: return { step + 410, 180 };
    default: return { 200, step + 285 };
    }
}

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
    removeAllCardViews();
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
    service().getCard(roomId(), boardId());
    reportHand();
}

void PhomNewView::doEat()
{
    selectionFromViews();
    m_hand.getCardsUp();
    m_hand.getCheckCard();
    if (unableToEat()) {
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
        resetUpCard();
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
        resetUpCard();
        paintMyCards();
        return;
    }
    for (const auto& card : m_hand.myCards()) {
        if (card->isSelected() && card->phom() != 0 && m_hand.isPhomAn(card->phom()))
            return refuse("VURO_invalidCard");
    }
    resetUpCard();
    paintMyCards();
    service().eatCard(roomId(), boardId(), chosen, m_eatCardID);
    reportHand();
}

void PhomNewView::doFire()
{
    m_isDoFire = false;
    selectionFromViews();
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
        resetUpCard();
        paintMyCards();
        showChatWithSeat(4, phomText("VURO_canYouOnceOnly"));
        return;
    }
    const auto& card = selected.front();
    if (m_hand.isPhomAn(card->phom())) {
        m_isDoFire = true;
        resetUpCard();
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
    service().fire(roomId(), boardId(), card->cardID());
    intelligentSort();
}

void PhomNewView::doHaPhom()
{
    if (!isMyTurn()) {
        showChatWithSeat(4, phomText("VURO_waitToCurrent"));
        return;
    }
    resetCmd();
    service().haPhom(roomId(), boardId(), m_hand.myCards());
}

void PhomNewView::doAddCard()
{
    if (!isMyTurn()) {
        showChatWithSeat(4, phomText("VURO_waitToCurrent"));
        return;
    }
    selectionFromViews();
    std::vector<uint8_t> chosen;
    std::vector<uint8_t> all;
    for (const auto& card : m_hand.myCards()) {
        all.push_back(static_cast<uint8_t>(card->cardID()));
        if (card->isSelected())
            chosen.push_back(static_cast<uint8_t>(card->cardID()));
    }
    service().addCard(roomId(), boardId(), chosen.empty() ? all : chosen);
}

void PhomNewView::doContinue()
{
    removePoint();
    if (m_isZoom)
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
    GlobalService::getInstance().startGameWithRoomId(roomId(), boardId());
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
    GlobalService::getInstance().readyWithRoomId(roomId(), boardId(), ready);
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
    if (m_isZoom)
        zoomOut();
    GlobalService::getInstance().leaveBoardWithRoomId(roomId(), boardId());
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
    if (m_imgBaiTi && m_isZoom)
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
        removeAllCardViews();
        for (int32_t seat = 0; seat < kSeats; ++seat)
            setShowImageEnd(seat, -1);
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
        GlobalService::getInstance().requestInfoOfWithIDDB(signedInUserId());
        return;
    }
    GameCardView::showPlayerDetail(seatButton);
}

void PhomNewView::setShowImageEnd(int32_t seat, int32_t kind)
{
    for (int32_t s = 0; s < kSeats; ++s) {
        auto mark = okMark(s);
        if (!mark)
            continue;
        if (s == seat && kind >= 0 && static_cast<size_t>(kind) < kResultPictures.size()) {
            mark->setImage(platform::Image::namedOrStandIn(kResultPictures[static_cast<size_t>(kind)]));
            mark->setHidden(false);
        }
        view().bringSubviewToFront(*mark);
    }
}

void PhomNewView::zoomIn()
{
    m_isZoom = true;
    setInvatingOnChair();
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto mark = okMark(seat))
            mark->setHidden(true);
    }
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.6);
    if (!m_metrics.pad && imgBoard())
        imgBoard()->setFrame({ 30, 20, 420, 240 });
    // The names move onto the table, round the draw pile.
    const std::array<platform::Point, kSeats> names = m_metrics.pad
        ? std::array<platform::Point, kSeats> { { { 510, 440 }, { 680, 350 }, { 510, 260 }, { 340, 350 } } }
        : std::array<platform::Point, kSeats> { { { 240, 170 }, { 330, 134 }, { 240, 95 }, { 150, 134 } } };
    const std::array<platform::TextAlignment, kSeats> alignments { platform::TextAlignment::Center,
        platform::TextAlignment::Left, platform::TextAlignment::Center, platform::TextAlignment::Right };
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto label = lblName(seat)) {
            label->setCenter(names[static_cast<size_t>(seat)]);
            label->setTextAlignment(alignments[static_cast<size_t>(seat)]);
        }
    }
    platform::View::commitAnimations();
    if (m_imgBaiTi)
        m_imgBaiTi->setHidden(false);
}

void PhomNewView::zoomOut()
{
    m_isZoom = false;
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto button = btnSeat(seat))
            button->setHidden(false);
    }
    setInvatingOnChair();
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto mark = okMark(seat))
            mark->setHidden(false);
    }
    platform::View::beginAnimations("animate");
    platform::View::setAnimationCurve(platform::AnimationCurve::EaseIn);
    platform::View::setAnimationDuration(0.6);
    if (!m_metrics.pad && imgBoard())
        imgBoard()->setFrame({ 66, 65, 350, 170 });
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto label = lblName(seat)) {
            label->setCenter(m_namePoint[static_cast<size_t>(seat)]);
            label->setTextAlignment(platform::TextAlignment::Center);
        }
    }
    platform::View::commitAnimations();
    if (m_imgBaiTi)
        m_imgBaiTi->setHidden(true);
}

void PhomNewView::showPointWithSeat(int32_t seat, const std::string& text)
{
    auto badge = btnPoint(seat);
    if (!badge)
        return;
    badge->setTitle(text);
    badge->setHidden(false);
    view().bringSubviewToFront(*badge);
}

void PhomNewView::removePoint()
{
    for (int32_t seat = 0; seat < kSeats; ++seat) {
        if (auto badge = btnPoint(seat))
            badge->setHidden(true);
    }
}

// --- touches on the table ---

std::shared_ptr<CardViewPhom> PhomNewView::handCardAt(platform::Point point, const CardViewPhom* except, bool topmost) const
{
    std::shared_ptr<CardViewPhom> found;
    for (const auto& card : myHand()) {
        if (card.get() == except || !card->superview() || !card->frame().contains(point))
            continue;
        found = card;
        if (!topmost)
            break;
    }
    return found;
}

int32_t PhomNewView::handIndexOf(const CardViewPhom& card) const
{
    const auto& cards = m_hand.myCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->cardID() == card.cardID())
            return static_cast<int32_t>(i);
    }
    return -1;
}

void PhomNewView::touchesBegan(const platform::Touches& touches, const platform::Event&)
{
    if (touches.empty())
        return;
    m_firstTouch = touches.front()->locationInView(&view());
    m_toMove = handCardAt(m_firstTouch, nullptr, true);
    if (m_toMove) {
        m_hand.setIndexOfCard(handIndexOf(*m_toMove));
        m_isCardMove = false;
    }
    if (m_isEatCard && !m_isEatTouch) {
        const int32_t seat = getSeatFromID(m_firstPlayer);
        if (isSeat(seat)) {
            const auto& row = m_playersFiredCards[static_cast<size_t>(seat)];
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
    if (auto under = handCardAt(point, m_toMove.get(), false))
        m_hand.setIndexOfCard2(handIndexOf(*under));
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
    moveWithinHand();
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
    moveWithinHand();
    paintMyCards();
}

// A card dropped elsewhere in the hand: moved there, its old set broken or an
// eaten set re-formed around it, new sets sought among the adjacent free cards,
// and the grouping reported.
void PhomNewView::moveWithinHand()
{
    auto& cards = m_hand.myCards();
    const int32_t from = m_hand.indexOfCard();
    const int32_t to = m_hand.indexOfCard2();
    const auto count = static_cast<int32_t>(cards.size());
    if (to != from && to != -1 && from >= 0 && from < count) {
        const auto moved = cards[static_cast<size_t>(from)];
        cards.erase(cards.begin() + from);
        if (to < static_cast<int32_t>(cards.size()))
            cards.insert(cards.begin() + to, moved);
        else
            cards.push_back(moved);
        const auto at = static_cast<size_t>(std::find(cards.begin(), cards.end(), moved) - cards.begin());
        m_hand.setIndexOfCard2(static_cast<int32_t>(at));
        if (moved->phom() != 0 && m_hand.isPhomAn(moved->phom())) {
            m_hand.checkDoiPhom();
            m_hand.intelligentSort();
        } else if (moved->phom() != 0) {
            m_hand.clearPhomMove(moved->phom());
        }
        const auto pos = static_cast<size_t>(std::find(cards.begin(), cards.end(), moved) - cards.begin());
        if (moved->phom() == 0 && pos >= 1 && pos + 1 < cards.size()) {
            const auto& left = cards[pos - 1];
            const auto& right = cards[pos + 1];
            const bool eatenNeighbour = (left->phom() != 0 && m_hand.isPhomAn(left->phom()))
                || (right->phom() != 0 && m_hand.isPhomAn(right->phom()));
            if (eatenNeighbour) {
                m_hand.setIndexOfCard2(static_cast<int32_t>(pos));
                m_hand.checkDoiPhom();
                m_hand.intelligentSort();
            } else if (left->phom() != 0 && left->phom() == right->phom()) {
                m_hand.clearPhomMove(left->phom());
            }
        }
        m_hand.findPhom2();
        reportHand();
        m_hand.setIndexOfCard2(-1);
        resetUpCard();
    }
}
