#include "TienLenTableTest.h"

#include "app/model/Player.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "games/common/ui/CardView.h"
#include "games/common/popups/PlayerInfo.h"
#include "lobby/LobbyCommand.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Rect.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Both Tiến lên tables, on both sizes: the marks, avatars and place pictures
// of the seats, and who is ready after a reset.
namespace {

using Idiom = platform::Device::Idiom;
constexpr int8_t kSouthernGame = 3;
constexpr int8_t kNorthernGame = 12;
using MarksParam = ::testing::WithParamInterface<std::tuple<int8_t, Idiom>>;

// The size is set before the table's window is made.
struct MarksSizeFirst {
    MarksSizeFirst() { platform::Device::setIdiom(std::get<1>(MarksParam::GetParam())); }
};

class TienLenSeatMarksTest : private MarksSizeFirst, public TienLenTableTest, public MarksParam {
protected:
    ~TienLenSeatMarksTest() override { platform::Device::setIdiom(Idiom::Phone); }

    int8_t game() const { return std::get<0>(GetParam()); }

    static std::string pictureOf(const std::shared_ptr<platform::ImageView>& view)
    {
        const auto image = view ? view->image() : nullptr;
        return image ? image->name() : std::string {};
    }
};

// A seated player who is neither the owner nor ready has a hidden mark with no
// picture; the owner's is "boss.png", a ready player's "ready.png".
TEST_P(TienLenSeatMarksTest, AMarkHasAPictureOnlyForTheOwnerOrAReadyPlayer)
{
    joinTable(game(), kMe);
    const int32_t an = table->getSeatFromID(kAn);
    EXPECT_EQ(pictureOf(table->okMark(an)), "");
    EXPECT_TRUE(table->okMark(an)->isHidden());
    EXPECT_EQ(pictureOf(table->okMark(0)), "boss.png");
    EXPECT_EQ(pictureOf(table->okMark(table->getSeatFromID(kCuong))), "ready.png");
    deliver(readyReply(kAn, true), [&] { return !table->okMark(an)->isHidden(); });
    EXPECT_EQ(pictureOf(table->okMark(an)), "ready.png");
}

// Clearing a seat takes its mark's picture and hides it; the top seat (2) also
// loses its avatar's picture, the others keep theirs hidden.
TEST_P(TienLenSeatMarksTest, ClearingASeatDropsItsMarkPictureAndTheTopSeatsAvatar)
{
    joinTable(game());
    ASSERT_EQ(pictureOf(table->okMark(table->getSeatFromID(kCuong))), "ready.png");
    for (const int32_t seat : { 0, 2, 3 }) {
        SCOPED_TRACE(seat);
        ASSERT_TRUE(table->ava(seat)->image());
        table->unsetSeatInfoWithSeat(seat);
        EXPECT_EQ(pictureOf(table->okMark(seat)), "");
        EXPECT_TRUE(table->okMark(seat)->isHidden());
        EXPECT_TRUE(table->ava(seat)->isHidden());
        EXPECT_EQ(table->ava(seat)->image() == nullptr, seat == 2);
    }
}

// A player who leaves leaves an empty chair: no id, no name, no experience,
// not ready.
TEST_P(TienLenSeatMarksTest, ALeaverLeavesAChairWithNoNameAndNoExperience)
{
    joinTable(game());
    const auto cuong = table->players()[3];
    ASSERT_EQ(cuong->name(), "cuong");
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn), [&] { return cuong->IDDB() == -1; });
    EXPECT_EQ(cuong->name(), "");
    EXPECT_EQ(cuong->exp(), 0);
    EXPECT_FALSE(cuong->isReady());
}

// Between games every record becomes unready, the owner's too, and after 0.1 s
// the main button offers "VURO_ready" and shows, the marks left as they are.
TEST_P(TienLenSeatMarksTest, AResetBetweenGamesLeavesEveryoneUnreadyAndOffersReadyAfterATenthOfASecond)
{
    joinTable(game(), kMe);
    ASSERT_FALSE(table->okMark(table->getSeatFromID(kCuong))->isHidden());
    ASSERT_EQ(mainTitle(), text("VURO_start"));
    table->btnStart()->setHidden(true);
    const double before = platform::RunLoop::main().clock().now();
    table->resetReady();
    EXPECT_NEAR(platform::RunLoop::main().clock().now() - before, 0.1, 1e-9);
    for (const auto& record : table->players())
        EXPECT_FALSE(record->isReady()) << record->IDDB();
    EXPECT_EQ(mainTitle(), text("VURO_ready"));
    EXPECT_TRUE(mainButtonShown());
    EXPECT_FALSE(table->okMark(table->getSeatFromID(kCuong))->isHidden());
}

// During a game a reset only makes the records unready: the main button keeps
// its title and stays hidden outside the user's turn.
TEST_P(TienLenSeatMarksTest, AResetDuringAGameLeavesTheMainButtonAlone)
{
    joinTable(game(), kMe);
    deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(moveReply(kCuong, { 4 }, kAn), [&] { return !mainButtonShown(); });
    const std::string title = mainTitle();
    table->resetReady();
    EXPECT_EQ(mainTitle(), title);
    EXPECT_FALSE(mainButtonShown());
    for (const auto& record : table->players())
        EXPECT_FALSE(record->isReady()) << record->IDDB();
}

