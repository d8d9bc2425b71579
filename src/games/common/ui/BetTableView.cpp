/*
 * Runs a four-seat table where the owner deals and the other players bet, on top of the shared
 * card-table base. A game begins in beginGame, which gives each player record its hand; startDeal
 * then steps a cursor over seats and passes, and each timed call of chiaBaiWithCards puts one card
 * on the view. Cards are held twice, in the hands of the player records and as subviews, and the
 * two are emptied separately. Bet labels belong to this class and are rebuilt at each appearance.
 * The start button and the second button change meaning with the menu kind, and clicks act on the
 * meaning last set.
 */
#include "games/common/ui/BetTableView.h"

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
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <utility>

namespace {

std::string tableText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

std::string moneyText(int64_t amount) { return Util::format("%@ %@", { Util::formatNumber(amount), tableText("VURO_zel") }); }

// Bet labels by display seat; they sit among the table's own views.
constexpr double kBetFont = 15;
constexpr size_t kBetLabelIndex = 21;
// Indexed by display seat: 0 is at the bottom, 1 at the right, 2 at the top and 3 at the left.
// Both tables must keep this order.
constexpr platform::Rect kBetFramesPhone[4] { { 180, 190, 120, 20 }, { 290, 130, 120, 20 }, { 180, 75, 120, 20 },
    { 70, 130, 120, 20 } };
constexpr platform::Rect kBetFramesTablet[4] { { 440, 510, 140, 24 }, { 770, 350, 140, 24 }, { 440, 165, 140, 24 },
    { 110, 350, 140, 24 } };
// On the phone the top seat's cards lie at half size on the centre line of
// a full card: a full card (y 0 to 80) would lie over the top seat's gifts
// (from y 65) and its bet (from y 75).
constexpr double kTopSeatCardScalePhone = 0.5;

} // namespace

BetTableView::BetTableView(std::string interfaceName, int32_t firstDealPass, int32_t lastDealPass)
    : GameCardView(std::move(interfaceName)), m_deal(firstDealPass, lastDealPass)
{
}

