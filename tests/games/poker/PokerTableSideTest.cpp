#include "PokerTableTest.h"

#include "app/UIController.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/cellChat.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/network/PokerService.h"
#include "games/poker/ui/PokerTableTalk.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <algorithm>
#include <string>

namespace {

using Handler = PokerMessageHandler;

class PokerTableSideTest : public PokerTableTest {
protected:
    ReplyBytes buzz(const std::string& from, const std::string& line)
    {
        return std::move(ReplyBytes(LobbyCommand::SC_BUZZ).utf(from).utf(line));
    }

    // The table's button that runs `action` on a tap.
    platform::Button* buttonFor(const std::string& action) const
    {
        const void* owner = static_cast<const platform::Responder*>(table);
        for (const auto& view : table->view().subviews()) {
            auto* button = dynamic_cast<platform::Button*>(view.get());
            if (!button)
                continue;
            const auto actions = button->actionsForTarget(owner, platform::ControlEvent::TouchUpInside);
            if (std::find(actions.begin(), actions.end(), action) != actions.end())
                return button;
        }
        ADD_FAILURE() << "no button for " << action;
        return nullptr;
    }

    std::shared_ptr<cellChat> chatCell(int row) const
    {
        return std::dynamic_pointer_cast<cellChat>(table->tblChat()->cellForRowAtIndexPath({ 0, row }));
    }
    std::pair<std::string, std::string> chatRow(int row) const
    {
        auto cell = chatCell(row);
        if (!cell || !cell->lblName() || !cell->lblContent())
            return {};
        return { cell->lblName()->text(), cell->lblContent()->text() };
    }
};

TEST_F(PokerTableSideTest, NoticesWaitInTurnForTheBubbleAtTheTablesCentre)
{
    joinTable(seatedTable());
    deliver(buzz("an", "hi"), [&] { return noticeText() == "an: hi"; });
    EXPECT_EQ(table->chat4()->frame().size.width, 100.0);
    EXPECT_EQ(table->chat4()->center(), table->imgBoard()->center());
    EXPECT_EQ(table->chat4()->frame().size.height, 40.0);

    // A refused move while the first notice shows waits for the bubble's 4 s.
    deliver(ReplyBytes(LobbyCommand::SC_MOVE_ERROR).byte(kRoom).byte(kBoard).utf("Chưa đến lượt bạn đánh, xin chờ một chút"),
        [&] { return !table->chatPlayers()[4].empty(); });
    EXPECT_EQ(noticeText(), "an: hi");
    driver.advance(4.0);
    EXPECT_EQ(noticeText(), "Chưa đến lượt bạn đánh, xin chờ một chút");
    // 50 points wider than its text at the system font of 14.
    const double w = platform::Font::systemFont(14).sizeOf("Chưa đến lượt bạn đánh, xin chờ một chút").width;
    EXPECT_DOUBLE_EQ(table->chat4()->frame().size.width, w + 50);
    EXPECT_EQ(table->chat4()->frame().size.height, 40.0);

    // Two more during that showing come together.
    deliver(buzz("an", "1"), [&] { return !table->chatPlayers()[4].empty(); });
    deliver(buzz("cuong", "2"), [&] { return table->chatPlayers()[4].find("cuong") != std::string::npos; });
    driver.advance(4.0);
    EXPECT_EQ(noticeText(), "an: 1, cuong: 2");
    driver.advance(4.0);
    EXPECT_TRUE(table->chat4()->isHidden());
}

// A notice stays its whole four seconds: the next one waiting takes its place
// only then, and the bubble goes four seconds after the last.
TEST_F(PokerTableSideTest, ANoticeStaysFourSecondsBeforeTheNextTakesItsPlace)
{
    joinTable(seatedTable());
    deliver(buzz("an", "hi"), [&] { return noticeText() == "an: hi"; });
    deliver(buzz("cuong", "2"), [&] { return !table->chatPlayers()[4].empty(); });
    driver.advance(3.9);
    EXPECT_EQ(noticeText(), "an: hi");
    driver.advance(0.2);
    EXPECT_EQ(noticeText(), "cuong: 2");
    driver.advance(3.8);
    EXPECT_EQ(noticeText(), "cuong: 2");
    driver.advance(0.2);
    EXPECT_TRUE(table->chat4()->isHidden());
}

TEST_F(PokerTableSideTest, TheChatListShowsTheNewestLineFirstUnderTheSeatedName)
{
    joinTable(seatedTable());
    table->onChatFromMeWithText(" \t ");
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_CHAT_TO_BOARD));
    table->onChatFromMeWithText("  xin chào ");
    EXPECT_EQ(requestPayload(LobbyCommand::CS_CHAT_TO_BOARD),
        (Bytes { 2, 5, 0, 9, 'x', 'i', 'n', ' ', 'c', 'h', 0xC3, 0xA0, 'o' }));
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(kAn).utf("chào"),
        [&] { return table->history().size() == 2; });
    // A watcher's line carries no name; a sender id of 0 adds nothing.
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(77).utf("xem thôi"),
        [&] { return table->history().size() == 3; });
    deliverAndSettle(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(0).utf("hệ thống"));
    deliverAndSettle(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard + 1).int32(kAn).utf("bàn khác"));
    EXPECT_EQ(table->history().size(), 3u);

    // The list opens at the menu button, and closes again.
    EXPECT_TRUE(table->viewChat()->isHidden());
    driver.tapAt(driver.centreOf(*table->btnChatBoard()));
    driver.advance(0.6);
    EXPECT_EQ(table->viewChat()->tag(), 1);
    EXPECT_FALSE(table->viewChat()->isHidden());
    table->tblChat()->layoutIfNeeded();
    EXPECT_EQ(chatRow(0), (std::pair<std::string, std::string> { "", "xem thôi" }));
    EXPECT_EQ(chatRow(1), (std::pair<std::string, std::string> { "an", "chào" }));
    EXPECT_EQ(chatRow(2), (std::pair<std::string, std::string> { "binh", "xin chào" }));
    driver.tapAt(driver.centreOf(*table->btnChatBoard()));
    driver.advance(0.6);
    EXPECT_TRUE(table->viewChat()->isHidden());
}

