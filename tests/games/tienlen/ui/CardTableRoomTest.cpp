// Every card on the four card tables built on the shared table layout stays
// inside the window and off the seats' avatars, names and money, the top row's
// buttons and the action buttons, in each state a player meets, at both sizes;
// the turn bar keeps off the seats as well, and the chat and result bubbles
// keep off the cards, the seats with their marks and bets, and each other, their
// tails pointing at the seat that speaks.

#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"
#include "support/UiDriver.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/baicao/ui/BaiCaoView.h"
#include "games/common/ui/BCCardView.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/BetTableView.h"
#include "games/common/ui/CardBubbleLayout.h"
#include "games/common/ui/CardView.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlen/ui/TienLenView.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "games/xizach/ui/XiZachView.h"
#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "shell/Application.h"
#include "transport/MobileClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;
using testing_support::UiDriver;

constexpr int32_t kMe = 42;
constexpr int32_t kAn = 7;
constexpr int32_t kDung = 11;
constexpr int32_t kCuong = 9;

template <class Record>
std::shared_ptr<Player> seat(int32_t id, const std::string& name)
{
    auto player = std::make_shared<Record>();
    player->setIDDB(id);
    player->setName(name);
    player->setMoney(40000 + id);
    player->setIsReady(true);
    return player;
}

// Seats the user with An (the owner), Dung and Cuong at a full table of `game`.
template <class Table, class Record>
std::shared_ptr<Table> sitDown(UiDriver& driver, int32_t game)
{
    auto me = std::make_shared<Player>();
    me->setIDDB(kMe);
    me->setName("binh");
    me->setMoney(152000);
    UIController::setMyInfo(me);
    UIController::setGameType(game);
    GameController::showScreen(game, 2, 5, kAn, 1000,
        { seat<Record>(kAn, "an"), seat<Record>(kMe, "binh"), seat<Record>(kDung, "dung"),
            seat<Record>(kCuong, "cuong") });
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(game))
        seated->resetSeat();
    driver.advance(1.0);
    return std::dynamic_pointer_cast<Table>(GameController::screenOfGameId(game));
}

const std::vector<uint8_t> kThirteen { 1, 6, 9, 14, 18, 22, 23, 27, 31, 36, 40, 47, 51 };

std::shared_ptr<TienLenView> tienLenDealt(UiDriver& driver, int32_t game, double dealSeconds)
{
    auto table = sitDown<TienLenView, TienLenPlayer>(driver, game);
    table->setIsFirstMatch(false);
    table->startWithWhoMoveFirst(kDung, 30, kThirteen);
    driver.advance(dealSeconds);
    return table;
}

// A full hand with two cards raised, a four-card run in the middle.
std::shared_ptr<TienLenView> tienLenMidGame(UiDriver& driver, int32_t game)
{
    auto table = tienLenDealt(driver, game, 2.0);
    table->moveWithPlayerId(kDung, std::vector<uint8_t> { 16, 20, 25, 30 }, kCuong);
    table->skipWithWho(kCuong, kMe, false);
    table->onChatFromWithId(kAn, {}, "Đánh nhanh lên nào!");
    table->onChatFromWithId(kMe, {}, "Chờ chút");
    auto hand = table->myHand();
    hand[7]->setSelected();
    hand[12]->setSelected();
    driver.advance(1.0);
    return table;
}

// The end: places, money in bubbles and flying, and two hands of many cards shown.
void tienLenResults(UiDriver& driver)
{
    auto table = tienLenMidGame(driver, TienLenMessageHandler::kGameId);
    table->skipWithWho(kMe, kAn, false);
    table->skipWithWho(kAn, kDung, true);
    table->finishWithWho(kDung, 0, 0, 10);
    table->onChatFromWithId(kDung, {}, "Nhất +3000");
    table->finishWithWho(kCuong, 1, 0, 2);
    table->onChatFromWithId(kCuong, {}, "Nhì +1000");
    table->finishWithWho(kAn, 2, 0, 0);
    table->onChatFromWithId(kAn, {}, "Về thứ 3, Ba -1000");
    table->finishWithWho(kMe, 3, 0, 0);
    table->onChatFromWithId(kMe, {}, "Về bét -3000");
    table->stopGame();
    table->showCardsWithWho(kMe, kThirteen);
    table->showCardsWithWho(kCuong, std::vector<uint8_t> { 0, 2, 4, 8, 12, 17, 21, 26, 29, 33, 38 });
    table->showFlyTextWirhFromId(kMe, -3000);
    driver.advance(0.5);
}

// The user's first play comes back while the deal still runs: the rest of the
// hand is laid out at once, every card of it shown.
void tienLenPlayBeforeTheDealEnds(UiDriver& driver)
{
    auto table = tienLenDealt(driver, TienLenMBMessageHandler::kGameId, 1.15);
    table->moveWithPlayerId(kMe, std::vector<uint8_t> { kThirteen.front() }, kDung);
    driver.advance(2.0);

}

// Every player but the owner has bet.
void placeBets(BetTableView& table)
{
    table.setMoneyOnBoard(5000, kMe);
    table.setMoneyOnBoard(2000, kDung);
    table.setMoneyOnBoard(10000, kCuong);
}

std::shared_ptr<BaiCaoView> baiCaoDealt(UiDriver& driver)
{
    auto table = sitDown<BaiCaoView, BaiCaoPlayer>(driver, BaiCaoMessageHandler::kGameId);
    placeBets(*table);
    table->startWithInterval(30, { 17, 4, 30 });
    driver.advance(2.5);
    return table;
}

// The user and the dealer talk while the clock's bar runs at the table's
// centre, in the band of their bubbles. The dealer's bubble clears the bar up
// to 141 points wide.
void baiCaoChatWhileTheClockRuns(UiDriver& driver)
{
    auto table = baiCaoDealt(driver);
    table->onChatFromWithId(kMe, {}, "Chờ chút");
    table->onChatFromWithId(kAn, {}, "Nhanh lên!");
    driver.advance(0.5);
}