// The layout carries the four place pictures, and clearing a finished game
// takes their pictures.
TEST_P(TienLenSeatMarksTest, ClearingAFinishedGameTakesThePlacePictures)
{
    joinTable(game());
    for (int32_t place = 1; place <= 4; ++place) {
        ASSERT_TRUE(table->imgPosition(place)) << "imgPosition" << place;
        table->imgPosition(place)->setImage(platform::Image::namedOrStandIn("p0.png"));
    }
    deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kCuong), [&] { return table->isStartGame(); });
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    ASSERT_EQ(mainTitle(), text("VURO_continuee"));
    tapMainButton();
    for (int32_t place = 1; place <= 4; ++place)
        EXPECT_FALSE(table->imgPosition(place)->image()) << "imgPosition" << place;
}

// The side seats' names and money lie beside their seat frames, not under them.
TEST_P(TienLenSeatMarksTest, TheSideSeatsNamesAndMoneyLieClearOfTheirSeatFrames)
{
    joinTable(game());
    for (int32_t seat : { 1, 3 }) {
        const platform::Rect frame = table->btnSeat(seat)->frame();
        EXPECT_FALSE(frame.intersects(table->lblName(seat)->frame())) << "name " << seat;
        EXPECT_FALSE(frame.intersects(table->lblMoney(seat)->frame())) << "money " << seat;
    }
}

// The pictured part of an open popup's panel, in the table's coordinates.
std::optional<platform::Rect> panelPicture(const platform::View& view, const platform::View& root)
{
    std::optional<platform::Rect> pictured;
    if (auto* picture = dynamic_cast<const platform::ImageView*>(&view); picture && picture->image())
        pictured = view.superview()->convertRectTo(view.frame(), &root);
    for (const auto& subview : view.subviews()) {
        if (auto inner = panelPicture(*subview, root))
            pictured = pictured ? pictured->unionWith(*inner) : *inner;
    }
    return pictured;
}

// On the phone the stake, password and player popups open over the top of the
// table; the side seats' money stays outside their panels.
TEST_P(TienLenSeatMarksTest, TheSideSeatsMoneyLiesOutsideThePopupsPanels)
{
    if (std::get<1>(GetParam()) != Idiom::Phone)
        GTEST_SKIP() << "the tablet's popups open below the seats";
    joinTable(game(), kMe);
    ASSERT_TRUE(table->btnCuoc());
    auto playerInfo = std::make_shared<PlayerInfo>();
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<platform::ViewController>()>>> popups {
        { "menuCuoc", [&] { table->showSetupCuoc(*table->btnCuoc()); return table->mnuCuoc(); } },
        { "menuPassword", [&] { table->showSetupPassword(); return table->mnuPassword(); } },
        { "PlayerInfo",
            [&] {
                table->view().addSubview(playerInfo->view().shared_from_this());
                playerInfo->viewWillAppear(false);
                return playerInfo;
            } },
    };
    for (const auto& [name, open] : popups) {
        auto popup = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(open());
        ASSERT_TRUE(popup && popup->actionSheetView()) << name;
        driver.advance(1.0);
        const auto panel = panelPicture(*popup->actionSheetView(), table->view());
        ASSERT_TRUE(panel) << name;
        for (int32_t seat : { 1, 3 }) {
            const platform::Rect money = table->lblMoney(seat)->frame();
            EXPECT_FALSE(panel->intersects(money)) << name << " covers the money of seat " << seat << " at "
                                                   << money.minX() << "," << money.minY();
        }
        popup->view().removeFromSuperview();
    }
}