int32_t BetTableView::myId() const
{
    // Gives -1 when there is no user info. The same value marks an empty chair in this class, so
    // it must not be taken for a real player.
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

// --- view lifecycle ---

void BetTableView::viewWillAppear(bool animated)
{
    GameCardView::viewWillAppear(animated);
    auto money = lblMoney(0);
    // The labels are made anew at each appearance, so they start without text until
    // setMoneyOnBoard fills them.
    for (int32_t seat = 0; seat < 4; ++seat) {
        const size_t index = static_cast<size_t>(seat);
        auto label = std::make_shared<platform::Label>(Util::isPad() ? kBetFramesTablet[index] : kBetFramesPhone[index]);
        label->setBackgroundColor(platform::Color::clear());
        if (money)
            label->setTextColor(money->textColor());
        label->setFont(platform::Font::boldSystemFont(kBetFont));
        label->setTextAlignment(platform::TextAlignment::Center);
        // The label of an earlier appearance comes off first, or two would lie on top of each
        // other. Doing it before the insert also keeps it out of the subview count taken below.
        if (m_lblCuoc[index])
            m_lblCuoc[index]->removeFromSuperview();
        // Seats 0 to 3 aim for subview positions 21 to 24. The position is capped at the number of
        // subviews: with only 10 of them, position 21 becomes 10 and the label goes on top instead
        // of past the end.
        view().insertSubview(label, std::min(kBetLabelIndex + index, view().subviews().size()));
        m_lblCuoc[index] = std::move(label);
    }
}

// The seat indexes the label array unchecked, so callers must have made sure that it is 0 to 3.
void BetTableView::showBet(int32_t seat, bool shown)
{
    if (m_lblCuoc[seat])
        m_lblCuoc[seat]->setHidden(!shown);
}

void BetTableView::viewDidDisappear(bool animated)
{
    GameCardView::viewDidDisappear(animated);
    removeBetLabels();
}

// Only detaches the labels. The pointers stay in the array, so text and hidden state can still be
// set on them until viewWillAppear puts new labels in their place.
void BetTableView::removeBetLabels()
{
    for (auto& label : m_lblCuoc) {
        if (label)
            label->removeFromSuperview();
    }
}

void BetTableView::resetView()
{
    // The pending deal step goes first; if it stayed scheduled, it would lay another card on the
    // table after the reset.
    cancelDeal();
    GameCardView::resetView();
    // The reset takes the cards off the table.
    placeShownBubbles();
}

// --- seats ---

void BetTableView::setSeatInfoWithSeat(int32_t seat, const std::shared_ptr<Player>& player)
{
    if (seat < 0 || seat >= 4 || !player)
        return;
    // Clearing first removes the mark and hides what the last occupant left, so the lines below
    // only have to show things. This method also serves to repaint a seat: the money methods call
    // it with the player already sitting there, held in a local shared pointer that keeps the
    // record alive while the seat is cleared.
    unsetSeatInfoWithSeat(seat);
    GameCardView::setSeatInfoWithSeat(seat, player);
    if (auto avatar = std::dynamic_pointer_cast<platform::ImageView>(outletNamed("ava" + std::to_string(seat)))) {
        Resources::getInstance().assignAvatarId(player->avatar(), avatar);
        avatar->setHidden(false);
    }
    if (auto label = lblMoney(seat)) {
        label->setText(moneyText(player->money()));
        label->setHidden(false);
    }
    if (auto label = lblName(seat))
        label->setHidden(false);
    // Within this class a bet label becomes visible only here, so after a change of owner a seat
    // shows the right state once it is painted again.
    showBet(seat, player->IDDB() != ownerID());
}

void BetTableView::unsetSeatInfoWithSeat(int32_t seat)
{
    if (seat < 0 || seat >= 4)
        return;
    GameCardView::unsetSeatInfoWithSeat(seat);
    if (auto mark = okMark(seat))
        mark->setImage(nullptr);
    if (auto avatar = outletNamed("ava" + std::to_string(seat)))
        avatar->setHidden(true);
    if (auto label = lblMoney(seat))
        label->setHidden(true);
    if (auto label = lblName(seat))
        label->setHidden(true);
    // The bet label keeps its text for when the seat is filled again.
    showBet(seat, false);
}

void BetTableView::setReadyWithPlayerId(int32_t userId, bool isReady)
{
    Util::callRung();
    // The user's own info object is updated as well as the seat handled by the base call, so both
    // agree on whether he is ready.
    if (userId == myId()) {
        if (auto me = UIController::myInfo())
            me->setIsReady(isReady);
    }
    GameCardView::setReadyWithPlayerId(userId, isReady);
}

void BetTableView::playerLeaveWithId(int32_t userId)
{
    GameCardView::playerLeaveWithId(userId);
    // While a game runs, the cards stay when somebody leaves, since the remaining players still
    // need them; between games they are leftovers and can go.
    if (isGameEnd())
        removeCardViews();
}

void BetTableView::resetReady()
{
    for (const auto& player : players()) {
        if (player)
            player->setIsReady(false);
    }
    // The owner is offered the start and everybody else the ready button, the same split as menu
    // kinds 1 and 2.
    offerStartKindBetweenGames(isMeOwner() ? CardTableReadiness::kStart : CardTableReadiness::kReady);
}

void BetTableView::doReady()
{
    GameCardView::doReady();
    // Cards of the finished game may still lie on the table until the user says he is ready for
    // the next one.
    removeCardViews();
}

void BetTableView::doStartGame()
{
    int32_t ready = 0;
    int32_t notReady = 0;
    for (const auto& player : players()) {
        // Empty chairs and the user himself count neither as ready nor as waiting.
        if (!player || player->IDDB() == -1 || player->IDDB() == myId())
            continue;
        ++(player->isReady() ? ready : notReady);
    }
    // Needs at least one other player and nobody still waiting. Two ready opponents give ready 2
    // and notReady 0, so the start goes on; an owner sitting alone gives ready 0 and nothing
    // happens, without a message.
    if (ready == 0 || notReady > 0)
        return;
    auto me = UIController::myInfo();
    // Having exactly the stake is enough: with a stake of 500, a player with 500 may start and one
    // with 499 gets the dialog.
    if (!me || me->money() < money()) {
        UIController::startOKDlg(Util::format("%@", { tableText("VURO_koDuTienCuoc") }));
        return;
    }
    performIntent("start", tableIntents().onStart);
}

// --- buttons ---

std::optional<std::string> BetTableView::startTitleForKind(int32_t kind) const
{
    if (kind == kTurnStart)
        return tableText(turnStartKey());
    return GameCardView::startTitleForKind(kind);
}

void BetTableView::createBottomMenu(int32_t menuKind)
{
    // An earlier kind outside 1 to 4 may have hidden the button, so it is shown again before the
    // kind is looked at; the default branch hides it once more.
    if (auto button = btnStart())
        button->setHidden(false);
    switch (menuKind) {
    case 1:
        setKindOfStart(CardTableReadiness::kStart);
        setSecondButton(true, SecondButton::Settings);
        break;
    case 2:
        setKindOfStart(CardTableReadiness::kReady);
        setSecondButton(true, SecondButton::Stake);
        break;
    case 3:
        setKindOfStart(kTurnStart);
        setSecondButton(true, SecondButton::TurnSecond);
        break;
    case 4:
        setKindOfStart(CardTableReadiness::kContinue);
        // With no kind given, the second button is hidden but keeps its title and action for the
        // next time it is shown.
        setSecondButton(false, std::nullopt);
        break;
    default:
        if (auto button = btnStart())
            button->setHidden(true);
        setSecondButton(false, std::nullopt);
        break;
    }
}

void BetTableView::clickStartGame()
{
    GameCardView::clickStartGame();
    // The turn action is the kind these tables add, so it is carried out here, after the base has
    // had the click.
    if (btnStart() && startOffers(kTurnStart))
        doTurnStart();
}

void BetTableView::clickAutomaticSelectedCards()
{
    switch (m_secondButton) {
    case SecondButton::TurnSecond: doTurnSecond(); break;
    case SecondButton::Settings: clickConfig(); break;
    case SecondButton::Stake: showCuoc(); break;
    }
}

void BetTableView::resetCard(int32_t clearCards)
{
    showOKImageWithMode(2);
    createBottomMenu(isMeOwner() ? 1 : 2);
    if (clearCards)
        removeCardViews();
    // Emptying the hand does not take the views off the table. With clearCards 0 they stay
    // visible, and removeCardViews can still find them later because it searches the subviews and
    // not the hands.
    if (auto me = recordAtSeat(0))
        me->setCards({});
}

void BetTableView::watchRunningGame()
{
    // The running game's cards are not shown: the user watches until it ends.
    setIsGameEnd(false);
    UIController::startOKDlg(tableText("VURO_playingBoard"));
    // Kind 0 falls into the default branch, which hides both buttons while the user watches.
    createBottomMenu(0);
    placeShownBubbles();
}

// --- revealing ---

std::optional<std::vector<uint8_t>> BetTableView::revealBytes(int8_t cardId)
{
    const auto hand = cardsAtSeat(0);
    if (hand.empty())
        return std::nullopt;
    std::vector<uint8_t> bytes;
    if (cardId != -1) {
        // A card's selected flag records that it was asked for, and cards asked for earlier are
        // named again. With the hand 5, 17, 30 and 17 already selected, asking for 30 gives 255,
        // 17, 30. An id that is not in the hand selects nothing more.
        for (const auto& card : hand) {
            if (card->cardID() == cardId)
                card->setIsSelected(true);
            bytes.push_back(card->isSelected() ? static_cast<uint8_t>(card->cardID()) : kCardDown);
        }
        return bytes;
    }
    // Takes the first card in hand order not yet asked for. With the hand 5, 17, 30 and only 5
    // selected, 17 is next and the bytes are 5, 17, 255; once all three are selected there is
    // nothing to send.
    auto next = std::find_if(hand.begin(), hand.end(), [](const auto& card) { return !card->isSelected(); });
    if (next == hand.end())
        return std::nullopt;
    (*next)->setIsSelected(true);
    for (auto it = hand.begin(); it != hand.end(); ++it)
        bytes.push_back(it <= next ? static_cast<uint8_t>((*it)->cardID()) : kCardDown);
    return bytes;
}

void BetTableView::turnCardsFaceUp(const std::vector<uint8_t>& cards, int32_t count, int32_t seat)
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_lat_bai);
    const auto hand = cardsAtSeat(seat);
    // Three lengths limit the loop: the count given, the bytes that came and the cards in the
    // hand. A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number.
    const size_t shown = std::min({ static_cast<size_t>(std::max(count, 0)), cards.size(), hand.size() });
    for (size_t p = 0; p < shown; ++p) {
        // Byte p belongs to card p of the hand, so the hand order must not change between the deal
        // and the reveal.
        if (cards[p] != kCardDown && !hand[p]->isChecked())
            hand[p]->turnFaceUp(static_cast<int8_t>(cards[p]));
    }
}

