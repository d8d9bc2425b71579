#include "PhomTableTest.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/CustomUIActionSheetViewController2.h"
#include "games/common/ui/GameController.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/media/RecordingSoundBackend.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDung = 11;
constexpr int32_t kWatcher = 77;

class PhomTableButtonsTest : public PhomTableTest {
protected:
    PhomTableButtonsTest()
    {
        // A new backend forgets the sounds loaded so far: the resources load them again.
        platform::SystemSound::shared().setBackend(sound);
        Resources::resetForTesting();
        Resources::getInstance();
    }
    ~PhomTableButtonsTest() override { platform::SystemSound::shared().setBackend(nullptr); }

    // The usual table, with the user as its owner.
    void joinAsOwner()
    {
        server.send(ReplyBytes(LobbyCommand::SC_SET_GAME_TYPE).byte(kPhom).received());
        ASSERT_TRUE(waitUntil([] { return UIController::gameType() == kPhom; }));
        ReplyBytes join(LobbyCommand::SC_JOINBOARD_SUCCESS);
        join.byte(kRoom).byte(kBoard).int32(kMe).int32(100);
        join.int32(kAn).utf("an").int64(9000).int16(1).int32(10).boolean(true);
        join.int32(kMe).utf("binh").int64(5000).int16(2).int32(20).boolean(false);
        join.int32(-1);
        join.int32(kCuong).utf("cuong").int64(7000).int16(3).int32(30).boolean(true);
        server.send(join.received());
        ASSERT_TRUE(waitUntil([this] { return dynamic_cast<PhomNewView*>(driver.topScreen()) != nullptr; }));
        table = dynamic_cast<PhomNewView*>(driver.topScreen());
        driver.advance(1.0);
    }

    size_t timesPlayed(uint32_t soundId)
    {
        const auto events = sound->events();
        sound->clear();
        return static_cast<size_t>(std::count(events.begin(), events.end(), "play " + std::to_string(soundId)));
    }

    std::shared_ptr<platform::Button> button(const char* name) const
    {
        return std::dynamic_pointer_cast<platform::Button>(table->outletNamed(name));
    }

    bool isOpen(const std::shared_ptr<platform::ViewController>& popup) const
    {
        return popup && popup->view().superview() == &table->view();
    }

    std::shared_ptr<platform::RecordingSoundBackend> sound = std::make_shared<platform::RecordingSoundBackend>();
};

// A stake set by the owner is heard at the table, and clears the last game's
// finishing places.
TEST_F(PhomTableButtonsTest, AStakeSetAtTheTablePlaysTheStakeSoundAndClearsTheFinishingPlaces)
{
    const uint32_t stakeSound = Resources::getInstance().com_dat_tien;
    ASSERT_NE(stakeSound, 0u);
    joinTable();
    for (int32_t place = 1; place <= 4; ++place) {
        ASSERT_TRUE(table->imgPosition(place)) << place;
        table->imgPosition(place)->setImage(platform::Image::namedOrStandIn("p_phomtext_01.png"));
    }
    timesPlayed(stakeSound);
    deliver(tableReply(LobbyCommand::SC_SET_MONEY).int32(20000), [&] { return table->money() == 20000; });
    EXPECT_GE(timesPlayed(stakeSound), 1u);
    for (int32_t place = 1; place <= 4; ++place)
        EXPECT_EQ(table->imgPosition(place)->image(), nullptr) << "place " << place;
}

// A newly entered board shows no line left up from the last one.
TEST_F(PhomTableButtonsTest, ANewlyEnteredBoardHidesEveryBubble)
{
    joinTable();
    for (int32_t bubble = 0; bubble < PhomNewView::kBubbles; ++bubble)
        table->showChatWithSeat(bubble, "Chào");
    driver.advance(0.1);
    ASSERT_FALSE(table->chatBubble(2)->isHidden());
    table->resetView();
    for (int32_t bubble = 0; bubble < PhomNewView::kBubbles; ++bubble)
        EXPECT_TRUE(table->chatBubble(bubble)->isHidden()) << "bubble " << bubble;
}

