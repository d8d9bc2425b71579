#include "TablePopupsFlowTest.h"

#include "app/Resources.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/EmoticonText.h"
#include "app/ui/cellChat.h"
#include "gallery/checks/Contrast.h"
#include "games/common/popups/boardChat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/EditableText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ChatPopupFlowTest : public TablePopupsFlowTest {
protected:
    std::shared_ptr<boardChat> openChat()
    {
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnChat")));
        settle();
        auto chat = std::dynamic_pointer_cast<boardChat>(table->chatDialog());
        EXPECT_TRUE(chat && isOpen(*chat, *table));
        return chat;
    }

    std::vector<std::string> historyRows(boardChat& chat)
    {
        std::vector<std::string> rows;
        auto& list = *chat.tblHistoryChat();
        for (int row = 0; row < list.numberOfRowsInSection(0); ++row) {
            auto cell = chat.tableViewCellForRowAtIndexPath(list, { 0, row });
            std::string line;
            for (const auto& view : cell->contentView().subviews()) {
                if (auto custom = std::dynamic_pointer_cast<CustomLabel>(view))
                    line += ": " + custom->text();
                else if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                    line += label->text();
            }
            rows.push_back(line);
        }
        return rows;
    }

    std::shared_ptr<PopupCardTable> table;
};

TEST_F(ChatPopupFlowTest, ALineTypedAndSentGoesOutTrimmedAndShowsAtTheUsersSeatAndInTheHistory)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat);
    driver.type("  xin chào  ");
    driver.pressReturn();
    auto sent = server.expectRequest(LobbyCommand::CS_CHAT_TO_BOARD);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->readByte(), 3);
    EXPECT_EQ(sent->readByte(), 4);
    EXPECT_EQ(sent->readUTF(), "xin chào");
    settle();
    EXPECT_FALSE(isOpen(*chat, *table));
    EXPECT_FALSE(table->chatBubble(0)->isHidden());

    table->onChatFromWithId(8, "", "second");
    table->onChatFromWithId(8, "", "third");
    chat = openChat();
    EXPECT_EQ(chat->txtChat()->text(), "");
    EXPECT_EQ(historyRows(*chat), (std::vector<std::string> { "p8: third", "p8: second", "p42: xin chào" }));
    settle();
    EXPECT_EQ(chat->tblHistoryChat()->visibleCells().size(), 3u);
    // The rows are the tables' chat rows: the name, then the line after it.
    auto row = std::dynamic_pointer_cast<cellChat>(chat->tblHistoryChat()->visibleCells().front());
    ASSERT_TRUE(row && row->lblName() && row->lblContent());
    EXPECT_EQ(row->reuseIdentifier(), "CellHistoryChat");
    row->layoutIfNeeded();
    EXPECT_LT(row->lblName()->frame().maxX(), row->lblContent()->frame().minX());
    EXPECT_EQ(row->lblName()->frame().minY(), row->lblContent()->frame().minY());

    // The line's words are black on every table: the list under the rows, and
    // the names on it, read at 4.5:1 or better. The row itself adds no colour.
    EXPECT_TRUE(row->backgroundColor().isClear());
    const platform::Color list = chat->tblHistoryChat()->backgroundColor();
    EXPECT_EQ(list.a, 1.0);
    EXPECT_GE(gallery::Contrast::ratio(list, platform::Color::black()), 4.5);
    EXPECT_GE(gallery::Contrast::ratio(list, row->lblName()->textColor()), 4.5);

    // Blanks only: the popup closes and nothing goes out.
    driver.type("   ");
    driver.pressReturn();
    settle();
    EXPECT_FALSE(isOpen(*chat, *table));

    // Opening the mailbox from the table empties the history.
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*table, "btnMail")));
    settle();
    EXPECT_TRUE(chat->historyChat().empty());
    EXPECT_EQ(driver.navigationStack().back()->interfaceName(), "MessageView");
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_CHAT_TO_BOARD));
}