// --- bets and money ---

void BetTableView::setMoneyOnBoard(int32_t amount, int32_t who)
{
    PlaySound::playSoundWithSource(Resources::getInstance().com_dat_tien);
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto player = playerAtSeat(seat);
        // The owner places no bet, and -1 would match empty chairs, so neither gets a bet text.
        if (!player || player->IDDB() != who || who == -1 || who == ownerID())
            continue;
        // The text is set even if the label is hidden; the repaint below keeps the text and makes
        // the label visible.
        if (m_lblCuoc[seat])
            m_lblCuoc[seat]->setText(moneyText(amount));
        setSeatInfoWithSeat(seat, player);
    }
}

void BetTableView::updateMoneyForPlayer(int32_t userId, int32_t amount)
{
    // An empty chair's record would be painted as a player with money.
    const int32_t seat = seatOfPlayer(userId);
    auto player = playerAtSeat(seat);
    if (seat < 0 || !player) {
        platform::Log::format("money of user %d, who is not seated, ignored", userId);
        return;
    }
    // The amount is a change and not a new total. The seat is then painted again from the player's
    // updated money.
    player->addMoney(amount);
    setSeatInfoWithSeat(seat, player);
}

// --- the deal ---

void BetTableView::beginGame(int8_t interval, const std::vector<int8_t>& myCards, size_t othersCards, bool isBaiCao)
{
    setIsStartGame(true);
    setIsGameEnd(false);
    for (const auto& player : players()) {
        auto record = std::dynamic_pointer_cast<BaiCaoPlayer>(player);
        if (!record)
            continue;
        record->setIsDaXet(false);
        record->setFinishPosition(-1);
        games::SeatCards::CardList hand;
        // The user's cards carry their real ids, while the others' carry -1 because their faces
        // are not known yet. With 3 cards each and two opponents, that makes 3 known cards and 6
        // unknown ones.
        if (record->IDDB() == myId()) {
            for (int8_t id : myCards)
                hand.push_back(tableCard(id, myId(), isBaiCao));
        } else if (record->IDDB() != -1) {
            for (size_t i = 0; i < othersCards; ++i)
                hand.push_back(tableCard(-1, record->IDDB(), isBaiCao));
        }
        // An empty chair gets an empty hand, which the deal then passes over without waiting.
        record->setCards(std::move(hand));
    }
    // Hands and seats must be ready before startDeal: it lays the first card at once, reading the
    // hand from the seat's record and the card's size from its player's seat.
    seatPlayersAtStart();
    startDeal();
    showOKImageWithMode(1);
    startClock(interval);
    animationBoard();
    setHiddenButtonSeat(true);
    showTopUpAndLottery(false);
    // A line still shown moves to where the table wants it during a game.
    placeShownBubbles();
}