TEST_F(PhomTableButtonsTest, TheLotteryButtonOpensTheLotteryBetweenGames)
{
    joinTable();
    auto lotto = button("btnLotto");
    ASSERT_TRUE(lotto);
    EXPECT_FALSE(lotto->isHidden());
    EXPECT_EQ(lotto->titleForState(platform::ControlStates::Normal), text("VURO_Lotto"));
    ASSERT_TRUE(driver.tap(*lotto));
    driver.advance(1.0);
    auto panel = table->lottoSubView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rootView()->superview(), &table->view());
    EXPECT_TRUE(requestArrives(LobbyCommand::CS_GET_TIME_NEXT_ROUND, 10));
    panel->rootView()->removeFromSuperview();

    startGame(kLooseHand);
    EXPECT_TRUE(lotto->isHidden());
    deliver(tableReply(PhomNewMessageHandler::SC_DEN_BAI).int32(kCuong).int32(500), [&] { return table->isGameEnd(); });
    EXPECT_FALSE(lotto->isHidden());
}

TEST_F(PhomTableButtonsTest, TheStakeButtonAndTheSetUpStakeEntryOpenTheBetPopupForTheOwner)
{
    joinAsOwner();
    const auto stakeButton = [&] {
        // The stake box takes no tap while it moves to its layout's place.
        driver.advance(0.7);
        EXPECT_TRUE(driver.tap(*table->btnCuoc()));
        driver.advance(1.0);
    };
    const auto setUpStakeEntry = [&] {
        EXPECT_TRUE(driver.tap(*table->btnConfigButton()));
        driver.advance(1.0);
        ASSERT_TRUE(isOpen(table->mnuSetup()));
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table->mnuSetup(), "btnCuoc")));
        driver.advance(1.0);
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string typed;
        Ids sent;
    };
    const Case cases[] = {
        { "the stake button", stakeButton, "300", { 2, 5, 0, 0, 1, 44 } },
        { "the set-up popup's stake entry", setUpStakeEntry, "1200", { 2, 5, 0, 0, 4, 176 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(isOpen(table->mnuCuoc()));
        driver.type(c.typed);
        driver.pressReturn();
        driver.advance(1.0);
        EXPECT_FALSE(isOpen(table->mnuCuoc()));
        EXPECT_EQ(requestPayload(LobbyCommand::CS_SET_MONEY), c.sent);
    }

    // Not while a game runs, and not for a player who does not own the table.
    deliver(startReply(kLooseHand, kMe, kMe), [&] { return !table->isGameEnd(); });
    stakeButton();
    EXPECT_FALSE(isOpen(table->mnuCuoc()));
    joinTable();
    stakeButton();
    EXPECT_FALSE(isOpen(table->mnuCuoc()));
}

TEST_F(PhomTableButtonsTest, MoneyChangesPlayTheMoneySoundAtMostOnceInOneAndAHalfSeconds)
{
    joinTable();
    const uint32_t money = Resources::getInstance().com_trung_tien;
    ASSERT_NE(money, 0u);
    const auto bonus = [&](int32_t userId, int32_t amount) {
        deliverAndSettle(tableReply(LobbyCommand::SC_BONUS_MONEY).int32(userId).int32(amount).utf("thưởng"));
    };
    timesPlayed(money);
    bonus(kAn, 500);
    bonus(kCuong, -300);
    bonus(kMe, -200);
    EXPECT_EQ(timesPlayed(money), 1u);
    EXPECT_EQ(table->players()[0]->money(), 9500);
    EXPECT_EQ(table->players()[3]->money(), 6700);

    driver.advance(1.4);
    bonus(kAn, 100);
    EXPECT_EQ(timesPlayed(money), 0u);
    driver.advance(0.2);
    bonus(kAn, 100);
    EXPECT_EQ(timesPlayed(money), 1u);
    EXPECT_EQ(table->players()[0]->money(), 9700);
}

TEST_F(PhomTableButtonsTest, JoiningPlaysTheJoinSoundOnce)
{
    const uint32_t join = Resources::getInstance().com_player_join_board;
    ASSERT_NE(join, 0u);
    timesPlayed(join);
    joinTable();
    EXPECT_EQ(timesPlayed(join), 1u);
}

TEST_F(PhomTableButtonsTest, ATapOnTheUsersOwnSeatAsksForHisOwnPlayerCard)
{
    joinTable();
    ASSERT_TRUE(driver.tap(*table->btnSeat(0)));
    driver.runUntilIdle();
    auto request = server.expectRequest(LobbyCommand::CS_PLAYER_INFO);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readInt(), kMe);
    EXPECT_FALSE(isOpen(table->optionView()));

    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_PLAYER_INFO)
                                .int32(kMe).utf("binh").int64(5000).int16(2).int32(250)
                                .int32(10).int32(4).int32(2).int32(1).received()));
    ASSERT_TRUE(waitUntil([&] { return isOpen(table->playerDetail()); }));

    // Another player's seat still opens the player menu.
    table->playerDetail()->view().removeFromSuperview();
    ASSERT_TRUE(driver.tap(*table->btnSeat(2)));
    driver.advance(1.0);
    EXPECT_TRUE(isOpen(table->optionView()));
}