// Every row is 15 points high, on both devices and on every table; a line
// longer than the list runs on one line and the list cuts it off.
TEST_F(ChatPopupFlowTest, EveryHistoryRowIsFifteenPointsAndALongLineStaysOnOneLine)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    const std::string longLine = "Bài xấu quá, ván sau mình phải gỡ lại mới được, mọi người chờ mình chút nhé =)) "
                                 "không ai đi đâu hết nhé, mình quay lại ngay thôi mà";
    table->onChatFromWithId(8, "", longLine);
    table->onChatFromWithId(8, "", "ok");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto& list = *chat->tblHistoryChat();
    settle();
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(chat->tableViewHeightForRowAtIndexPath(list, { 0, n }), 15.0);
        auto row = std::dynamic_pointer_cast<cellChat>(list.cellForRowAtIndexPath({ 0, n }));
        ASSERT_TRUE(row && row->lblName() && row->lblContent());
        row->layoutIfNeeded();
        EXPECT_EQ(row->frame().size.height, 15.0);
        const auto pieces = row->lblContent()->drawnPieces();
        ASSERT_FALSE(pieces.empty());
        for (const auto& piece : pieces)
            EXPECT_EQ(piece.frame.minY(), pieces.front().frame.minY()) << "'" << piece.text << "' left the line";
    }
    auto longRow = std::dynamic_pointer_cast<cellChat>(list.cellForRowAtIndexPath({ 0, 1 }));
    ASSERT_TRUE(longRow);
    EXPECT_EQ(longRow->lblContent()->text(), longLine);
    EXPECT_GT(longRow->lblContent()->frame().minX() + longRow->lblContent()->drawnWidth(), list.frame().size.width);
    EXPECT_TRUE(list.clipsToBounds());
}

// DejaVu's accents stacked over a capital rise 1 point over the line of text.
constexpr double kAccentRise = 1;

// The top row's texts, accents and emoticons are drawn whole: inside the
// list, inside what their labels show, and clear of the list's left edge.
TEST_F(ChatPopupFlowTest, TheTopRowsAccentsAndEmoticonsAreDrawnWholeInsideTheList)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    table->onChatFromWithId(8, "", "Ấn thắng :D");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    settle();
    auto row = std::dynamic_pointer_cast<cellChat>(chat->tblHistoryChat()->cellForRowAtIndexPath({ 0, 0 }));
    ASSERT_TRUE(row && row->lblName() && row->lblContent());
    row->layoutIfNeeded();
    ASSERT_EQ(row->frame().minY(), 0);

    const platform::Rect line = row->lblContent()->frame();
    const auto pieces = row->lblContent()->drawnPieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& piece : pieces) {
        const double rise = piece.kind == EmoticonText::Piece::Kind::Word ? kAccentRise : 0;
        const double top = line.minY() + piece.frame.minY() - rise;
        EXPECT_GE(top, 0) << "'" << piece.text << "' is cut by the list's top";
        EXPECT_GE(piece.frame.minY() - rise, 0) << "'" << piece.text << "' is cut by its label's top";
        EXPECT_LE(piece.frame.maxY(), line.height()) << "'" << piece.text << "' is cut by its label's foot";
    }
    EXPECT_EQ(pieces.back().kind, EmoticonText::Piece::Kind::Picture);

    const platform::Label& name = *row->lblName();
    const auto nameLines = name.drawnLines();
    ASSERT_EQ(nameLines.size(), 1u);
    EXPECT_GE(name.frame().minY() + nameLines[0].origin.y - kAccentRise, 0);
    EXPECT_GE(name.frame().minX() + nameLines[0].origin.x, 4) << "the name touches the list's left edge";
    EXPECT_NEAR(name.frame().minY() + nameLines[0].origin.y, line.minY() + pieces.front().frame.minY(), 0.5)
        << "the name and the line stand on one line";
}

// The line's row opens the phone's panel, over the emoticons.
TEST_F(ChatPopupFlowTest, TheLineStandsAtThePanelsTopOverTheEmoticons)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat && chat->imgBg());
    const platform::Rect field = chat->imgTextField()->frame();
    EXPECT_LE(field.minY() - chat->imgBg()->frame().minY(), 28) << "an empty band over the line";
    EXPECT_LE(field.maxY() + 12, boardChat::emoticonOrigin(0, false, false).y);
}