void baiCaoResults(UiDriver& driver)
{
    auto table = baiCaoDealt(driver);
    table->stopGame();
    table->showCardsWithPlayers(4, { { kMe, { 17, 4, 30 } }, { kAn, { 8, 21, 33 } }, { kDung, { 44, 45, 2 } },
                                       { kCuong, { 12, 26, 51 } } });
    for (const auto& [who, said] : { std::pair { kMe, "Thắng +5,000" }, { kAn, "Thắng +7,000" }, { kDung, "Thắng +2,000" },
             { kCuong, "Thua -10,000" } })
        table->onChatFromWithId(who, {}, said);
    driver.advance(1.0);
}

// Five cards in the user's hand and in Dung's, as many as a hand holds.
std::shared_ptr<XiZachView> xiZachFullHands(UiDriver& driver)
{
    auto table = sitDown<XiZachView, BaiCaoPlayer>(driver, XiZachMessageHandler::kGameId);
    placeBets(*table);
    table->startWithInterval(20, kMe, { 5, 40 });
    driver.advance(2.0);
    for (int8_t id : { 12, 13, 14 }) {
        table->getCardWithPlayerId(kMe, id);
        table->getCardWithPlayerId(kDung, -1);
        table->getCardWithPlayerId(kCuong, -1);
        table->getCardWithPlayerId(kAn, -1);
        driver.advance(0.5);
    }
    return table;
}

// The dealer, An, calls Cuong's turn in his own bubble.
void xiZachDealerCallsATurn(UiDriver& driver)
{
    auto table = sitDown<XiZachView, BaiCaoPlayer>(driver, XiZachMessageHandler::kGameId);
    placeBets(*table);
    table->startWithInterval(20, kMe, { 5, 40 });
    driver.advance(1.6);
    table->getCardWithPlayerId(kMe, 12);
    table->getCardWithPlayerId(kDung, -1);
    driver.advance(0.5);
    table->getRemainTimeWithPlayerId(kCuong, 15);
    driver.advance(0.7);
}

void xiZachResults(UiDriver& driver)
{
    auto table = xiZachFullHands(driver);
    table->getRemainTimeWithPlayerId(kCuong, 15);
    table->stopGame();
    table->showCardsWithPlayers(4, { ShownHand { kMe, 5, { 5, 40, 12, 13, 14 } }, ShownHand { kAn, 5, { 1, 36, 2, 3, 4 } },
                                       ShownHand { kDung, 5, { 20, 48, 6, 7, 8 } },
                                       ShownHand { kCuong, 5, { 21, 49, 9, 10, 11 } } });
    for (const auto& [who, said] : { std::pair { kMe, "Thắng +2000" }, { kAn, "Thua -4000" }, { kDung, "Thắng +2,000" },
             { kCuong, "Thua -10,000" } })
        table->onChatFromWithId(who, {}, said);
    driver.advance(1.0);
}

struct TableState {
    const char* name;
    std::function<void(UiDriver&)> show;
};

const std::vector<TableState>& tableStates()
{
    static const std::vector<TableState> states {
        { "TienLenDeal", [](UiDriver& d) { tienLenDealt(d, TienLenMessageHandler::kGameId, 0.45); } },
        { "TienLenFullHand", [](UiDriver& d) { tienLenDealt(d, TienLenMessageHandler::kGameId, 2.0); } },
        { "TienLenMidGame", [](UiDriver& d) { tienLenMidGame(d, TienLenMessageHandler::kGameId); } },
        { "TienLenResults", tienLenResults },
        { "TienLenMBMidGame", [](UiDriver& d) { tienLenMidGame(d, TienLenMBMessageHandler::kGameId); } },
        { "TienLenPlayBeforeTheDealEnds", tienLenPlayBeforeTheDealEnds },
        { "BaiCaoDeal", [](UiDriver& d) { baiCaoDealt(d); } },
        { "BaiCaoChatWhileTheClockRuns", baiCaoChatWhileTheClockRuns },
        { "BaiCaoResults", baiCaoResults },
        { "XiZachFullHands", [](UiDriver& d) { xiZachFullHands(d); } },
        { "XiZachResults", xiZachResults },
        { "XiZachDealerCallsATurn", xiZachDealerCallsATurn },
    };
    return states;
}

class CardTableRoomTest : public testing_support::MainLoopTest,
                          public ::testing::WithParamInterface<std::tuple<size_t, Idiom>> {
protected:
    CardTableRoomTest()
    {
        platform::Device::setIdiom(std::get<1>(GetParam()));
        driver = std::make_unique<UiDriver>(platform::Device::screenSize());
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        Resources::resetForTesting();
        UIController::resetForTesting();
        GlobalService::resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        transport::MobileClient::resetForTesting();
        application = std::make_unique<Application>(driver->window());
        driver->advance(1.0);
        GameController::resetForTesting();
        TienLenMessageHandler::registerWithGameController();
        TienLenMBMessageHandler::registerWithGameController();
        BaiCaoMessageHandler::registerWithGameController();
        XiZachMessageHandler::registerWithGameController();
        GameController::setNavigationController(application->navigation());
    }

    ~CardTableRoomTest() override
    {
        transport::MobileClient::resetForTesting();
        runUntilIdle();
        application.reset();
        driver.reset();
        GameController::resetForTesting();
        UIController::resetForTesting();
        GlobalLogicHandler::getInstance().resetForTesting();
        GlobalMessageHandler::getInstance().resetForTesting();
        GlobalService::resetForTesting();
        platform::Device::setIdiom(Idiom::Phone);
    }

    // Shows the table state of the test's parameter.
    const TableState& showState()
    {
        const auto& state = tableStates()[std::get<0>(GetParam())];
        state.show(*driver);
        return state;
    }
    // The bet table on top, if that is what shows.
    BetTableView* shownBetTable() const { return dynamic_cast<BetTableView*>(driver->topScreen()); }

    testing_support::TemporaryDirectory settingsFolder;
    std::unique_ptr<UiDriver> driver;
    std::unique_ptr<Application> application;
};