// On the tablet the player menu rests in the middle of the screen, (768 - its
// height) / 2, for the players on the left and on top alike.
TEST_F(PhomTableButtonsTest, OnTheTabletThePlayerMenuRestsCentred)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    joinTable();
    for (const int32_t player : { kAn, kCuong }) {
        SCOPED_TRACE(player);
        // The window keeps the phone's size: the seat's action stands for the tap.
        table->showPlayerDetail(*table->btnSeat(table->getSeatFromID(player)));
        driver.advance(1.0);
        auto menu = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(table->optionView());
        ASSERT_TRUE(menu && isOpen(menu));
        const platform::Rect panel = menu->actionSheetView()->frame();
        EXPECT_EQ(panel.minY(), (768 - panel.height()) / 2);
        menu->slideOut();
        driver.advance(1.0);
    }
}

// A chat line goes to the bubble of the seat whose record carries its id, the
// empty chair's for -1, else to the system bubble; only a positive id is kept
// in the history.
TEST_F(PhomTableButtonsTest, AChatLineGoesToTheSeatWithItsIdElseToTheSystemBubble)
{
    joinTable();
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(table->chatDialog());
    ASSERT_TRUE(chat);
    struct Case {
        int32_t from;
        const char* line;
        int32_t bubble;
        std::optional<std::string> nameInHistory;
    };
    const Case cases[] = {
        { kCuong, "Nhanh lên", 2, "cuong" },
        { kWatcher, "Xem thôi", 4, "" },
        // The empty chair is on the right.
        { -1, "Ghế trống", 1, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const size_t kept = chat->historyChat().size();
        deliver(tableReply(LobbyCommand::SC_CHAT_FROM_BOARD).int32(c.from).utf(c.line),
            [&] { return bubbleSays(c.bubble, c.line); });
        if (!c.nameInHistory) {
            EXPECT_EQ(chat->historyChat().size(), kept);
            continue;
        }
        ASSERT_FALSE(chat->historyChat().empty());
        EXPECT_EQ(chat->historyChat().back().content(), c.line);
        EXPECT_EQ(chat->historyChat().back().name(), *c.nameInHistory);
    }
}

// Appearing names the main button's picture "button_chuc_nang.png": the first
// blink step then turns it to "button_chuc_nang2.png".
TEST_F(PhomTableButtonsTest, AfterAppearingTheBlinkTurnsFirstToTheSecondPicture)
{
    joinTable();
    ASSERT_EQ(mainTitle(), text("VURO_ready"));
    table->viewWillAppear(false);
    EXPECT_EQ(table->startImageName(), "button_chuc_nang.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->startImageName(), "button_chuc_nang2.png");
    const auto picture = table->btnStart()->backgroundImageForState(platform::ControlStates::Normal);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "button_chuc_nang2.png");
}

TEST_F(PhomTableButtonsTest, MarksStayHiddenDuringAGameAndZoomingOutShowsThemAgain)
{
    joinTable();
    ASSERT_FALSE(table->okMark(3)->isHidden()) << "the owner's mark before the game";
    startGame(kLooseHand);
    const auto allHidden = [&] {
        for (int32_t seat = 0; seat < 4; ++seat) {
            if (!table->okMark(seat)->isHidden())
                return false;
        }
        return true;
    };
    EXPECT_TRUE(allHidden());

    // Dung takes the empty chair and Cuong leaves: the seats are drawn again,
    // and still no mark shows.
    ReplyBytes join(LobbyCommand::SC_SOMEONE_JOINBOARD);
    join.byte(2).int32(kDung).utf("dung").int64(3000).int16(4).int32(5);
    deliver(join, [&] { return table->getPlayerNameFromID(kDung) == "dung"; });
    EXPECT_TRUE(allHidden());
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return table->getPlayerNameFromID(kCuong).empty(); });
    EXPECT_TRUE(allHidden());

    table->zoomOut();
    driver.advance(1.0);
    for (int32_t seat = 0; seat < 4; ++seat)
        EXPECT_FALSE(table->okMark(seat)->isHidden()) << "seat " << seat;
    // Cuong's seat at the top is empty now: its mark shows no picture.
    EXPECT_EQ(table->okMark(2)->image(), nullptr);
}