// The chat list's rows are the tables' chat rows: the name, then the line beside
// it, whose emoticon codes show as pictures.
TEST_F(PokerTableSideTest, ChatRowsShowTheNameThenTheLineWithItsEmoticonsDrawn)
{
    joinTable(seatedTable());
    deliver(ReplyBytes(LobbyCommand::SC_CHAT_FROM_BOARD).byte(kRoom).byte(kBoard).int32(kAn).utf("vui :D quá"),
        [&] { return table->history().size() == 1; });
    driver.tapAt(driver.centreOf(*table->btnChatBoard()));
    driver.advance(0.6);
    table->tblChat()->layoutIfNeeded();
    auto cell = chatCell(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "CellHistoryChat");
    ASSERT_TRUE(cell->lblName() && cell->lblContent());
    EXPECT_EQ(cell->lblName()->text(), "an");
    EXPECT_EQ(cell->lblContent()->text(), "vui :D quá");
    std::vector<std::string> pictures;
    for (const auto& piece : cell->lblContent()->drawnPieces()) {
        if (piece.kind == EmoticonText::Piece::Kind::Picture)
            pictures.push_back(piece.text);
    }
    EXPECT_EQ(pictures, (std::vector<std::string> { "emo_laugh.png" }));

    // The row file's places, the same in every list: the line beside the name,
    // inside the row's 32 points.
    cell->layoutIfNeeded();
    const platform::Rect name = cell->lblName()->frame();
    const platform::Rect line = cell->lblContent()->frame();
    EXPECT_EQ(cell->frame().size.height, PokerTableTalk::chatRowHeight());
    EXPECT_LT(name.maxX(), line.minX());
    EXPECT_EQ(name.minY(), line.minY());
    EXPECT_LE(line.maxY(), PokerTableTalk::chatRowHeight());
}

