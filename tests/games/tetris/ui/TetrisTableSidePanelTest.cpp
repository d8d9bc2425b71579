#include "TetrisTableTest.h"

#include "games/common/popups/boardChat.h"
#include "games/common/ui/ChessPlayer.h"
#include "games/tetris/ui/TetrisHud.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <algorithm>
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

// Between games the seats' bubbles hang inside the top of the well, the
// opponent's at the left and mine at the right, over no name or money, with the upright table's
// own pictures; a long line of mine keeps inside the table, clear of every button.
TEST_F(TetrisTableSidePanelTest, BubblesTakeTheUprightPlacesAndPictures)
{
    joinTable(/*annaOwns=*/true);
    table->showChatWithSeat(0, "ok");
    table->showChatWithSeat(1, "ok");
    EXPECT_EQ(bubblePicture(0), "tetris-khung-chat-2.png");
    const platform::Rect mine = table->chatBubble(0)->frame();
    const platform::Rect theirs = table->chatBubble(1)->frame();
    EXPECT_EQ(theirs.origin, (platform::Point { 72, 122 }));
    EXPECT_EQ(mine.minY(), 122);
    EXPECT_EQ(mine.maxX(), 248);
    for (int32_t seat : { 0, 2 }) {
        for (const auto& label : { table->lblName(seat), table->lblMoney(seat) }) {
            ASSERT_TRUE(label);
            EXPECT_FALSE(mine.intersects(label->frame())) << label->text();
            EXPECT_FALSE(theirs.intersects(label->frame())) << label->text();
        }
    }
    driver.advance(6.0);
    table->showChatWithSeat(0, "một câu trò chuyện dài hơn bong bóng nhỏ");
    EXPECT_EQ(bubblePicture(0), "tetris-khung-chat-1.png");
    const platform::Rect longLine = table->chatBubble(0)->frame();
    EXPECT_GE(longLine.minX(), 4);
    EXPECT_EQ(table->chatBubble(0)->superview(), table->stage().get());
    // Too long for the well, it covers none of the buttons round it.
    std::vector<const platform::View*> buttons;
    for (const auto& child : table->viewRight()->subviews())
        buttons.push_back(child.get());
    for (const auto& child : table->stage()->subviews()) {
        if (dynamic_cast<const platform::Button*>(child.get()) && child != table->btnSeat(0) && child != table->btnSeat(2))
            buttons.push_back(child.get());
    }
    for (const auto* button : buttons) {
        if (!button->isHidden() && dynamic_cast<const platform::Button*>(button)) {
            EXPECT_FALSE(longLine.intersects(button->convertRectTo(button->bounds(), table->stage().get())))
                << button->frame().origin.x << "," << button->frame().origin.y;
        }
    }
}

// In a game the seats' bubbles hang in the strip under the seats, left of the
// stake, over no name, money or stake.
TEST_F(TetrisTableSidePanelTest, InAGameBubblesHangInTheSeatsStrip)
{
    joinTable(/*annaOwns=*/true);
    deliverUntil(start({ 0, 1 }), [&] { return table->isInBoard(); });
    driver.advance(1.0);
    table->showChatWithSeat(0, "ok");
    table->showChatWithSeat(1, "Đỡ này!");
    for (int32_t bubble : { 0, 1 }) {
        SCOPED_TRACE(bubble);
        const platform::Rect frame = table->chatBubble(bubble)->frame();
        EXPECT_GE(frame.minX(), 0);
        EXPECT_LT(frame.maxY(), 118); // above the well and the columns
        EXPECT_FALSE(frame.intersects(table->viewCuoc()->frame()));
        for (int32_t seat : { 0, 2 }) {
            EXPECT_FALSE(frame.intersects(table->lblName(seat)->frame()));
            EXPECT_FALSE(frame.intersects(table->lblMoney(seat)->frame()));
        }
    }
}