// The views a card may not cover, by outlet name, when they show something.
const char* const kKeptClear[] = { "ava0", "ava1", "ava2", "ava3", "lblName0", "lblName1", "lblName2", "lblName3",
    "lblMoney0", "lblMoney1", "lblMoney2", "lblMoney3", "btnExit", "btnNapZel", "btnLotto", "btnInvite", "btnChat",
    "btnMail", "btnConfig", "btnCuoc", "btnStart", "btnAutoSelected" };

bool showsOnScreen(const platform::View& view)
{
    for (const platform::View* v = &view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0)
            return false;
    }
    if (auto* label = dynamic_cast<const platform::Label*>(&view))
        return !label->text().empty();
    return true;
}

// A label's text, not the whole width of its frame.
platform::Rect textArea(const platform::Label& label, const platform::Rect& frame)
{
    const double width = std::min(frame.width(), label.font().sizeOf(label.text()).width);
    switch (label.textAlignment()) {
    case platform::TextAlignment::Center: return { frame.midX() - width / 2, frame.minY(), width, frame.height() };
    case platform::TextAlignment::Right: return { frame.maxX() - width, frame.minY(), width, frame.height() };
    default: return { frame.minX(), frame.minY(), width, frame.height() };
    }
}

// What a bubble's picture draws: its box over the top 33 points and, below
// it, a tail about 10 points wide, in from the right end on the right seat's
// picture and from the left end on the others.
std::array<platform::Rect, 2> drawnParts(int32_t bubble, const platform::Rect& frame)
{
    constexpr double kBox = 33;
    const double tailX = bubble == 1 ? frame.maxX() - 16 : frame.minX() + 5;
    return { platform::Rect { frame.minX(), frame.minY(), frame.width(), kBox },
        platform::Rect { tailX, frame.minY() + kBox, 11, frame.height() - kBox } };
}

// The gap between two rectangles, 0 where they touch or overlap.
double apart(const platform::Rect& a, const platform::Rect& b)
{
    const double dx = std::max({ 0.0, b.minX() - a.maxX(), a.minX() - b.maxX() });
    const double dy = std::max({ 0.0, b.minY() - a.maxY(), a.minY() - b.maxY() });
    return std::hypot(dx, dy);
}

platform::Rect textArea(GameCardView& screen, const std::string& name, const platform::Rect& frame)
{
    auto label = std::dynamic_pointer_cast<platform::Label>(screen.outletNamed(name));
    return label ? textArea(*label, frame) : frame;
}

