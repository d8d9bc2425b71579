#include "TablePopupsFlowTest.h"

#include "app/Resources.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/cellChat.h"
#include "games/common/popups/boardChat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/EditableText.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include <algorithm>
#include <cmath>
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
    // The rows are the tables' chat rows; a flat one puts the name before the line.
    auto row = std::dynamic_pointer_cast<cellChat>(chat->tblHistoryChat()->visibleCells().front());
    ASSERT_TRUE(row && row->lblName() && row->lblContent());
    EXPECT_EQ(row->reuseIdentifier(), "CellHistoryChat");
    row->layoutIfNeeded();
    EXPECT_LT(row->lblName()->frame().maxX(), row->lblContent()->frame().minX());
    EXPECT_EQ(row->lblName()->frame().minY(), row->lblContent()->frame().minY());
    EXPECT_LE(row->lblContent()->frame().maxX(), chat->tblHistoryChat()->frame().size.width);
    const double nameEnd = row->lblName()->frame().minX() + row->lblName()->font().widthOf(row->lblName()->text());
    EXPECT_LE(row->lblContent()->frame().minX() - nameEnd, 8) << "the line stands apart from the name";

    // The line's words are black on every table: the row under them, and the
    // names on it, read at 4.5:1 or better.
    const auto luminance = [](const platform::Color& colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
    };
    const auto contrast = [&](const platform::Color& a, const platform::Color& b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    EXPECT_GE(contrast(row->backgroundColor(), platform::Color::black()), 4.5);
    EXPECT_GE(contrast(row->backgroundColor(), row->lblName()->textColor()), 4.5);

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

// A row is as tall as its line: a long one breaks over more lines beside the
// name, inside the list, rather than running out of it.
TEST_F(ChatPopupFlowTest, AHistoryRowIsAsTallAsItsLineBrokenBesideTheName)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    table->onChatFromWithId(8, "", "Bài xấu quá, ván sau mình phải gỡ lại mới được, mọi người chờ mình chút nhé =))");
    table->onChatFromWithId(8, "", "ok");
    auto chat = openChat();
    ASSERT_TRUE(chat);
    auto& list = *chat->tblHistoryChat();
    const double shortRow = chat->tableViewHeightForRowAtIndexPath(list, { 0, 0 }).value_or(0);
    const double longRow = chat->tableViewHeightForRowAtIndexPath(list, { 0, 1 }).value_or(0);
    EXPECT_GT(shortRow, 0);
    EXPECT_GT(longRow, shortRow * 1.5);
    settle();
    for (int n = 0; n < 2; ++n) {
        auto row = std::dynamic_pointer_cast<cellChat>(list.cellForRowAtIndexPath({ 0, n }));
        ASSERT_TRUE(row && row->lblName() && row->lblContent());
        row->layoutIfNeeded();
        const auto name = row->lblName()->frame();
        const auto line = row->lblContent()->frame();
        EXPECT_EQ(row->frame().size.height, n == 0 ? shortRow : longRow);
        EXPECT_EQ(name.minY(), line.minY());
        EXPECT_LE(line.minX() - (name.minX() + row->lblName()->font().widthOf(row->lblName()->text())), 8);
        EXPECT_LE(line.maxX(), list.frame().size.width);
        EXPECT_LE(line.maxY(), row->frame().size.height);
        for (const auto& piece : row->lblContent()->drawnPieces())
            EXPECT_LE(piece.frame.maxX(), line.size.width + 0.5) << piece.text;
    }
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