void BetTableView::startDeal()
{
    // Without this, a step still pending from the old deal would run beside the new one and both
    // would move the same cursor, skipping cards.
    cancelDeal();
    chiaBaiWithCards();
}

void BetTableView::cancelDeal()
{
    // Both parts are needed: the request is dropped so that no step runs, and the cursor goes back
    // so that the next deal does not begin midway.
    cancelPreviousPerformRequests("chiabai");
    m_deal.restart();
}

int32_t BetTableView::tableHeight()
{
    // The hands take the window's height less one strip for the user's seat
    // and buttons, on the tablet as on the phone.
    return UIController::screenHeight() - (Util::isPad() ? kSeatStripTablet : kSeatStripPhone);
}

platform::Point BetTableView::dealOrigin() const
{
    const int32_t w = UIController::screenWidth();
    // Both halves are integer divisions. A phone window of 480 by 320 leaves a table height of
    // 288, so cards start at (240, 129).
    return { static_cast<double>(w / 2), static_cast<double>(tableHeight() / 2 - 15) };
}

double BetTableView::cardScaleAtSeat(int32_t seat)
{
    return seat == 2 && !Util::isPad() ? kTopSeatCardScalePhone : 1.0;
}

std::shared_ptr<BCCardView> BetTableView::tableCard(int8_t cardId, int32_t playerId, bool isBaiCao)
{
    auto card = std::make_shared<BCCardView>(cardId, true, playerId, isBaiCao);
    card->setTable(this);
    return card;
}