TEST_P(CardTableRoomTest, CardsStayInTheWindowAndOffSeatsAndButtons)
{
    const auto& state = showState();
    auto* screen = dynamic_cast<GameCardView*>(driver->topScreen());
    ASSERT_NE(screen, nullptr);
    platform::View& root = screen->view();
    const platform::Rect window = root.bounds();

    std::vector<std::pair<std::string, platform::Rect>> kept;
    for (const char* name : kKeptClear) {
        auto outlet = screen->outletNamed(name);
        if (outlet && outlet->superview() && showsOnScreen(*outlet))
            kept.emplace_back(name, outlet->superview()->convertRectTo(outlet->frame(), &root));
    }
    int cards = 0;
    for (const auto& subview : root.subviews()) {
        auto card = std::dynamic_pointer_cast<CardView>(subview);
        if (!card || !showsOnScreen(*card))
            continue;
        ++cards;
        const platform::Rect frame = card->frame();
        const std::string what = std::string(state.name) + ": card " + std::to_string(card->cardID()) + " at "
            + std::to_string(frame.minX()) + "," + std::to_string(frame.minY()) + " " + std::to_string(frame.width())
            + "x" + std::to_string(frame.height());
        // The cards a Tiến lên player shows at the end lie 40 points apart around
        // the middle, as a play does: a hand of twelve or thirteen reaches past
        // the phone's sides.
        const auto* tienLenTable = dynamic_cast<TienLenView*>(screen);
        bool shownAtEnd = false;
        if (tienLenTable && tienLenTable->isGameEnd()) {
            const auto hand = tienLenTable->myHand();
            const auto& played = tienLenTable->currentCards();
            shownAtEnd = std::ranges::find(hand, card) == hand.end() && std::ranges::find(played, card) == played.end();
        }
        EXPECT_TRUE((shownAtEnd || (frame.minX() >= window.minX() && frame.maxX() <= window.maxX()))
            && frame.minY() >= window.minY() && frame.maxY() <= window.maxY())
            << what << " leaves the window";
        for (const auto& [name, rect] : kept)
            EXPECT_FALSE(frame.intersects(rect)) << what << " covers " << name << " at " << rect.minX() << "," << rect.minY() << " " << rect.width() << "x" << rect.height();
    }
    EXPECT_GT(cards, 0) << state.name;
    // Once the deal is over (or cut short by a play) the whole hand shows.
    if (auto* tienLen = dynamic_cast<TienLenView*>(screen); tienLen && !std::string(state.name).ends_with("Deal")) {
        for (const auto& card : tienLen->myHand())
            EXPECT_TRUE(showsOnScreen(*card)) << state.name << ": card " << int(card->cardID()) << " of the hand is hidden";
    }

    // Besides the seats, a bubble keeps off the seats' marks and bets.
    auto keptFromBubbles = kept;
    for (int32_t seat = 0; seat < 4; ++seat) {
        if (auto mark = screen->okMark(seat); mark && showsOnScreen(*mark) && mark->image())
            keptFromBubbles.emplace_back("ok" + std::to_string(seat), mark->frame());
        auto* bets = dynamic_cast<BetTableView*>(screen);
        if (auto bet = bets ? bets->lblCuoc(seat) : nullptr; bet && showsOnScreen(*bet))
            keptFromBubbles.emplace_back("bet" + std::to_string(seat), textArea(*bet, bet->frame()));
    }

    // The bubbles shown lie inside the window, over no seat, other bubble or
    // running turn bar, each nearer its own seat's avatar than any other's and
    // within 50 points of that avatar, name or money (tablet 100). At the end of a game they lie off
    // the cards too, but where no place by the seat is clear of them: the
    // right seat's bubble ends 55 points from the window's right edge, on the
    // right seat's hand at the bet tables (from 60 points off it on the phone,
    // 120 on the tablet) and on the phone's Tiến lên row (y 114 to 194, from
    // x 90 with four cards). The phone's other such bubbles follow.
    std::vector<platform::Rect> cardFrames;
    for (const auto& subview : root.subviews()) {
        if (auto card = std::dynamic_pointer_cast<CardView>(subview); card && showsOnScreen(*card))
            cardFrames.push_back(card->frame());
    }
    const bool atTheEnd = std::string(state.name).ends_with("Results");
    const bool phone = std::get<1>(GetParam()) == Idiom::Phone;
    // The widest bubble that keeps off the cards on the phone, by table and
    // seat (0: none does).
    struct Cramped {
        const char* table;
        int32_t bubble;
        double clearsUpTo;
    };
    static constexpr Cramped kCramped[] = {
        // The shown hands lie across the window from y 114, the last play
        // from y 94, the left seat's turn bar at y 97 to 103 and the top
        // seat's bubble above them from x 150: the 40-point bubble finds no
        // place by the left seat's avatar, name and money (y 40 to 97).
        { "TienLen", 3, 0 },
        // Between the left hand (to x 60) and the top seat's bet (from x 195
        // for "10,000 Zel"), under the top hand (to y 60) and over that bet
        // (from y 75), a bubble has 135 by 15 points: the top seat's stays
        // over its own hand.
        { "BaiCao", 2, 0 },
        { "XiZach", 2, 0 },
        // In the band that Ba cây's user's and left seat's bubbles share, the
        // clock's bar runs during a game (x 201 to 281, y 147 to 153), and the
        // user's bubble then starts right of it, 139 points from the right
        // hand. At the end the bar is gone and his bubble stands midway: 180
        // points to the right hand, as many for the left seat's bubble from
        // the left hand's edge.
        { "BaiCao", 0, 180 },
        // The deck stands in the middle of the band that Ba cây's user's and
        // left seat's bubbles share (y 150 to 190, deck x 201 to 281): the
        // user's bubble has 139 points from the deck to the right hand, the
        // left seat's 141 from the left hand to the deck; during a game, when
        // the user's name stands there too (x 185 on), the left seat's stands
        // over the left hand.
        { "XiZach", 0, 139 },
        { "XiZach", 3, 141 },
    };
    auto cramped = [&](int32_t bubble, double width) {
        return phone && std::ranges::any_of(kCramped, [&](const Cramped& cramped) {
            return std::string(state.name).starts_with(cramped.table) && cramped.bubble == bubble
                && width > cramped.clearsUpTo;
        });
    };
    auto keptOffTheCards = [&](int32_t bubble, double width) {
        return atTheEnd && bubble != 1 && bubble < 4 && !cramped(bubble, width);
    };
    // On the tablet a bubble stands at least its own height from another
    // seat's cards, so that it is not read as that seat's.
    constexpr double kFromOthersCards = CardBubbleLayout::kHeight;
    std::vector<std::pair<int32_t, platform::Rect>> bubbles;
    for (int32_t bubble = 0; bubble < GameCardView::kBubbles; ++bubble) {
        if (auto chat = screen->chatBubble(bubble); chat && chat->superview() == &root && showsOnScreen(*chat))
            bubbles.emplace_back(bubble, chat->frame());
    }
    for (const auto& [bubble, frame] : bubbles) {
        const std::string what = std::string(state.name) + ": bubble " + std::to_string(bubble) + " at "
            + std::to_string(frame.minX()) + "," + std::to_string(frame.minY()) + " " + std::to_string(frame.width())
            + "x" + std::to_string(frame.height());
        EXPECT_TRUE(frame.minX() >= window.minX() && frame.maxX() <= window.maxX() && frame.minY() >= window.minY()
            && frame.maxY() <= window.maxY())
            << what << " leaves the window";
        for (const auto& [name, rect] : keptFromBubbles) {
            if (name.starts_with("ava") || name.starts_with("lbl")) {
                EXPECT_FALSE(frame.intersects(textArea(*screen, name, rect))) << what << " covers " << name;
            } else if (name.starts_with("ok")) {
                EXPECT_FALSE(frame.intersects(rect)) << what << " covers " << name;
            } else if (name.starts_with("bet")) {
                for (const auto& part : drawnParts(bubble, frame)) {
                    EXPECT_FALSE(part.intersects(rect)) << what << " covers " << name;
                }
            }
        }
        if (keptOffTheCards(bubble, frame.width())) {
            for (const auto& card : cardFrames) {
                EXPECT_FALSE(frame.intersects(card)) << what << " covers the card at " << card.minX() << "," << card.minY();
            }
        }
        for (const auto& [other, otherFrame] : bubbles) {
            if (other != bubble) {
                EXPECT_FALSE(frame.intersects(otherFrame)) << what << " covers bubble " << other;
            }
        }
        if (const auto& bar = screen->progressTimer(); bar && showsOnScreen(*bar)) {
            EXPECT_FALSE(frame.intersects(bar->frame())) << what << " covers the turn bar";
        }
        if (bubble < 4) {
            const double own = apart(frame, screen->ava(bubble)->frame());
            double byItsSeat = own;
            for (const auto& label : { screen->lblName(bubble), screen->lblMoney(bubble) }) {
                if (label && showsOnScreen(*label))
                    byItsSeat = std::min(byItsSeat, apart(frame, textArea(*label, label->frame())));
            }
            EXPECT_LE(byItsSeat, phone ? 50 : 100) << what << " stands away from its seat";
            for (int32_t seat = 0; seat < 4; ++seat) {
                if (seat != bubble) {
                    EXPECT_LT(own, apart(frame, screen->ava(seat)->frame())) << what << " stands nearer seat " << seat;
                }
            }
            // At the bet tables it reads as its own seat's: of the seats'
            // avatars, names, money and cards, the nearest to it are its own
            // (but where a row of the phone's above puts it on another
            // seat's hand).
            if (auto* bets = dynamic_cast<BetTableView*>(screen); bets && !cramped(bubble, frame.width())) {
                auto gapTo = [&, frame = frame](int32_t seat) {
                    double gap = apart(frame, screen->ava(seat)->frame());
                    for (const auto& label : { screen->lblName(seat), screen->lblMoney(seat) }) {
                        if (label && showsOnScreen(*label))
                            gap = std::min(gap, apart(frame, textArea(*label, label->frame())));
                    }
                    for (const auto& card : bets->cardsAtSeat(seat)) {
                        if (showsOnScreen(*card))
                            gap = std::min(gap, apart(frame, card->frame()));
                    }
                    return gap;
                };
                for (int32_t seat = 0; seat < 4; ++seat) {
                    if (seat != bubble) {
                        EXPECT_LT(gapTo(bubble), gapTo(seat)) << what << " reads as seat " << seat << "'s";
                    }
                    if (seat == bubble || phone)
                        continue;
                    for (const auto& card : bets->cardsAtSeat(seat)) {
                        if (showsOnScreen(*card)) {
                            EXPECT_GE(apart(frame, card->frame()), kFromOthersCards)
                                << what << " stands by seat " << seat << "'s card at " << card->frame().minX() << ","
                                << card->frame().minY();
                        }
                    }
                }
            }
        }
    }

    // The turn bar, where it runs, leaves the seats readable too.
    if (const auto& bar = screen->progressTimer(); bar && showsOnScreen(*bar)) {
        const platform::Rect barFrame = bar->frame();
        for (const auto& [name, rect] : kept) {
            if (name.starts_with("ava") || name.starts_with("lbl")) {
                EXPECT_FALSE(barFrame.intersects(rect))
                    << state.name << ": the turn bar at " << barFrame.minX() << "," << barFrame.minY() << " "
                    << barFrame.width() << "x" << barFrame.height() << " covers " << name << " at " << rect.minX()
                    << "," << rect.minY() << " " << rect.width() << "x" << rect.height();
            }
        }
    }
}

