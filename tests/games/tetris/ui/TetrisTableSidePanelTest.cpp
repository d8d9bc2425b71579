#include "TetrisTableTest.h"

#include "games/common/popups/boardChat.h"
#include "games/common/ui/ChessPlayer.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class TetrisTableSidePanelTest : public TetrisTableTest {
protected:
    std::string bubblePicture(int32_t bubble) const
    {
        auto chat = table->chatBubble(bubble);
        return chat && chat->image() ? chat->image()->name() : std::string {};
    }
    // The popup of `name` when it is on the table now.
    std::shared_ptr<platform::ViewController> shown(const char* name) const
    {
        auto popup = table->popup(name);
        return popup && popup->isViewLoaded() && popup->rootView()->superview() ? popup : nullptr;
    }
};

// The bubbles stand at the table's own places, in and out of a game: mine at
// (200, 10), centred at (160, 30) once wider than 160; the opponent's at
// (65, 20); the notice centred at (240, 160). Only a bubble that would run past
// what every window shows of the table (x 324) moves in, just far enough. The
// opponent's bubble leaves his name and money readable, both inside the
// seats' panel, off its rim.
TEST_F(TetrisTableSidePanelTest, BubblesStandAtTheTablesPlaces)
{
    joinTable(/*annaOwns=*/true);
    using platform::Rect;
    struct Case {
        int32_t bubble;
        std::string text;
        // The bubble's width in the case, and where it stands for that width.
        double least;
        double most;
        std::function<Rect(double width)> expected;
        const char* picture;
    };
    const std::string longLine = "một câu dài hơn bong bóng";
    const std::vector<Case> cases {
        { 0, "ok", 0, 120, [](double w) { return Rect { 200, 10, w, 40 }; }, "tetris-khung-chat-2.png" },
        { 0, "xin chào bạn", 120.01, 160, [](double w) { return Rect { 320 - w, 10, w, 40 }; }, "tetris-khung-chat-2.png" },
        { 0, longLine, 160.01, 320, [](double w) { return Rect { 160 - w / 2, 10, w, 40 }; }, "tetris-khung-chat-1.png" },
        { 1, "ok", 0, 160, [](double w) { return Rect { 65, 20, w, 40 }; }, "tetris-khung-chat-2.png" },
        { 1, longLine, 160.01, 259, [](double w) { return Rect { 65, 20, w, 40 }; }, "tetris-khung-chat-1.png" },
        { 2, "ok", 0, 160, [](double w) { return Rect { 240 - w / 2, 144, w, 32 }; }, nullptr },
        { 2, "Anna: Đỡ này nhé bạn ơi!", 160.01, 320, [](double w) { return Rect { 320 - w, 144, w, 32 }; }, nullptr },
    };
    for (bool inGame : { false, true }) {
        if (inGame)
            deliverUntil(start({ 0, 1 }), [&] { return table->isInBoard(); });
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.bubble) + " " + c.text + (inGame ? " in a game" : ""));
            driver.advance(6.0);
            table->showChatWithSeat(c.bubble, c.text);
            const Rect frame = table->chatBubble(c.bubble)->frame();
            ASSERT_GE(frame.size.width, c.least);
            ASSERT_LE(frame.size.width, c.most);
            const Rect expected = c.expected(frame.size.width);
            EXPECT_NEAR(frame.minX(), expected.minX(), 0.01);
            EXPECT_NEAR(frame.minY(), expected.minY(), 0.01);
            EXPECT_NEAR(frame.size.height, expected.size.height, 0.01);
            if (c.picture) {
                EXPECT_EQ(bubblePicture(c.bubble), c.picture);
            }
            EXPECT_EQ(table->chatBubble(c.bubble)->superview(), table->stage().get());
            if (c.bubble == 1) {
                // The seats' panel of the backdrop has its rim 2 to 4 points in
                // from the stage's edges (x 2-4 and 316-318, y 2-4 and 102-104).
                const Rect panelInside { 4, 4, 312, 98 };
                for (const auto& label : { table->lblName(2), table->lblMoney(2) }) {
                    ASSERT_TRUE(label);
                    EXPECT_FALSE(frame.intersects(label->frame())) << label->text();
                    const Rect place = label->frame();
                    EXPECT_TRUE(panelInside.containsInclusive(place.origin)
                        && panelInside.containsInclusive({ place.maxX(), place.maxY() }))
                        << label->text();
                    EXPECT_LE(label->textSize().width, place.size.width) << label->text();
                }
            }
        }
    }
}