// The return key sends the line: the field's row holds the field and the
// close button only, and the field reaches up to that button.
TEST_F(ChatPopupFlowTest, TheLinesRowHoldsTheFieldAndTheCloseButtonOnly)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat);
    const platform::Rect field = chat->txtChat()->frame();
    std::vector<std::string> onTheRow;
    double nextButton = chat->actionSheetView()->frame().width();
    for (const auto& view : chat->actionSheetView()->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (!button || button->tag() >= boardChat::kEmoticonTagBase)
            continue;
        if (button->frame().minY() < field.center().y && button->frame().maxY() > field.center().y) {
            onTheRow.push_back(button->currentTitle().value_or(""));
            nextButton = std::min(nextButton, button->frame().minX());
        }
    }
    EXPECT_EQ(onTheRow.size(), 1u);
    EXPECT_EQ(std::count(onTheRow.begin(), onTheRow.end(), Resources::getInstance().textOrEmpty("VURO_send")), 0);
    EXPECT_GT(field.maxX(), nextButton - 20) << "the field stops short of the close button";
}

// The panel rises for the keyboard but keeps its top, and so the text field, inside the window.
TEST_F(ChatPopupFlowTest, ThePanelRisesNoHigherThanTheWindowsTop)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat && chat->actionSheetView());
    const platform::Rect panel = chat->actionSheetView()->frame();
    EXPECT_EQ(panel.minY(), 0);
    EXPECT_LE(panel.maxY(), table->view().bounds().maxY());
}

// The tablet's window, set before the fixture opens it, and the phone's again after.
struct ChatTabletIdiom {
    ChatTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~ChatTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

class ChatPopupOnTabletTest : private ChatTabletIdiom, public ChatPopupFlowTest { };

// On the tablet the panel rises to 30 under the window's top, wherever it slid in.
TEST_F(ChatPopupOnTabletTest, ThePanelRisesTo30UnderTheTop)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat && chat->actionSheetView());
    settle();
    EXPECT_EQ(chat->actionSheetView()->frame().origin, (platform::Point { 0, 30 }));
}

// On the tablet the panel stands 30 under the window's top: its picture
// reaches up over the table's top bar, the line opens it, and the emoticons
// stand apart from the history over them and from the panel's foot.
TEST_F(ChatPopupOnTabletTest, ThePanelCoversTheTopBarAndHoldsTheEmoticonsApartUnderTheHistory)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto chat = openChat();
    ASSERT_TRUE(chat && chat->imgBg() && chat->tblHistoryChat());
    settle();
    const platform::View& window = table->view();
    const platform::Rect picture = chat->imgBg()->convertRectTo(chat->imgBg()->bounds(), &window);
    const double panelTop = chat->actionSheetView()->convertRectTo(chat->actionSheetView()->bounds(), &window).minY();
    ASSERT_EQ(panelTop, 30);
    int topBar = 0;
    for (const auto& view : window.subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (!button || button->isHidden() || button->frame().minY() >= panelTop)
            continue;
        ++topBar;
        EXPECT_TRUE(picture.containsInclusive(button->frame().origin) && picture.containsInclusive({ button->frame().maxX(), button->frame().maxY() })) << button->currentTitle().value_or("a top-bar button") << " shows over the panel";
    }
    EXPECT_GT(topBar, 0);

    const platform::Rect field = chat->imgTextField()->convertRectTo(chat->imgTextField()->bounds(), &window);
    EXPECT_LE(field.minY() - picture.minY(), 28) << "an empty band over the line";
    const platform::Rect history = chat->tblHistoryChat()->frame();
    const platform::Point emoticon = boardChat::emoticonOrigin(0, false, true);
    EXPECT_GE(emoticon.y - history.maxY(), 16);
    EXPECT_GE(chat->imgBg()->frame().maxY() - (emoticon.y + boardChat::emoticonSide(false, true)), 16);
}

TEST_F(ChatPopupFlowTest, LinesHeardBeforeTheChatWasFirstOpenedAreInItsHistory)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    table->onChatFromWithId(8, "", "chào");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_EQ(historyRows(*chat), std::vector<std::string> { "p8: chào" });
}