// The top seat's cards at the bet tables, dealt, drawn and shown at the end:
// each apart from the buttons of the top row; on the tablet full size from
// the window's top edge; on the phone half size on a full card's centre line,
// off the window's top edge and above the seat's bet (where its text can run,
// the label's whole width).
class TopSeatCardsTest : public CardTableRoomTest { };

TEST_P(TopSeatCardsTest, StandOffTheWindowsTopAboveTheSeatsBetAndApartFromTheButtons)
{
    constexpr double kBelowTheTop = 4;
    constexpr double kAboveTheBet = 6;
    constexpr double kApartFromButtons = 6;
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    auto bet = table->lblCuoc(2);
    ASSERT_TRUE(bet);
    const platform::Rect betFrame = bet->frame();
    std::vector<std::pair<std::string, platform::Rect>> buttons;
    for (const char* name : { "btnExit", "btnNapZel", "btnLotto", "btnInvite", "btnChat", "btnMail", "btnConfig" }) {
        auto button = table->outletNamed(name);
        if (button && button->superview() && showsOnScreen(*button))
            buttons.emplace_back(name, button->superview()->convertRectTo(button->frame(), &table->view()));
    }
    const auto hand = table->cardsAtSeat(2);
    ASSERT_FALSE(hand.empty()) << state.name;
    for (const auto& card : hand) {
        const platform::Rect frame = card->frame();
        SCOPED_TRACE(testing::Message() << state.name << ": card at " << frame.minX() << "," << frame.minY() << " "
                                        << frame.width() << "x" << frame.height());
        if (std::get<1>(GetParam()) == Idiom::Pad) {
            EXPECT_EQ(frame.minY(), 0);
            EXPECT_EQ(frame.height(), CardView::cardHeight());
        } else {
            EXPECT_EQ(frame.midY(), CardView::cardHeight() / 2);
            EXPECT_GE(frame.minY(), kBelowTheTop);
            EXPECT_LE(frame.maxY() + kAboveTheBet, betFrame.minY());
        }
        const platform::Rect around { frame.minX() - kApartFromButtons, frame.minY() - kApartFromButtons,
            frame.width() + 2 * kApartFromButtons, frame.height() + 2 * kApartFromButtons };
        for (const auto& [name, rect] : buttons)
            EXPECT_FALSE(around.intersects(rect)) << name << " at " << rect.minX() << "," << rect.minY() << " "
                                                  << rect.width() << "x" << rect.height();
    }
}

// At the bet tables the user's seat reads as one, as the others do: his name
// right by his avatar, his money right under his name, his mark on the
// avatar's corner; and his bubble stands nearer his own avatar, name and money
// than any other seat's. On the tablet the left seat stands in one column
// with his, above it, and keeps to its own avatar as well.
class UserSeatTest : public CardTableRoomTest { };