// On the tablet the user's seat reads as the table's bottom seat: an avatar of
// the others' size with its mark at its frame, spanning the table's middle as the top
// seat does, his name and money beside it. It and his bubble (at its widest)
// stay clear of his turn bar, his hand with every card raised, the cards
// played and shown in the middle, the main button, and every widget and
// widest bubble of the other seats.
TEST_P(TienLenSeatMarksTest, TheUsersSeatOnTheTabletIsTheBottomSeatClearOfTheTable)
{
    if (std::get<1>(GetParam()) != Idiom::Pad)
        GTEST_SKIP() << "the phone's own seat lies below the hand";
    joinTable(game(), kMe);
    const platform::Rect avatar = table->ava(0)->frame();
    const double middle = table->imgBoard()->frame().midX();
    for (int32_t seat : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(table->ava(seat)->frame().size, table->ava(1)->frame().size);
        EXPECT_TRUE(table->okMark(seat)->frame().insetBy(-10, -10).intersects(table->btnSeat(seat)->frame()));
    }
    for (int32_t seat : { 0, 2 }) {
        const platform::Rect span = table->btnSeat(seat)->frame().unionWith(table->lblName(seat)->frame());
        EXPECT_TRUE(span.minX() < middle && span.maxX() > middle) << "seat " << seat << " spans " << span.minX()
                                                                 << "-" << span.maxX();
    }
    for (const auto& label : { table->lblName(0), table->lblMoney(0) }) {
        const platform::Rect frame = label->frame();
        EXPECT_LE(std::min(std::abs(frame.minX() - avatar.maxX()), std::abs(avatar.minX() - frame.maxX())), 20)
            << frame.minX();
    }

    const Ids hand { 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 };
    deliver(startReply(hand, kMe), [&] { return table->isStartGame(); });
    waitForDeal();
    for (size_t index = 0; index < hand.size(); ++index)
        tapCard(index);
    driver.advance(1.0);
    const std::string widest(80, 'W');
    for (int32_t bubble : { 0, 1, 2, 3 })
        table->showChatWithSeat(bubble, widest);
    table->okMark(0)->setHidden(false);
    const std::vector<std::pair<std::string, platform::Rect>> seat {
        { "btnSeat0", table->btnSeat(0)->frame() },
        { "ok0", table->okMark(0)->frame() },
        { "lblName0", table->lblName(0)->frame() },
        { "lblMoney0", table->lblMoney(0)->frame() },
        { "chat0", table->chatBubble(0)->frame() },
    };
    std::vector<std::pair<std::string, platform::Rect>> others {
        { "turn bar", table->progressTimer()->frame() },
        { "btnStart", table->btnStart()->frame() },
    };
    for (size_t index = 0; index < hand.size(); ++index) {
        ASSERT_TRUE(handCard(index)->isSelected());
        others.emplace_back("hand card " + std::to_string(index), handCard(index)->frame());
    }
    for (int32_t other : { 1, 2, 3 }) {
        const std::string n = std::to_string(other);
        others.emplace_back("btnSeat" + n, table->btnSeat(other)->frame());
        others.emplace_back("ok" + n, table->okMark(other)->frame());
        others.emplace_back("lblName" + n, table->lblName(other)->frame());
        others.emplace_back("lblMoney" + n, table->lblMoney(other)->frame());
        others.emplace_back("chat" + n, table->chatBubble(other)->frame());
    }
    const Ids played { 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44 };
    deliver(moveReply(kAn, played, kCuong), [&] { return table->currentCards().size() == played.size(); });
    deliver(stopReplyShowing(kCuong, { 1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49 }),
        [&] { return table->cardShows().size() == 13; });
    driver.advance(1.0);
    for (const auto& card : table->currentCards())
        others.emplace_back("played card", card->frame());
    for (const auto& card : table->cardShows())
        others.emplace_back("shown card", card->frame());
    for (const auto& [name, frame] : seat) {
        for (const auto& [otherName, otherFrame] : others)
            EXPECT_FALSE(frame.intersects(otherFrame)) << name << " meets " << otherName;
        EXPECT_FALSE(name != "chat0" && frame.intersects(seat.back().second)) << "chat0 meets " << name;
    }
}

// A reset (a new join) takes the place pictures of an earlier game.
TEST_P(TienLenSeatMarksTest, AResetTakesThePlacePictures)
{
    joinTable(game());
    for (int32_t place = 1; place <= 4; ++place)
        table->imgPosition(place)->setImage(platform::Image::namedOrStandIn("p0.png"));
    table->resetView();
    for (int32_t place = 1; place <= 4; ++place)
        EXPECT_FALSE(table->imgPosition(place)->image()) << "imgPosition" << place;
}

// A game's start draws the seats again without clearing them first: the empty
// chair keeps its invitation title.
TEST_P(TienLenSeatMarksTest, AStartLeavesTheEmptyChairsInvitationTitle)
{
    joinTable(game());
    const auto chair = table->btnSeat(1);
    ASSERT_TRUE(chair);
    ASSERT_EQ(table->lblName(1)->text(), "");
    ASSERT_EQ(chair->titleForState(platform::ControlStates::Normal), text("VURO_invite"));
    deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kCuong), [&] { return table->isStartGame(); });
    EXPECT_EQ(chair->titleForState(platform::ControlStates::Normal), text("VURO_invite"));
    EXPECT_EQ(table->lblName(2)->text(), "cuong");
}

// Clearing a finished game takes the cards from the user's seat record; the
// hand dealt for that game is kept until the next deal.
TEST_P(TienLenSeatMarksTest, ClearingAFinishedGameKeepsTheDealtHand)
{
    joinTable(game());
    deliver(startReply({ 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51 }, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(stopReply(), [&] { return table->isGameEnd(); });
    ASSERT_EQ(mainTitle(), text("VURO_continuee"));
    tapMainButton();
    EXPECT_TRUE(table->myHand().empty());
    EXPECT_EQ(table->myCardsInGame().size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Tables, TienLenSeatMarksTest,
    ::testing::Combine(::testing::Values(kSouthernGame, kNorthernGame),
        ::testing::Values(Idiom::Phone, Idiom::Pad)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == kNorthernGame ? "Northern" : "Southern")
            + (std::get<1>(info.param) == Idiom::Pad ? "Tablet" : "Phone");
    });

} // namespace