// The icon column left of the well keeps its place in and out of a game; its
// rows stand at 0, 65 and 130 of it, the top-up icon 35 points, the others 34,
// each caption 80 wide under its icon in the system font of 12. In a game my
// box of cleared rows and speed stands under the top-up.
TEST_F(TetrisTableSidePanelTest, TheIconColumnStandsAtItsRows)
{
    joinTable(/*annaOwns=*/false);
    const platform::Rect place = table->viewRight()->frame();
    const auto rows = [&] {
        std::vector<platform::Rect> buttons;
        std::vector<platform::Rect> captions;
        for (const auto& child : table->viewRight()->subviews()) {
            if (dynamic_cast<const platform::Button*>(child.get()))
                buttons.push_back(child->frame());
            if (const auto* caption = dynamic_cast<const platform::Label*>(child.get())) {
                captions.push_back(caption->frame());
                EXPECT_EQ(caption->font().pointSize(), 12);
            }
        }
        return std::pair { buttons, captions };
    };
    const auto [buttons, captions] = rows();
    EXPECT_EQ(buttons, (std::vector<platform::Rect> { { 23, 0, 35, 35 }, { 23, 65, 34, 34 }, { 23, 130, 34, 34 } }));
    EXPECT_EQ(captions, (std::vector<platform::Rect> { { 0, 37, 80, 18 }, { 0, 98, 80, 18 }, { 0, 163, 80, 18 } }));

    deliverUntil(start({ 0, 1 }), [&] { return table->isInBoard(); });
    driver.advance(1.0);
    EXPECT_EQ(table->viewRight()->frame(), place);
    const auto [inGame, inGameCaptions] = rows();
    EXPECT_EQ(inGame, (std::vector<platform::Rect> { { 23, 0, 35, 35 } }));
    EXPECT_EQ(inGameCaptions, (std::vector<platform::Rect> { { 0, 37, 80, 18 } }));
    const platform::Rect topUp = table->viewRight()->convertRectTo({ 0, 0, 80, 55 }, table->stage().get());
    for (const auto& child : table->stage()->subviews()) {
        if (child != table->viewRight() && !child->isHidden() && child->frame().minX() < 64 && child->frame().minY() > 100) {
            EXPECT_FALSE(child->frame().intersects(topUp)) << child->frame().origin.x << "," << child->frame().origin.y;
        }
    }
}

// The column's icons are their buttons' own pictures, centred and aligned
// right, drawn at their own size (no stretched background): each fits its button.
TEST_F(TetrisTableSidePanelTest, TheColumnIconsAreCentredPicturesOfTheirButtons)
{
    joinTable(/*annaOwns=*/false);
    std::vector<std::string> pictures;
    for (const auto& child : table->viewRight()->subviews()) {
        const auto* button = dynamic_cast<const platform::Button*>(child.get());
        if (!button)
            continue;
        ASSERT_TRUE(button->currentImage());
        pictures.push_back(button->currentImage()->name());
        EXPECT_FALSE(button->currentBackgroundImage());
        EXPECT_EQ(button->contentMode(), platform::ContentMode::Center);
        EXPECT_EQ(button->contentHorizontalAlignment(), platform::Button::ContentAlignment::Right);
        EXPECT_LE(button->currentImage()->size().width, button->frame().size.width);
        EXPECT_LE(button->currentImage()->size().height, button->frame().size.height);
    }
    EXPECT_EQ(pictures, (std::vector<std::string> { "icon-nap-zel.png", "tetris_datmk.png", "tetris_moiban.png" }));
}