TEST_P(UserSeatTest, TheUsersNameMoneyAndMarkStandByHisAvatar)
{
    // The tablet's top seats' names and marks stand 13 points beside their avatars.
    const bool phone = std::get<1>(GetParam()) == Idiom::Phone;
    const double lineAtMost = phone ? 8 : 16;
    const double markAtMost = phone ? 4 : 14;
    const std::vector<int32_t> seatsChecked = phone ? std::vector<int32_t> { 0 } : std::vector<int32_t> { 0, 3 };
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    // During a Xì dách game the names stand round the deck; the money keeps
    // the name's line free by the avatar.
    const bool namesAtTheSeats = dynamic_cast<XiZachView*>(table) == nullptr || table->isGameEnd();
    std::array<std::vector<platform::Rect>, 4> seatWidgets;
    for (int32_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(testing::Message() << state.name << ": seat " << seat);
        const platform::Rect avatar = table->ava(seat)->frame();
        auto name = table->lblName(seat);
        auto money = table->lblMoney(seat);
        ASSERT_TRUE(name && money && showsOnScreen(*money));
        const platform::Rect nameText = textArea(*name, name->frame());
        const platform::Rect moneyText = textArea(*money, money->frame());
        seatWidgets[seat] = namesAtTheSeats ? std::vector { avatar, nameText, moneyText } : std::vector { avatar, moneyText };
        if (std::ranges::find(seatsChecked, seat) == seatsChecked.end())
            continue;
        if (namesAtTheSeats) {
            EXPECT_LE(apart(nameText, avatar), lineAtMost) << "name";
            EXPECT_LE(apart(moneyText, nameText), lineAtMost) << "money";
        } else {
            EXPECT_LE(apart(moneyText, avatar), lineAtMost + name->frame().height()) << "money";
        }
        auto mark = table->okMark(seat);
        ASSERT_TRUE(mark && showsOnScreen(*mark) && mark->image());
        EXPECT_LE(apart(mark->frame(), avatar), markAtMost) << "mark";
    }
    auto bubble = table->chatBubble(0);
    if (bubble && showsOnScreen(*bubble)) {
        auto nearest = [&](int32_t seat) {
            double gap = HUGE_VAL;
            for (const auto& widget : seatWidgets[seat])
                gap = std::min(gap, apart(bubble->frame(), widget));
            return gap;
        };
        for (int32_t seat = 1; seat < 4; ++seat) {
            EXPECT_LT(nearest(0), nearest(seat)) << state.name << ": the user's bubble stands nearer seat " << seat;
        }
    }
}

// On the tablet the table picture holds the four bets and the table's middle
// (the clock's bar, the Xì dách deck) and lies under no hand; each seat
// (avatar, name, money, mark) stands clear of every hand, bet and other seat,
// and reads as the owner of its bet and, but for the user's face-up hand at the
// foot, of its hand: of the bets and the hands, its own are the nearest to it;
// every avatar, the user's too, stands within a card's width of its own hand.
// The user's bubble stands over his seat, its tail pointing down at his avatar,
// name or money.
class TabletBetTableTest : public CardTableRoomTest { };

TEST_P(TabletBetTableTest, TheFeltHoldsTheBetsAndEachSeatStandsByItsOwnHandAndBet)
{
    constexpr double kTailAbove = 20;
    const double avatarByHand = CardView::cardWidth();
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    SCOPED_TRACE(state.name);
    const auto board = table->imgBoard();
    ASSERT_TRUE(board);
    auto onTheFelt = [&](const platform::Rect& rect) { return board->frame().unionWith(rect) == board->frame(); };

    std::array<platform::Rect, 4> bets;
    std::array<BetTableView::CardViews, 4> hands;
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto bet = table->lblCuoc(seat);
        ASSERT_TRUE(bet);
        bets[seat] = bet->frame();
        if (showsOnScreen(*bet)) {
            const platform::Rect text = textArea(*bet, bet->frame());
            EXPECT_TRUE(onTheFelt(text)) << "bet " << seat << " at " << text.minX() << "," << text.minY();
        }
        for (const auto& card : table->cardsAtSeat(seat)) {
            if (showsOnScreen(*card))
                hands[seat].push_back(card);
        }
    }
    std::vector<std::shared_ptr<platform::View>> middle { table->progressTimer() };
    if (auto* xiZach = dynamic_cast<XiZachView*>(table))
        middle.push_back(xiZach->btnBaiBot());
    for (const auto& view : middle) {
        if (view && showsOnScreen(*view)) {
            EXPECT_TRUE(onTheFelt(view->frame())) << "the table's middle at " << view->frame().minX() << "," << view->frame().minY();
        }
    }
    for (const auto& hand : hands) {
        for (const auto& card : hand)
            EXPECT_FALSE(card->frame().intersects(board->frame())) << "card at " << card->frame().minX() << "," << card->frame().minY();
    }

    const bool namesAtTheSeats = dynamic_cast<XiZachView*>(table) == nullptr || table->isGameEnd();
    std::array<std::vector<platform::Rect>, 4> seats;
    for (int32_t seat = 0; seat < 4; ++seat) {
        seats[seat].push_back(table->ava(seat)->frame());
        for (const auto& label : { namesAtTheSeats ? table->lblName(seat) : nullptr, table->lblMoney(seat) }) {
            if (label && showsOnScreen(*label))
                seats[seat].push_back(textArea(*label, label->frame()));
        }
        if (auto mark = table->okMark(seat); mark && showsOnScreen(*mark) && mark->image())
            seats[seat].push_back(mark->frame());
    }
    auto gap = [](const std::vector<platform::Rect>& widgets, const platform::Rect& rect) {
        double nearest = HUGE_VAL;
        for (const auto& widget : widgets)
            nearest = std::min(nearest, apart(widget, rect));
        return nearest;
    };
    auto gapToHand = [&](const std::vector<platform::Rect>& widgets, int32_t seat) {
        double nearest = HUGE_VAL;
        for (const auto& card : hands[seat])
            nearest = std::min(nearest, gap(widgets, card->frame()));
        return nearest;
    };
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (const auto& widget : seats[seat]) {
            const std::string what = "seat " + std::to_string(seat) + "'s widget at " + std::to_string(widget.minX()) + ","
                + std::to_string(widget.minY());
            for (int32_t other = 0; other < 4; ++other) {
                EXPECT_FALSE(widget.intersects(bets[other])) << what << " covers bet " << other;
                for (const auto& card : hands[other])
                    EXPECT_FALSE(widget.intersects(card->frame())) << what << " covers a card of seat " << other;
                if (other == seat)
                    continue;
                for (const auto& theirs : seats[other])
                    EXPECT_FALSE(widget.intersects(theirs)) << what << " covers seat " << other;
            }
        }
        if (!hands[seat].empty()) {
            EXPECT_LE(gapToHand({ table->ava(seat)->frame() }, seat), avatarByHand)
                << "seat " << seat << "'s avatar stands away from its hand";
        }
        for (int32_t other = 0; other < 4; ++other) {
            if (other == seat)
                continue;
            EXPECT_LT(gap(seats[seat], bets[seat]), gap(seats[seat], bets[other])) << "seat " << seat << " stands nearer bet " << other;
            if (seat != 0 && !hands[seat].empty()) {
                EXPECT_LT(gapToHand(seats[seat], seat), gapToHand(seats[seat], other))
                    << "seat " << seat << " stands nearer the hand of seat " << other;
            }
        }
    }

    auto bubble = table->chatBubble(0);
    if (bubble && showsOnScreen(*bubble)) {
        const platform::Rect tail = drawnParts(0, bubble->frame())[1];
        bool pointsAtTheSeat = false;
        for (const auto& widget : seats[0]) {
            pointsAtTheSeat = pointsAtTheSeat
                || (widget.minX() < tail.maxX() && tail.minX() < widget.maxX() && widget.minY() >= tail.maxY()
                    && widget.minY() - tail.maxY() <= kTailAbove);
        }
        EXPECT_TRUE(pointsAtTheSeat) << "the user's bubble at " << bubble->frame().minX() << "," << bubble->frame().minY();
    }
}