// The icon columns either side of the well share their rows: between games the
// owner's three icons stand level with leave, chat and the lottery; in a game
// my boxes take the first two rows and the top-up stands level with the
// opponent's box. Every caption reads on the phone and keeps off the window's edge.
TEST_F(TetrisTableSidePanelTest, TheIconColumnsShareTheirRows)
{
    joinTable(/*annaOwns=*/false);
    const auto& stage = *table->stage();
    const auto inStage = [&](const platform::View& view) { return view.convertRectTo(view.bounds(), &stage); };
    // The visible controls of the right-hand column, top to bottom.
    const auto rightColumn = [&] {
        std::vector<platform::Rect> rows;
        for (const auto& child : stage.subviews()) {
            if (dynamic_cast<const platform::Button*>(child.get()) && !child->isHidden()
                && child->frame().minY() >= TetrisGeometry::kRowTops[0] && child->frame().minX() >= 256)
                rows.push_back(child->frame());
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.minY() < b.minY(); });
        return rows;
    };
    const auto leftColumn = [&] {
        std::vector<platform::Rect> rows;
        for (const auto& child : table->viewRight()->subviews()) {
            if (dynamic_cast<const platform::Button*>(child.get()))
                rows.push_back(inStage(*child));
        }
        return rows;
    };

    const auto left = leftColumn();
    const auto right = rightColumn();
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    for (size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(left[row].midY(), right[row].midY(), 0.5);
        EXPECT_LE(left[row].maxX(), 64); // left of the well's rim
    }
    const double scale = stage.transform().a;
    const platform::Rect window = stage.convertRectFrom(table->view().bounds(), &table->view());
    std::vector<const platform::Label*> captions;
    for (const platform::View* column : { &stage, static_cast<const platform::View*>(table->viewRight().get()) }) {
        for (const auto& child : column->subviews()) {
            const auto* caption = dynamic_cast<const platform::Label*>(child.get());
            if (caption && !caption->isHidden() && !caption->text().empty()
                && inStage(*caption).minY() >= TetrisGeometry::kRowTops[0])
                captions.push_back(caption);
        }
    }
    EXPECT_EQ(captions.size(), 5u) << "a caption under each icon";
    for (const auto* caption : captions) {
        SCOPED_TRACE(caption->text());
        EXPECT_GE(caption->font().pointSize() * scale, 9);
        const platform::Rect frame = inStage(*caption);
        const double textWidth = caption->font().sizeOf(caption->text()).width;
        if (caption->numberOfLines() == 1) {
            EXPECT_GE(frame.midX() - textWidth / 2, window.minX() + 4);
            EXPECT_LE(frame.midX() + textWidth / 2, window.maxX() - 4);
        }
    }

    deliverUntil(start({ 0, 1 }), [&] { return table->isInBoard(); });
    driver.advance(1.0);
    const auto topUp = leftColumn();
    ASSERT_EQ(topUp.size(), 1u);
    EXPECT_NEAR(topUp[0].minY(), table->hud()->opponentBox()->frame().minY(), 0.5);
    EXPECT_FALSE(table->hud()->opponentBox()->frame().intersects(rightColumn().back()));
    EXPECT_NEAR(table->hud()->previewBox()->frame().minY(), right[0].minY(), 0.5);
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

// The upright chat has the send button of the other tables' chat, on the
// line's row between the field and the close button; a tap sends the line as
// the return key does.
TEST_F(TetrisTableSidePanelTest, TheChatsSendButtonSendsTheLineAsReturnDoes)
{
    joinTable(/*annaOwns=*/true);
    table->clickChatBoardOfMe(*table->btnStart());
    driver.advance(1.0);
    auto chat = std::dynamic_pointer_cast<boardChat>(shown("boardChat"));
    ASSERT_TRUE(chat && chat->txtChat());
    std::shared_ptr<platform::Button> send;
    std::shared_ptr<platform::Button> close;
    for (const auto& view : chat->actionSheetView()->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (button && button->currentTitle() == text("VURO_send"))
            send = button;
        if (button && button->currentTitle() == text("VURO_close"))
            close = button;
    }
    ASSERT_TRUE(send && close);
    const platform::Rect field = chat->txtChat()->frame();
    EXPECT_GT(send->frame().minX(), field.maxX());
    EXPECT_LT(send->frame().maxX(), close->frame().minX());
    EXPECT_LT(send->frame().minY(), field.center().y);
    EXPECT_GT(send->frame().maxY(), field.center().y);
    driver.type(" hẹn ván sau ");
    ASSERT_TRUE(driver.tap(*send));
    auto sent = server.expectRequest(LobbyCommand::CS_CHAT_TO_BOARD);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->readByte(), kRoom);
    EXPECT_EQ(sent->readByte(), kBoard);
    EXPECT_EQ(sent->readUTF(), "hẹn ván sau");
    driver.advance(1.0);
    EXPECT_EQ(shown("boardChat"), nullptr);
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

} // namespace