TEST_F(PhomTableButtonsTest, TheTurnBarStaysOnTheDrawPileWhoeverIsOnTurn)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    struct Case {
        platform::Device::Idiom idiom;
        platform::Size size;
    };
    const Case cases[] = {
        { platform::Device::Idiom::Phone, { 66, 8 } },
        { platform::Device::Idiom::Pad, { 100, 14 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width);
        platform::Device::setIdiom(c.idiom);
        GameController::resetForTesting();
        PhomNewMessageHandler::registerWithGameController();
        joinTable();
        // The tablet's buttons lie outside the phone-sized window: the server starts the game.
        deliver(startReply(kLooseHand, kAn, kAn), [&] { return !table->isGameEnd(); });
        driver.advance(1.5);
        auto bar = table->progressTimer();
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(bar->frame().size, c.size);
        // An, on turn, has a seat; the bar does not go to it.
        ASSERT_NE(table->getSeatFromID(kAn), -1);
        EXPECT_EQ(bar->center(), table->outletNamed("imgBaiTi")->center());
        // Nor when the seats are laid out again and the table's bar follows them.
        table->centreTurnBarOnCurrentPlayer();
        EXPECT_EQ(bar->center(), table->outletNamed("imgBaiTi")->center());
        EXPECT_EQ(bar->frame().size, c.size);
        // Nor for a turn of someone who sits at no seat.
        ASSERT_EQ(table->getSeatFromID(kWatcher), -1);
        table->startTurnWithPlayer(kWatcher);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(bar->center(), table->outletNamed("imgBaiTi")->center());
        EXPECT_EQ(bar->frame().size, c.size);
        application->navigation()->popViewController(false);
        driver.runUntilIdle();
    }
}

// The unread-mail badge stands under the bar's right end on every screen; on
// the tablet the stake beside the table's top row of buttons keeps clear of it.
TEST_F(PhomTableButtonsTest, OnTheTabletTheTopRowLeavesTheMailBadgeClear)
{
    struct PhoneAgain {
        ~PhoneAgain() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
    } phoneAgain;
    platform::Device::setIdiom(platform::Device::Idiom::Pad);
    GameController::resetForTesting();
    PhomNewMessageHandler::registerWithGameController();
    joinTable();
    EXPECT_EQ(buttonsUnderTheMailBadge(*table), std::vector<std::string> {});
}

} // namespace