// On the tablet four gifts stand at each seat's gift spots, the k-th (k from 1)
// centred at (30k + 410, 560) for the user, (860, 30k + 285) right,
// (30k + 410, 90) top and (125, 30k + 285) left: none of them lies on a seat's
// frame, avatar, mark, name or money (the whole label, whatever it shows).
// While a Xì dách game runs the names stand round the deck instead, and no
// mark lies on any name's place there either.
TEST_P(TabletBetTableTest, GiftsAndZoomedNamesLeaveEverySeatInSight)
{
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    SCOPED_TRACE(state.name);
    const std::array<int32_t, 4> atSeat { kMe, kDung, kCuong, kAn };
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (int32_t item = 1; item <= 4; ++item)
            table->onShowGift(item, seat == 3 ? kMe : kAn, atSeat[static_cast<size_t>(seat)]);
    }
    driver->advance(1.0);

    const bool namesAtTheSeats = dynamic_cast<XiZachView*>(table) == nullptr || table->isGameEnd();
    std::vector<std::pair<std::string, platform::Rect>> seatWidgets;
    std::vector<std::pair<std::string, platform::Rect>> marks;
    for (int32_t seat = 0; seat < 4; ++seat) {
        const std::string digit = std::to_string(seat);
        if (auto frame = table->outletNamed("btnSeat" + digit); frame && showsOnScreen(*frame))
            seatWidgets.emplace_back("btnSeat" + digit, frame->frame());
        seatWidgets.emplace_back("ava" + digit, table->ava(seat)->frame());
        if (auto mark = table->okMark(seat); mark && showsOnScreen(*mark) && mark->image()) {
            seatWidgets.emplace_back("ok" + digit, mark->frame());
            marks.emplace_back("ok" + digit, mark->frame());
        }
        if (namesAtTheSeats)
            seatWidgets.emplace_back("lblName" + digit, table->lblName(seat)->frame());
        seatWidgets.emplace_back("lblMoney" + digit, table->lblMoney(seat)->frame());
    }

    using SpotOf = platform::Point (*)(double);
    const std::array<SpotOf, 4> spot { [](double k) { return platform::Point { 30 * k + 410, 560 }; },
        [](double k) { return platform::Point { 860, 30 * k + 285 }; },
        [](double k) { return platform::Point { 30 * k + 410, 90 }; },
        [](double k) { return platform::Point { 125, 30 * k + 285 }; } };
    for (int32_t seat = 0; seat < 4; ++seat) {
        const auto gifts = table->giftButtonsOf(atSeat[static_cast<size_t>(seat)]);
        ASSERT_EQ(gifts.size(), 4u) << "seat " << seat;
        for (size_t k = 1; k <= gifts.size(); ++k) {
            const platform::Rect gift = gifts[k - 1]->frame();
            EXPECT_EQ(gifts[k - 1]->center(), spot[static_cast<size_t>(seat)](static_cast<double>(k)))
                << "seat " << seat << ", gift " << k;
            for (const auto& [name, widget] : seatWidgets) {
                EXPECT_FALSE(gift.intersects(widget)) << "seat " << seat << "'s gift " << k << " covers " << name << " at "
                                                      << widget.minX() << "," << widget.minY() << " " << widget.width()
                                                      << "x" << widget.height();
            }
        }
    }
    if (namesAtTheSeats)
        return;
    for (int32_t seat = 0; seat < 4; ++seat) {
        const platform::Rect place = table->lblName(seat)->frame();
        for (const auto& [name, mark] : marks)
            EXPECT_FALSE(mark.intersects(place)) << name << " covers the zoomed name of seat " << seat;
    }
}

// On the phone the three wide buttons (leave, top up, lottery): each title
// keeps clear of its button's rounded ends, and the buttons stand apart from
// each other. They fill the room they stand in, 24 points high with titles of
// 12 points, a finger's target.
class PhoneTopButtonsTest : public CardTableRoomTest { };