// Every popup is made anew from its upright layout each time; a tap on an
// occupied seat shows nothing, one on the empty seat the invitation made last.
TEST_F(TetrisTableSidePanelTest, PopupsAreMadeAnewFromTheirUprightLayouts)
{
    joinTable(/*annaOwns=*/false);
    EXPECT_EQ(table->columnKind(), TwoPlayerTableScreen::kOwnerIdle);

    driver.tap(*table->viewCuoc());
    auto stake = shown("menuCuoc");
    ASSERT_TRUE(stake);
    EXPECT_EQ(stake->interfaceName(), "menuCuocTetris");
    stake->rootView()->removeFromSuperview();
    driver.tap(*table->viewCuoc());
    ASSERT_TRUE(shown("menuCuoc"));
    EXPECT_NE(shown("menuCuoc"), stake);
    shown("menuCuoc")->rootView()->removeFromSuperview();

    // A tap on Anna's seat: no player menu here.
    driver.tap(*table->btnSeat(2));
    EXPECT_EQ(table->CurrentControlPlayer()->IDDB(), kAnna);
    EXPECT_EQ(table->popup("menuPlayer"), nullptr);

    // Anna leaves: the empty seat shows nothing until the invite button was used.
    deliverUntil(ReplyBytes(C::SC_SOMEONE_LEAVEBOARD).int32(kAnna).int32(kMe), [&] { return table->lblName(2)->isHidden(); });
    table->setInvatingOnChair();
    driver.tap(*table->btnSeat(2));
    EXPECT_EQ(table->popup("menuMoiBan"), nullptr);
    // The column's invite button (its third row) makes one; the seat shows it again.
    std::shared_ptr<platform::Button> invite;
    for (const auto& view : table->viewRight()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<platform::Button>(view))
            invite = button;
    }
    ASSERT_TRUE(invite);
    driver.tap(*invite);
    auto invitation = shown("menuMoiBan");
    ASSERT_TRUE(invitation);
    EXPECT_EQ(invitation->interfaceName(), "menuMoiBanTetris");
    invitation->rootView()->removeFromSuperview();
    driver.tap(*table->btnSeat(2));
    EXPECT_EQ(shown("menuMoiBan"), invitation);
}

// The chat popup is made anew too, and keeps the table's lines.
TEST_F(TetrisTableSidePanelTest, ChatPopupKeepsTheLinesWhenMadeAnew)
{
    joinTable(/*annaOwns=*/true);
    ReplyBytes line(C::SC_CHAT_FROM_BOARD);
    line.byte(kRoom).byte(kBoard).int32(kAnna).utf("chào");
    deliverUntil(line, [&] { return bubbleText(1) == "chào"; });
    table->clickChatBoardOfMe(*table->btnStart());
    auto first = shown("boardChat");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->interfaceName(), "boardChatTetris");
    table->clickChatBoardOfMe(*table->btnStart());
    EXPECT_NE(shown("boardChat"), first);
    ASSERT_EQ(table->historyChat().size(), 1u);
    EXPECT_EQ(table->historyChat()[0].content(), "chào");
}