TEST_F(PokerTableSideTest, GiftsStackBesideTheSeatAtMostThreeAndLeaveWithThePlayer)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    for (int i = 0; i < 4; ++i)
        table->onShowGift(100 + i, kCuong, kAn);
    driver.advance(1.1);
    const auto gifts = table->giftButtonsOf(kAn);
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(table->seats().playing(kAn)->player()->gifts().front().itemId, 101);
    const platform::Point ring = table->seatWidgets(5).imgTimer->frame().origin;
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(gifts[k]->center(), (platform::Point { std::trunc(ring.x - 40 + 30.0 * double(k + 1)), std::trunc(ring.y - 15) }));

    // Cuong's seat, top left: his gifts arrive 15 points above its ring's
    // origin, 30 apart from 30 points left of it, and stay clear of the
    // window's top buttons.
    table->onShowGift(104, kAn, kCuong);
    table->onShowGift(105, kAn, kCuong);
    driver.advance(1.1);
    const platform::Point topLeft = table->seatWidgets(2).imgTimer->frame().origin;
    const auto cuongs = table->giftButtonsOf(kCuong);
    ASSERT_EQ(cuongs.size(), 2u);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(cuongs[k]->center(),
            (platform::Point { std::trunc(topLeft.x - 30 + 30.0 * double(k + 1)), std::trunc(topLeft.y - 15) }));
    const auto topRow = table->btnChatBoard()->frame();
    for (const auto& gift : cuongs)
        EXPECT_GE(gift->frame().minY(), topRow.maxY());

    // Who gave it, on a tap.
    EXPECT_TRUE(driver.tap(*gifts[2]));
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_OK"));

    auto standUp = pokerCommand(Handler::SC_SUB_POKER_STANDUP);
    standUp.int32(kAn).int32(-1).byte(0);
    deliver(standUp, [&] { return table->giftButtonsOf(kAn).empty(); });
    EXPECT_EQ(gifts[0]->superview(), nullptr);
}

TEST_F(PokerTableSideTest, LeavingIsAskedOnlyDuringAHand)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kMe, kCuong, 10, kAn), [&] { return table->isStartGame(); });
    table->clickLeaveBoard();
    ASSERT_TRUE(driver.visibleAlert());
    driver.tapAlertButton(text("VURO_cancel"));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_LEAVE_BOARD));
    EXPECT_EQ(driver.topScreen(), table);

    deliver(stopReply(), [&] { return table->isGameEnd(); });
    table->clickLeaveBoard();
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_LEAVE_BOARD), (Bytes { 2, 5 }));
    driver.advance(0.6);
    EXPECT_NE(driver.topScreen(), table);
}

TEST_F(PokerTableSideTest, TheMailButtonOpensTheMailboxOverTheTable)
{
    joinTable(seatedTable());
    auto* mail = buttonFor("clickMailBox");
    ASSERT_TRUE(mail);
    EXPECT_FALSE(mail->isHidden());
    EXPECT_TRUE(driver.tap(*mail));
    driver.advance(0.6);
    ASSERT_NE(driver.topScreen(), nullptr);
    EXPECT_EQ(driver.topScreen()->interfaceName(), platform::Device::interfaceFileName("MessageView"));
    EXPECT_EQ(driver.navigationStack().size() >= 2 ? driver.navigationStack()[driver.navigationStack().size() - 2] : nullptr,
        table);
}

// The amount popup opens for the owner between hands only. The table has no
// stake to set, and the bet the river offered the user is long gone: its
// amount sends nothing. Left open when the next hand starts, it closes, and
// an amount typed at the user's turn is no raise.
TEST_F(PokerTableSideTest, TheOwnersAmountPopupSendsNothingUnaskedAndClosesWhenAHandStarts)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kMe, 800 }, { kCuong, 2000 } });
    auto* stake = buttonFor("showSetupCuoc:");
    ASSERT_TRUE(stake);
    EXPECT_TRUE(driver.tap(*stake));
    driver.advance(0.5);
    EXPECT_FALSE(popupShown(table->mnuCuoc()));

    // A hand whose river offers the user a bet that he leaves.
    deliver(startReply(kAn, kMe, kCuong, 10, kCuong), [&] { return table->isStartGame(); });
    deliver(streetReply(Handler::SC_SUB_POKER_RIVER, kMe, { 51 }, { 60 }), [&] { return table->nowPlaying() == kMe; });
    ASSERT_EQ(shownActions(), (Ints { 1, 4, 5, 6 }));
    deliver(stopReply(), [&] { return table->isGameEnd(); });

    // An leaves and the user owns the table.
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kAn).int32(kMe), [&] { return table->ownerID() == kMe; });
    EXPECT_TRUE(driver.tap(*stake));
    driver.advance(0.5);
    ASSERT_TRUE(popupShown(table->mnuCuoc()));
    driver.type("500");
    driver.pressReturn();
    driver.advance(0.5);
    EXPECT_FALSE(popupShown(table->mnuCuoc()));

    // Open again and left open: the next hand starts with the user to act, a
    // raise among what he may do.
    EXPECT_TRUE(driver.tap(*stake));
    driver.advance(0.5);
    ASSERT_TRUE(popupShown(table->mnuCuoc()));
    deliver(startReply(kCuong, kDung, kCuong, 10, kMe), [&] { return table->isStartGame(); });
    ASSERT_EQ(shownActions(), (Ints { 2, 3, 5, 6 }));
    driver.advance(0.5);
    ASSERT_NE(table->view().window(), nullptr);
    EXPECT_EQ(table->view().window()->firstResponder(), nullptr);
    // The user types an amount and confirms it at his turn, where the popup
    // is still there to take it.
    if (popupShown(table->mnuCuoc())) {
        driver.type("700");
        driver.pressReturn();
    }
    driver.advance(0.5);

    // The user's own call is the first thing the table sends.
    table->doCall();
    EXPECT_EQ(requestPayload(PokerService::CS_MOVE), (Bytes { 2, 5, 3 }));
    EXPECT_FALSE(server.sentBeforeBarrier(PokerService::CS_MOVE));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SET_MONEY));
}