TEST_F(ChatPopupFlowTest, TypingIsHeldToFiftyUnitsAtACharacterBoundaryAndEmoticonsGoPastIt)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string a49(49, 'a');
    const Case cases[] = {
        { std::string(55, 'a'), std::string(50, 'a') },
        // A letter outside the basic plane takes two units: it does not fit whole.
        { a49 + "\xF0\x9F\x98\x80", a49 },
        { a49 + "ệ", a49 + "ệ" },
    };
    for (const auto& c : cases) {
        auto chat = openChat();
        ASSERT_TRUE(chat);
        driver.type(c.typed);
        EXPECT_EQ(chat->txtChat()->text(), c.kept);
        chat->doCancel();
        settle();
    }

    // Emoticons lengthen a full line; what goes out is cut to a hundred units.
    auto chat = openChat();
    driver.type(std::string(50, 'b'));
    auto& panel = *chat->actionSheetView();
    std::shared_ptr<platform::Button> first;
    for (const auto& view : panel.subviews()) {
        if (view->tag() == boardChat::kEmoticonTagBase)
            first = std::dynamic_pointer_cast<platform::Button>(view);
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frame().origin, boardChat::emoticonOrigin(0, false, false));
    const std::string code = Resources::getInstance().xDictEmotion().front().first;
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(driver.tap(*first));
    EXPECT_EQ(chat->txtChat()->textLength(), 50 + 40 * code.size());
    driver.pressReturn();
    auto sent = server.expectRequest(LobbyCommand::CS_CHAT_TO_BOARD);
    ASSERT_TRUE(sent);
    sent->readByte();
    sent->readByte();
    EXPECT_EQ(platform::EditableText::utf16Length(sent->readUTF().value_or("")), 100u);
}

TEST(ChatLimitTest, ALimitNeverSplitsACharacter)
{
    struct Case {
        std::string text;
        size_t limit;
        std::string kept;
    };
    const std::string decomposed = "e\xCC\xA3\xCC\x82"; // e, dot below, circumflex: one letter of three units
    const Case cases[] = {
        { "abc", 5, "abc" },
        { "abcdef", 3, "abc" },
        { "ab\xF0\x9F\x98\x80", 3, "ab" },
        { "ab" + decomposed + "x", 4, "ab" },
        { "ab" + decomposed + "x", 5, "ab" + decomposed },
        { "Việt Nam", 4, "Việt" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::EditableText::prefixWithin(c.text, c.limit), c.kept) << c.text;
}

TEST(ChatGridTest, EmoticonsFillRowsByDevice)
{
    // Thirteen a row from (30, 80) on the phone, twenty-six from (30, 320) on
    // the tablet, 30 apart across and 24 down.
    EXPECT_EQ(boardChat::emoticonOrigin(0, false, false), (platform::Point { 30, 80 }));
    EXPECT_EQ(boardChat::emoticonOrigin(12, false, false), (platform::Point { 390, 80 }));
    EXPECT_EQ(boardChat::emoticonOrigin(13, false, false), (platform::Point { 30, 104 }));
    EXPECT_EQ(boardChat::emoticonOrigin(15, false, true), (platform::Point { 480, 320 }));
    EXPECT_EQ(boardChat::emoticonOrigin(26, false, true), (platform::Point { 30, 344 }));
    for (const bool pad : { false, true })
        EXPECT_EQ(boardChat::emoticonSide(false, pad), 24);
    // The upright panel's rows hold nine.
    EXPECT_EQ(boardChat::emoticonOrigin(0, true, false), (platform::Point { 20, 170 }));
    EXPECT_EQ(boardChat::emoticonOrigin(8, true, false), (platform::Point { 260, 170 }));
    EXPECT_EQ(boardChat::emoticonOrigin(9, true, false), (platform::Point { 20, 194 }));
    EXPECT_EQ(boardChat::emoticonOrigin(15, true, false), (platform::Point { 200, 194 }));
}

} // namespace

// The tablet's history rows are the same 15-point rows of the one row file.
TEST_F(ChatPopupOnTabletTest, HistoryRowsAreFifteenPointsOfTheRowFilesText)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    table->onChatFromWithId(8, "", "chào cả bàn");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    settle();
    auto& list = *chat->tblHistoryChat();
    EXPECT_EQ(chat->tableViewHeightForRowAtIndexPath(list, { 0, 0 }), 15.0);
    auto row = std::dynamic_pointer_cast<cellChat>(list.cellForRowAtIndexPath({ 0, 0 }));
    ASSERT_TRUE(row && row->lblName() && row->lblContent());
    EXPECT_EQ(row->frame().size.height, 15.0);
    EXPECT_EQ(row->lblName()->font().pointSize(), 12.0);
    EXPECT_EQ(row->lblContent()->font().pointSize(), 12.0);
}