// The upright chat sends its line with the return key alone: its panel has no
// send button. Its field is at the panel's top, its emoticons under the
// history, nine a row.
TEST_F(TetrisTableSidePanelTest, TheChatSendsWithReturnAndHasNoSendButton)
{
    joinTable(/*annaOwns=*/true);
    table->clickChatBoardOfMe(*table->btnStart());
    driver.advance(1.0);
    auto chat = std::dynamic_pointer_cast<boardChat>(shown("boardChat"));
    ASSERT_TRUE(chat && chat->txtChat());
    std::vector<platform::Point> emoticons;
    for (const auto& view : chat->actionSheetView()->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (!button)
            continue;
        EXPECT_NE(button->currentTitle(), text("VURO_send"));
        if (button->tag() >= 1000)
            emoticons.push_back(button->frame().origin);
    }
    ASSERT_EQ(emoticons.size(), 16u);
    EXPECT_EQ(emoticons[0], (platform::Point { 20, 170 }));
    EXPECT_EQ(emoticons[8], (platform::Point { 260, 170 }));
    EXPECT_EQ(emoticons[9], (platform::Point { 20, 194 }));
    // The field opens the panel at its top, with no empty band over it, and the
    // history fills the room down to the emoticons.
    EXPECT_LE(chat->txtChat()->frame().minY(), 20);
    ASSERT_TRUE(chat->tblHistoryChat());
    EXPECT_GT(chat->tblHistoryChat()->frame().minY(), chat->txtChat()->frame().maxY());
    EXPECT_LE(chat->tblHistoryChat()->frame().minY(), chat->txtChat()->frame().maxY() + 12);
    EXPECT_LE(chat->tblHistoryChat()->frame().maxY(), 170);
    // The panel's picture spans the stage's 320 points, so nothing of the
    // table shows at its sides, and the history runs within 12 of its edges.
    ASSERT_TRUE(chat->imgBg());
    const platform::Rect picture = chat->imgBg()->convertRectTo(chat->imgBg()->bounds(), &chat->view());
    EXPECT_LE(picture.minX(), 0);
    EXPECT_GE(picture.maxX(), 320);
    const platform::Rect history = chat->tblHistoryChat()->frame();
    EXPECT_LE(history.minX() - chat->imgBg()->frame().minX(), 12);
    EXPECT_LE(chat->imgBg()->frame().maxX() - history.maxX(), 12);
    driver.type(" hẹn ván sau ");
    driver.pressReturn();
    auto sent = server.expectRequest(LobbyCommand::CS_CHAT_TO_BOARD);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->readByte(), kRoom);
    EXPECT_EQ(sent->readByte(), kBoard);
    EXPECT_EQ(sent->readUTF(), "hẹn ván sau");
    driver.advance(1.0);
    EXPECT_EQ(shown("boardChat"), nullptr);
}