void BetTableView::placeAtDealOrigin(const std::shared_ptr<BCCardView>& card)
{
    const double scale = cardScaleAtSeat(getSeatFromID(card->playerID()));
    if (scale != 1.0)
        card->setTransform(platform::AffineTransform::scale(scale, scale));
    card->setCenter(dealOrigin());
    // Going below the bubble works only if it lies in this same view; otherwise the card goes on
    // top of everything.
    if (auto system = chatBubble(4); system && system->superview() == &view())
        view().insertSubviewBelow(card, *system);
    else
        view().addSubview(card);
}

void BetTableView::chiaBaiWithCards()
{
    // Each turn of the loop looks at one seat and pass. A position without a card moves on at once
    // within the same call; one with a card ends the call and leaves the rest to a timer. Two
    // players with three cards each therefore take six timed steps, the sixth card starting 0.75
    // seconds after the first.
    for (;;) {
        const int32_t seat = m_deal.seat();
        const int32_t pass = m_deal.pass();
        std::shared_ptr<BCCardView> card;
        if (auto player = recordAtSeat(seat); player && player->IDDB() != -1) {
            const auto& hand = player->cards();
            if (pass >= 0 && static_cast<size_t>(pass) < hand.size())
                card = std::dynamic_pointer_cast<BCCardView>(hand[static_cast<size_t>(pass)]);
        }
        if (card) {
            PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
            // The starting place and scale are set outside the animation block, so only the move
            // to the seat is animated. It lasts 0.1 seconds, less than the 0.15 between steps, so
            // a card has landed before the next one starts.
            placeAtDealOrigin(card);
            platform::View::beginAnimations("chiabai");
            platform::View::setAnimationDuration(kDealMoveSeconds);
            card->setCenter(dealPlace(seat, pass));
            platform::View::commitAnimations();
            bringBubblesOverDealtCard(seat);
        }
        // The cursor moves on before the next step is scheduled, so that step finds the next
        // position. At the end nothing is scheduled, and isDealing turns false.
        if (!m_deal.advance())
            return;
        if (card) {
            performAfterDelay("chiabai", kDealStepSeconds, [this] { chiaBaiWithCards(); });
            return;
        }
    }
}