// A player card asked by a button titled with the user id, and shown when the
// server answers; a kick by a button tagged with it; an edited field gives up
// the keyboard.
TEST_F(PokerTableSideTest, PlayerCardKickAndEndOfEditing)
{
    joinTable(seatedTable());
    platform::Button card;
    table->clickViewPlayerInfo(card);
    EXPECT_FALSE(requestArrives(LobbyCommand::CS_PLAYER_INFO));
    card.setTitle(std::to_string(kCuong));
    table->clickViewPlayerInfo(card);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_PLAYER_INFO), (Bytes { 0, 0, 0, uint8_t(kCuong) }));
    deliver(ReplyBytes(LobbyCommand::SC_PLAYER_INFO)
                .int32(kCuong).utf("cuong").int64(20000).int16(2).int32(250).int32(10).int32(4).int32(2).int32(1),
        [&] { return popupShown(table->playerDetail()); });

    // The automatic-play popup, if shown, slides out with the kick.
    auto automatic = table->mnuAuto();
    ASSERT_TRUE(automatic);
    table->view().addSubview(automatic->view().shared_from_this());
    automatic->viewWillAppear(false);
    driver.advance(0.5);
    platform::Button kick;
    kick.setTag(kCuong);
    table->kickPlayer(kick);
    EXPECT_EQ(requestPayload(LobbyCommand::CS_KICK), (Bytes { 2, 5, 0, 0, 0, uint8_t(kCuong) }));
    driver.advance(0.5);
    EXPECT_FALSE(popupShown(automatic));

    auto field = std::make_shared<platform::TextField>(platform::Rect { 10, 10, 100, 30 });
    table->view().addSubview(field);
    field->setDelegate(table);
    ASSERT_TRUE(field->becomeFirstResponder());
    table->textFieldDidEndEditing(*field);
    EXPECT_FALSE(field->isFirstResponder());
}

// While the board's cards lie at the table's centre the notice stands just
// under them: they stay in sight (a showdown's winning hand is read on them).
TEST_F(PokerTableSideTest, ANoticeLeavesTheBoardsCardsInSight)
{
    joinTable(seatedTable());
    sendStacks({ { kAn, 1000 }, { kDung, 500 }, { kMe, 1000 }, { kCuong, 2000 } });
    deliver(startReply(kAn, kDung, kCuong, 10, kMe), [&] { return table->isStartGame(); });
    driver.advance(3.0);
    deliver(streetReply(Handler::SC_SUB_POKER_FLOP, kMe, { 0, 1, 2 }, { 60 }), [&] { return table->showCards().size() == 3; });
    driver.advance(1.5);
    deliver(buzz("an", "hi"), [&] { return noticeText() == "an: hi"; });
    const platform::Rect notice = table->chat4()->frame();
    EXPECT_EQ(notice.midX(), table->imgBoard()->center().x);
    for (const auto& card : table->showCards()) {
        const platform::Rect shown = card->convertRectTo(card->bounds(), &table->view());
        EXPECT_FALSE(shown.intersects(notice)) << shown.minX();
        EXPECT_LT(shown.maxY(), notice.minY());
    }
}

} // namespace