// The tablet's window, set before the fixture opens it, and the phone's again after.
struct TetrisTabletIdiom {
    TetrisTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~TetrisTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

class TetrisTableOnTabletTest : private TetrisTabletIdiom, public TetrisTableSidePanelTest { };

// On the tablet too the chat's emoticons are 24 points square at 20 + 30 a
// column and 170 + 24 a row of the upright screen, and the popup is shown at
// the stage's scale, over the stage.
TEST_F(TetrisTableOnTabletTest, TheChatsEmoticonsStandAtTheUprightScreensPoints)
{
    joinTable(/*annaOwns=*/true);
    ASSERT_TRUE(Util::isPad());
    table->clickChatBoardOfMe(*table->btnStart());
    driver.advance(1.0);
    auto chat = std::dynamic_pointer_cast<boardChat>(shown("boardChat"));
    ASSERT_TRUE(chat && chat->actionSheetView());
    std::vector<platform::Rect> emoticons;
    for (const auto& view : chat->actionSheetView()->subviews()) {
        if (view->tag() >= boardChat::kEmoticonTagBase)
            emoticons.push_back(view->frame());
    }
    ASSERT_EQ(emoticons.size(), 16u);
    EXPECT_EQ(emoticons[0], (platform::Rect { 20, 170, 24, 24 }));
    EXPECT_EQ(emoticons[9], (platform::Rect { 20, 194, 24, 24 }));
    EXPECT_EQ(emoticons[15], (platform::Rect { 200, 194, 24, 24 }));
    EXPECT_EQ(chat->rootView()->transform(), table->stage()->transform());
    // The panel's x 0 is the stage's left edge, and the panel stays on the stage.
    const platform::Rect stage = table->stage()->convertRectTo(table->stage()->bounds(), &table->view());
    const platform::Rect panel = chat->actionSheetView()->convertRectTo(chat->actionSheetView()->bounds(), &table->view());
    EXPECT_NEAR(panel.minX(), stage.minX(), 0.01);
    EXPECT_LE(panel.maxX(), stage.maxX() + 0.01);
}

// The fifth gift to a player drops the oldest; the three kept ones close up and
// the new one flies to the fourth place.
TEST_F(TetrisTableSidePanelTest, FifthGiftDropsTheOldest)
{
    joinTable(/*annaOwns=*/true);
    for (int32_t i = 0; i < 5; ++i)
        table->onShowGift(100 + i, kAnna, kMe);
    driver.advance(1.5);
    const auto gifts = table->giftButtonsOf(kMe);
    ASSERT_EQ(gifts.size(), 4u);
    for (size_t i = 0; i < gifts.size(); ++i)
        EXPECT_EQ(gifts[i]->center(), (platform::Point { 30.0 * double(i + 1) + 170, 80 }));
    EXPECT_EQ(gifts.front()->superview(), table->stage().get());
}

// Leaving during a game, confirmed, ends my game: nothing more is reported for
// a table I left.
TEST_F(TetrisTableSidePanelTest, LeavingDuringAGameEndsIt)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(start({ 0, 1 }), [&] { return table->engine().isRunning(); });
    table->doLeaveBoard(*table->btnStart());
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_OK"));
    settle();
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_LEAVE_BOARD));
    EXPECT_NE(driver.topScreen(), table.get());
    EXPECT_FALSE(table->engine().isRunning());
    driver.advance(12.0);
    EXPECT_FALSE(server.sentBeforeBarrier(C::CS_MOVE));
}

// Leaving at once, the grid beneath gets the room of its own room record again,
// neither the room it showed nor the table's.
TEST_F(TetrisTableSidePanelTest, LeavingAtOnceGivesTheBoardGridTheRoomOfItsRoomRecord)
{
    joinTable(/*annaOwns=*/true);
    const auto& nav = application->navigation();
    ASSERT_GE(nav->viewControllers().size(), 2u);
    auto grid = std::dynamic_pointer_cast<BoardView>(nav->viewControllers()[nav->viewControllers().size() - 2]);
    ASSERT_NE(grid, nullptr);
    grid->setRoomInfo(RoomInfo(5, 0, 0, 0));
    grid->setRoomId(1);
    table->doLeaveBoard(*table->btnStart());
    EXPECT_EQ(request(LobbyCommand::CS_LEAVE_BOARD), (std::vector<uint8_t> { kRoom, kBoard }));
    settle();
    ASSERT_EQ(driver.topScreen(), grid.get());
    EXPECT_EQ(grid->roomId(), 5);
    auto boards = server.expectRequest(LobbyCommand::CS_BOARD_LIST);
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->readByte(), 5);
}

// Each time the table comes back into sight its start button rests on
// "tetris_batdau.png", under that name, so the blink goes on with "tetris_batdau1.png".
TEST_F(TetrisTableSidePanelTest, TheBlinkGoesOnFromTheRestingPictureWhenTheTableIsShownAgain)
{
    joinTable(/*annaOwns=*/false);
    push(std::make_shared<platform::ViewController>());
    application->navigation()->popViewController(false);
    runUntilIdle();
    ASSERT_EQ(driver.topScreen(), table.get());
    EXPECT_EQ(table->startImageName(), "tetris_batdau.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->btnStart()->currentBackgroundImage()->name(), "tetris_batdau1.png");
    EXPECT_EQ(table->startImageName(), "tetris_batdau1.png");
    table->changeBackgroundOfStart();
    EXPECT_EQ(table->btnStart()->currentBackgroundImage()->name(), "tetris_batdau.png");
    EXPECT_EQ(table->startImageName(), "tetris_batdau.png");
}

} // namespace