void BetTableView::removeCardViews()
{
    // Works on a copy of the list, so taking views off does not disturb the loop.
    for (const auto& card : cardsOnTable())
        card->removeFromSuperview();
    // A line placed clear of the cards goes back where it stands without them.
    placeShownBubbles();
}

void BetTableView::placeShownBubbles()
{
    for (int32_t bubble = 0; bubble < kBubbles; ++bubble)
        placeShownBubble(bubble);
}

// --- the clock, the buttons, the end ---

void BetTableView::startClock(int32_t seconds)
{
    setInterval(seconds);
    startTimerWithoutSeat();
}

void BetTableView::setSecondButton(bool shown, std::optional<SecondButton> kind)
{
    auto button = btnAutoSelected();
    if (!button)
        return;
    if (kind)
        titleSecondButton(*button, *kind);
    button->setHidden(!shown);
}

void BetTableView::titleSecondButton(platform::Button& button, SecondButton kind)
{
    const char* key = kind == SecondButton::TurnSecond ? turnSecondKey()
        : kind == SecondButton::Stake                  ? "VURO_dat_cuoc"
                                                       : "VURO_option";
    button.setTitle(tableText(key));
    // Title and action change together, so the button does what it says when
    // clickAutomaticSelectedCards reads this field.
    m_secondButton = kind;
}

void BetTableView::showTopUpAndLottery(bool shown)
{
    for (const char* name : { "btnNapZel", "btnLotto" }) {
        if (auto button = outletNamed(name))
            button->setHidden(!shown);
    }
}

void BetTableView::finishGame()
{
    GameCardView::stopGame();
    if (progressTimer())
        progressTimer()->setHidden(true);
    // Only the title and the action change here; whether the button is visible was settled by the
    // bottom menu set before.
    if (auto button = btnAutoSelected())
        titleSecondButton(*button, SecondButton::Settings);
    animationBoard();
    setHiddenButtonSeat(false);
    showTopUpAndLottery(true);
    placeShownBubbles();
}

// --- reading the table ---

std::shared_ptr<platform::Label> BetTableView::lblCuoc(int32_t seat) const
{
    return seat >= 0 && seat < 4 ? m_lblCuoc[seat] : nullptr;
}

std::shared_ptr<platform::Button> BetTableView::btnAutoSelected() const
{
    return std::dynamic_pointer_cast<platform::Button>(outletNamed("btnAutoSelected"));
}

std::shared_ptr<BaiCaoPlayer> BetTableView::recordAtSeat(int32_t seat) const
{
    return std::dynamic_pointer_cast<BaiCaoPlayer>(playerAtSeat(seat));
}

std::shared_ptr<BaiCaoPlayer> BetTableView::recordWithId(int32_t userId) const
{
    // Empty chairs carry the id -1, so a search for it could return one of them as if it were a
    // player.
    return userId == -1 ? nullptr : std::dynamic_pointer_cast<BaiCaoPlayer>(playerWithId(userId));
}

BetTableView::CardViews BetTableView::cardsAtSeat(int32_t seat) const
{
    CardViews cards;
    if (auto player = recordAtSeat(seat)) {
        for (const auto& card : player->cards()) {
            if (auto view = std::dynamic_pointer_cast<BCCardView>(card))
                cards.push_back(std::move(view));
        }
    }
    return cards;
}

BetTableView::CardViews BetTableView::cardsOnTable()
{
    CardViews cards;
    // Finds every card lying directly on the view, including those no longer in a hand, in subview
    // order and not by seat.
    for (const auto& subview : view().subviews()) {
        if (auto card = std::dynamic_pointer_cast<BCCardView>(subview))
            cards.push_back(std::move(card));
    }
    return cards;
}