TEST_P(PhoneTopButtonsTest, EachTitleKeepsClearOfItsButtonsEnds)
{
    constexpr double kTitleInset = 4;
    constexpr double kHeight = 24;
    constexpr double kTitlePoints = 12;
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    std::vector<platform::Rect> frames;
    for (const char* name : { "btnExit", "btnNapZel", "btnLotto" }) {
        auto button = std::dynamic_pointer_cast<platform::Button>(table->outletNamed(name));
        ASSERT_TRUE(button) << name;
        const std::string title = button->currentTitle().value_or("");
        ASSERT_FALSE(title.empty()) << name;
        const double width = button->titleLabel().font().widthOf(title);
        EXPECT_LE(width + 2 * kTitleInset, button->frame().width()) << name << " \"" << title << "\"";
        EXPECT_GE(button->frame().height(), kHeight) << name;
        EXPECT_GE(button->titleLabel().font().pointSize(), kTitlePoints) << name;
        for (const auto& other : frames)
            EXPECT_FALSE(button->frame().intersects(other)) << name;
        frames.push_back(button->frame());
    }
}

// None of the three (shown or not: top up and lottery come back at a game's
// end, with the hands still on the table) stands over or against a card of
// any hand, nor on a seat.
TEST_P(PhoneTopButtonsTest, TheButtonsStandApartFromEveryHandAndSeat)
{
    constexpr double kApartFromCards = 6;
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    SCOPED_TRACE(state.name);
    for (const char* name : { "btnExit", "btnNapZel", "btnLotto" }) {
        auto button = table->outletNamed(name);
        ASSERT_TRUE(button) << name;
        const platform::Rect frame = button->superview()->convertRectTo(button->frame(), &table->view());
        for (int32_t seat = 0; seat < 4; ++seat) {
            for (const auto& card : table->cardsAtSeat(seat)) {
                if (!showsOnScreen(*card))
                    continue;
                const platform::Rect cardFrame = card->frame();
                EXPECT_GE(apart(frame, cardFrame), kApartFromCards)
                    << name << " by a card of seat " << seat << " at " << cardFrame.minX() << "," << cardFrame.minY();
            }
            std::vector<platform::Rect> widgets { table->ava(seat)->frame() };
            for (const auto& label : { table->lblName(seat), table->lblMoney(seat) }) {
                if (label && showsOnScreen(*label))
                    widgets.push_back(textArea(*label, label->frame()));
            }
            for (const auto& widget : widgets)
                EXPECT_FALSE(frame.intersects(widget)) << name << " on seat " << seat;
        }
    }
}

// On the phone no seat's money lies on the table picture's wooden rail (the
// 8 points inside its frame's edge), whichever frame the picture has; and the
// user's mark stands apart from every card, his own five included.
class PhoneBetSeatsTest : public CardTableRoomTest { };

TEST_P(PhoneBetSeatsTest, NoMoneyLiesOnTheRailAndTheUsersMarkKeepsOffTheCards)
{
    constexpr double kRail = 8;
    constexpr double kMarkApart = 2;
    const auto& state = showState();
    auto* table = shownBetTable();
    ASSERT_NE(table, nullptr) << state.name;
    SCOPED_TRACE(state.name);
    const platform::Rect board = table->imgBoard()->frame();
    const platform::Rect felt { board.minX() + kRail, board.minY() + kRail, board.width() - 2 * kRail,
        board.height() - 2 * kRail };
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto money = table->lblMoney(seat);
        if (!money || !showsOnScreen(*money))
            continue;
        const platform::Rect text = textArea(*money, money->frame());
        EXPECT_TRUE(!text.intersects(board) || felt.unionWith(text) == felt)
            << "seat " << seat << "'s money at " << text.minX() << "," << text.minY() << " " << text.width() << "x"
            << text.height();
    }
    auto mark = table->okMark(0);
    if (!mark || !showsOnScreen(*mark) || !mark->image())
        return;
    for (int32_t seat = 0; seat < 4; ++seat) {
        for (const auto& card : table->cardsAtSeat(seat)) {
            if (showsOnScreen(*card)) {
                EXPECT_GE(apart(mark->frame(), card->frame()), kMarkApart)
                    << "the user's mark by seat " << seat << "'s card at " << card->frame().minX() << ","
                    << card->frame().minY();
            }
        }
    }
}

std::vector<size_t> betTableStates()
{
    std::vector<size_t> indexes;
    for (size_t i = 0; i < tableStates().size(); ++i) {
        const std::string name = tableStates()[i].name;
        if (name.starts_with("BaiCao") || name.starts_with("XiZach"))
            indexes.push_back(i);
    }
    return indexes;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<size_t, Idiom>>& info)
{
    return std::string(tableStates()[std::get<0>(info.param)].name)
        + (std::get<1>(info.param) == Idiom::Pad ? "_tablet" : "_phone");
}

INSTANTIATE_TEST_SUITE_P(Tables, CardTableRoomTest,
    ::testing::Combine(::testing::Range<size_t>(0, tableStates().size()), ::testing::Values(Idiom::Phone, Idiom::Pad)), caseName);

INSTANTIATE_TEST_SUITE_P(BetTables, UserSeatTest,
    ::testing::Combine(::testing::ValuesIn(betTableStates()), ::testing::Values(Idiom::Phone, Idiom::Pad)), caseName);

INSTANTIATE_TEST_SUITE_P(BetTables, TopSeatCardsTest,
    ::testing::Combine(::testing::ValuesIn(betTableStates()), ::testing::Values(Idiom::Phone, Idiom::Pad)), caseName);

INSTANTIATE_TEST_SUITE_P(BetTables, TabletBetTableTest,
    ::testing::Combine(::testing::ValuesIn(betTableStates()), ::testing::Values(Idiom::Pad)), caseName);

INSTANTIATE_TEST_SUITE_P(BetTables, PhoneTopButtonsTest,
    ::testing::Combine(::testing::ValuesIn(betTableStates()), ::testing::Values(Idiom::Phone)), caseName);

INSTANTIATE_TEST_SUITE_P(BetTables, PhoneBetSeatsTest,
    ::testing::Combine(::testing::ValuesIn(betTableStates()), ::testing::Values(Idiom::Phone)), caseName);

} // namespace
