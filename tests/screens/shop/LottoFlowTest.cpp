/*
 * Drives the lottery grid screen, its popups and the compact lottery panel through taps and
 * typing, while a test server reads the client's requests and sends back hand-built answers. The
 * answers used are 1400 for the seconds left, 1401 for results, 1402 for the player's bets and
 * 1403 for a purchase. Both fixtures open their screen first and take its three opening requests
 * off the server, so that what a test reads next was caused by its own steps. Tests then wait for
 * the parsed data, move the clock on for timers and delayed pictures, and only then look at
 * titles, pictures and frames. The device idiom is shared state, so tests that switch it to the
 * tablet put it back to the phone.
 */
#include "screens/lobby/LobbyFlowTest.h"

#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "screens/shop/LottoHistoryView.h"
#include "screens/shop/LottoSubView.h"
#include "screens/shop/LottoView.h"
#include "screens/shop/MoneyView.h"
#include "screens/shop/MyHistoryLottoView.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace {

using platform::ControlStates::Normal;

// Fixture for the full grid screen. The helpers below openLotto() dereference the screen it
// creates, so a test that uses them has to call it first.
class LottoFlowTest : public LobbyFlowTest {
protected:
    // The three requests must arrive in the listed order, and reading them here leaves none to be
    // mistaken for a later one. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void openLotto()
    {
        signIn();
        lotto = ScreenRegistry::make<LottoView>("LottoView");
        ASSERT_NE(lotto, nullptr);
        push(lotto);
        for (int16_t command : {LobbyCommand::CS_GET_TIME_NEXT_ROUND, LobbyCommand::CS_LOTTO_HISTORY,
                 LobbyCommand::CS_MY_LOTTO_HISTORY}) {
            ASSERT_TRUE(server.expectRequest(command)) << "asked in this order";
        }
    }

    void reply(const ReplyBytes& bytes)
    {
        ASSERT_TRUE(server.send(bytes.received()));
        settle(0.01);
        runUntilIdle();
    }

    // A number without bets opens the bet popup, which other screens share and
    // which buys the picked number with command 1403.
    void bet(int number, const char* stake)
    {
        ASSERT_TRUE(driver.tap(*lotto->numberButton(number)));
        settle(0.5);
        EXPECT_EQ(lotto->selectedNumber(), number);
        ASSERT_TRUE(lotto->mnuCuoc() && lotto->mnuCuoc()->rootView()->superview()) << "the bet popup is shown";
        // No field is named here: the stake goes to whatever has the focus once the popup is up,
        // which is why the popup is checked first and given half a second to settle.
        driver.type(stake);
        driver.pressReturn();
        settle(0.5);
    }

    // Name of the picture behind a number, which is how the tests tell a lit number from a dark
    // one. A missing button or picture gives an empty string, so the comparison fails with a
    // readable message instead of a null dereference.
    std::string pictureOf(int32_t number) const
    {
        auto button = lotto->numberButton(number);
        auto image = button ? button->backgroundImageForState(Normal) : nullptr;
        return image ? image->name() : "";
    }

    // A button without a title for its normal state reads as an empty string.
    std::string title(const std::shared_ptr<platform::Button>& button) const
    {
        return button->titleForState(Normal).value_or("");
    }

    // Set by openLotto(). A second call replaces it with a new screen, and the helpers then read
    // that one.
    std::shared_ptr<LottoView> lotto;
};

// Showing the bets on a number writes them into the text view and nothing
// more: the view keeps the frame its layout gives it, however many there are.
TEST_F(LottoFlowTest, theBetsOnANumberAreWrittenIntoTheirBoxAsItIs)
{
    // Zero bets must give an empty text, and 30 make a text long enough to tempt a view that sizes
    // itself to its content.
    for (const int bets : {0, 1, 2, 30}) {
        SCOPED_TRACE(testing::Message() << bets << " bets");
        auto popup = ScreenRegistry::make<MyHistoryLottoView>("MyHistoryLottoView");
        ASSERT_NE(popup, nullptr);
        popup->view();
        ASSERT_TRUE(popup->txvHistory());
        // Taken before any bet is added, so the comparison at the end covers both the adding and
        // the showing.
        const auto box = popup->txvHistory()->frame();
        std::string lines;
        for (int i = 0; i < bets; ++i) {
            popup->addBet(7, 500 * (i + 1));
            // The number is padded to two places after one leading space, so 7 gets two spaces
            // where 12 gets one. Two bets give "  7: 500 ZEL" and "  7: 1000 ZEL", each ending in
            // a newline, in the order they were added.
            lines += "  7: " + std::to_string(500 * (i + 1)) + " ZEL\n";
        }
        popup->setSelectedNumber(7);
        popup->showHistory();
        EXPECT_EQ(popup->txvHistory()->text(), lines);
        EXPECT_EQ(popup->txvHistory()->frame(), box);
    }
}

// The bets popup's text view stands on the popup's own panel on each device:
// no box of its own is laid behind it.
TEST_F(LottoFlowTest, theBetsStandOnThePopupsPanelWithNoBoxBehindThem)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        SCOPED_TRACE(idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
        // The idiom has to be set before the popup is made and its view loaded, since the layout
        // is chosen then.
        platform::Device::setIdiom(idiom);
        auto popup = ScreenRegistry::make<MyHistoryLottoView>("MyHistoryLottoView");
        ASSERT_NE(popup, nullptr);
        popup->view();
        ASSERT_TRUE(popup->actionSheetView() && popup->txvHistory());
        // Compares the exact class name, so labels, buttons and picture views pass and only a bare
        // View counts as a box.
        for (const auto& part : popup->actionSheetView()->subviews())
            EXPECT_NE(part->className(), "View") << "a box at " << part->frame().origin.x << "," << part->frame().origin.y;
    }
    // The idiom outlives this test, so later tests would otherwise be laid out for the tablet.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// Follows one whole round: opening, results and bets arriving, the countdown, and the clearing at
// its end. Each stage builds on the state left by the one before, so the order of the steps
// matters.
TEST_F(LottoFlowTest, theGridCountsDownShowsTheResultsAndLightsTheOpenBets)
{
    openLotto();
    auto closesIn = driver.outlet<platform::Button>(*lotto, "btnClosesIn");
    EXPECT_TRUE(closesIn->isHidden()) << "no countdown before the time arrives";
    EXPECT_EQ(title(lotto->numberButton(5)), " 5");

    // A results answer is a run of number and text pairs, and the first pair feeds the
    // last-winning button. The value -1 with an empty text shows that the button does not treat a
    // negative number as missing.
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(-1).utf("").int32(7).utf("kỳ 11").received()));
    auto lastWinning = driver.outlet<platform::Button>(*lotto, "btnLastWinning");
    ASSERT_TRUE(waitUntil([&] { return title(lastWinning) == "-1"; })) << "a first result of -1 is shown as it is";
    // Each bet is a number, a stake and a used flag: 12 for 500 is still open, 3 for 1000 is used.
    // Only the open one may light up.
    ASSERT_TRUE(server.send(ReplyBytes(1402).int32(12).int32(500).boolean(false).int32(3).int32(1000).boolean(true).received()));
    ASSERT_TRUE(waitUntil([&] { return lotto->dataMyHistory().size() == 2; }));
    // Checked as soon as the bets are parsed, before the clock has moved the half second, so it
    // proves the delay as well as the starting picture.
    EXPECT_EQ(pictureOf(12), "icon_dark.png") << "lit half a second later";
    driver.advance(0.7);
    EXPECT_EQ(pictureOf(12), "icon_bright.png");
    EXPECT_EQ(pictureOf(3), "icon_dark.png") << "a used bet stays dark";

    // Tapping a number with bets shows them; the popup keeps the picked number.
    driver.tap(*lotto->numberButton(12));
    settle(0.5);
    auto bets = lotto->myHistoryView();
    EXPECT_EQ(bets->selectedNumber(), 12);
    EXPECT_EQ(lotto->selectedNumber(), 12);
    ASSERT_TRUE(bets->txvHistory());
    EXPECT_EQ(bets->txvHistory()->text(), " 12: 500 ZEL\n");
    // The popup is closed before the countdown starts, so the rest of the round plays on the bare
    // grid.
    bets->close();
    settle();

    // The countdown shows 3, 2, 1, a second each; the tick that finds 0 ends the round.
    ASSERT_TRUE(server.send(ReplyBytes(1400).int32(3).received()));
    ASSERT_TRUE(waitUntil([&] { return !closesIn->isHidden(); }));
    EXPECT_EQ(title(closesIn), "3");
    // The title is 3 on arrival and still 1 after three seconds. The round ends on the fourth
    // second, so a time of n lasts n + 1 ticks.
    driver.advance(3.0);
    EXPECT_EQ(title(closesIn), "1");
    driver.advance(1.0);
    EXPECT_TRUE(closesIn->isHidden());
    // The next request is taken whatever it is and its command compared afterwards, which checks
    // the order too: first the new time, then the results.
    auto time = server.nextRequest();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->commandId(), LobbyCommand::CS_GET_TIME_NEXT_ROUND);
    auto results = server.nextRequest();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->commandId(), LobbyCommand::CS_LOTTO_HISTORY);
    settle();
    // On opening, the screen sends a third request for the bets. Here nothing may follow the
    // results request, because the client clears its bets itself, as the next two checks show.
    EXPECT_TRUE(server.nothingSentBeforeBarrier()) << "the bets are not asked for at the round's end";
    EXPECT_EQ(pictureOf(12), "icon_dark.png");
    EXPECT_TRUE(bets->boughtHistory().empty());

    // An empty results list hides the winning number.
    ASSERT_TRUE(server.send(ReplyBytes(1401).received()));
    ASSERT_TRUE(waitUntil([&] { return lastWinning->isHidden(); }));
    driver.advance(8.0);
}

// Two bets are sent before either is answered. A purchase answer carries no number, so the client
// has to match answers to bets in the order they were sent.
TEST_F(LottoFlowTest, anAcceptedBetLightsItsOwnNumberWhateverIsPickedWhenTheAnswerComes)
{
    openLotto();
    bet(7, "500");
    bet(12, "800");
    // The requests must leave in the order of the bets, each with the number first and the stake
    // second.
    for (auto [number, stake] : {std::pair {7, 500}, std::pair {12, 800}}) {
        auto bet = server.expectRequest(LobbyCommand::CS_BUY_LOTTO);
        ASSERT_TRUE(bet);
        EXPECT_EQ(bet->readInt(), number);
        EXPECT_EQ(bet->readInt(), stake);
    }

    // The first answer comes while 12 is picked: it marks 7, the number of that bet.
    ASSERT_TRUE(server.send(ReplyBytes(1403).boolean(true).int32(500).utf("Đã mua số 7").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }));
    EXPECT_EQ(driver.visibleAlert()->message(), "Đã mua số 7");
    // Lighting is delayed, so the clock passes the half second before the pictures are compared.
    // That also gives a wrongly marked 12 the time to show.
    driver.advance(0.7);
    EXPECT_EQ(pictureOf(7), "icon_bright.png");
    EXPECT_EQ(pictureOf(12), "icon_dark.png");
    // The bets are kept by the number as plain text, "7", while the stored line pads it to two
    // places. A missing key throws and fails the test.
    EXPECT_EQ(lotto->myHistoryView()->boughtHistory().at("7"), "  7: 500 ZEL\n");

    // This second answer falls to the bet on 12. Being refused, it must leave the picture dark
    // even after the lighting delay.
    ASSERT_TRUE(server.send(ReplyBytes(1403).boolean(false).int32(0).utf("Hết giờ mua").received()));
    driver.advance(0.7);
    EXPECT_EQ(pictureOf(12), "icon_dark.png") << "a refused bet marks nothing";
}

// The number grid: 8 a row of 50 x 50 at x = 10 + 60c, y = 60r on the phone
// (content 480 x 780), titled "%2d" in bold 14.
TEST_F(LottoFlowTest, theGridStandsOnItsSixtyPointPitch)
{
    openLotto();
    // The first number, the last and first on either side of a row break, and the last of the
    // grid.
    for (const int number : {0, 7, 8, 99}) {
        SCOPED_TRACE(number);
        auto button = lotto->numberButton(number);
        ASSERT_TRUE(button);
        // The row is an integer division and the column its remainder. 8 stands at x = 10, y = 60,
        // and 99 at column 3 of row 12, so x = 190, y = 720.
        EXPECT_EQ(button->frame(), (platform::Rect {10 + 60.0 * (number % 8), 60.0 * (number / 8), 50, 50}));
        EXPECT_EQ(button->titleLabel().font(), platform::Font::boldSystemFont(14));
        EXPECT_EQ(title(button), Util::format("%2d", {number}));
    }
    auto grid = std::dynamic_pointer_cast<platform::ScrollView>(lotto->outletNamed("scrollView"));
    ASSERT_TRUE(grid);
    // Eight columns of 60 give 480. A hundred numbers need 13 rows, the last one holding four, and
    // 13 times 60 is 780.
    EXPECT_EQ(grid->contentSize(), (platform::Size {480, 780}));
}

// The results popup's rows: 180 x 20 labels in bold 12, under a 20-point
// header; a result reads "%2d", ten spaces and its text.
TEST_F(LottoFlowTest, theResultsRowsAreOneHundredEightyByTwenty)
{
    openLotto();
    ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*lotto, "btnKetqua")));
    settle(0.5);
    auto results = lotto->lottoHistoryView();
    ASSERT_TRUE(results);
    EXPECT_FALSE(results->outletNamed("lblTitle"));
    // openLotto() has already read the results request sent by the grid, so this one can only come
    // from the popup.
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_LOTTO_HISTORY, 10.0));
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(7).utf("kỳ 12").int32(42).utf("kỳ 11").received()));
    ASSERT_TRUE(waitUntil([&] { return results->lottoHistory().size() == 2; }, 10.0));
    settle();
    auto& table = *std::dynamic_pointer_cast<platform::TableView>(results->outletNamed("tblHistory"));
    // The delegate and the data source are asked directly, so the sizes and the row do not depend
    // on what the table has on screen.
    EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0)), 20);
    EXPECT_EQ(table.delegate()->tableViewHeightForHeaderInSection(table, 0), 20);
    auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0));
    ASSERT_TRUE(cell && !cell->contentView().subviews().empty());
    auto* row = dynamic_cast<platform::Label*>(cell->contentView().subviews().front().get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->frame(), (platform::Rect {0, 0, 180, 20}));
    EXPECT_EQ(row->font(), platform::Font::boldSystemFont(12));
    EXPECT_EQ(row->text(), " 7          kỳ 12");
}

// The results popup asks for the results as it opens, with no spinner of its
// own, and lists them when they come.
TEST_F(LottoFlowTest, theResultsPopupAsksForTheResultsAsItOpens)
{
    openLotto();
    ASSERT_TRUE(driver.tap(*driver.outlet<platform::Button>(*lotto, "btnKetqua")));
    settle(0.5);
    auto results = lotto->lottoHistoryView();
    ASSERT_TRUE(results && results->rootView()->superview()) << "the results popup is shown";
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_LOTTO_HISTORY, 10.0));
    // Checked here with the request still unanswered, when a spinner would be turning, and again
    // after the results are in.
    EXPECT_FALSE(results->isLoading());
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 12").int32(7).utf("kỳ 11").received()));
    ASSERT_TRUE(waitUntil([&] { return results->lottoHistory().size() == 2; }, 10.0));
    EXPECT_FALSE(results->isLoading());
}

// An answer lost with a dropped connection never comes: after a new sign-in the
// first answer is the new bet's, not the lost one's.
TEST_F(LottoFlowTest, aBetWhoseAnswerWasLostInADropMarksNothingOnTheNextConnection)
{
    openLotto();
    bet(7, "500");
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_BUY_LOTTO, 10.0));
    server.dropClient();
    // A stack of one means the client has gone back to its first screen after the drop. Signing in
    // again before that would run into the screens still being taken down.
    ASSERT_TRUE(waitUntil([&] { return driver.navigationStack().size() == 1; }, 10.0));
    settle();
    // The drop may or may not leave an alert up. One that is there has to be closed, or it would
    // stand over the new sign-in and satisfy the later wait for the purchase alert.
    if (driver.visibleAlert())
        driver.tapAlertButton(driver.alertButtonTitles().front());
    settle();

    // Signs in afresh and makes a new grid screen, so the pictures read below are those of the new
    // screen.
    openLotto();
    bet(12, "800");
    auto request = server.expectRequest(LobbyCommand::CS_BUY_LOTTO, 10.0);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->readInt(), 12);
    ASSERT_TRUE(server.send(ReplyBytes(1403).boolean(true).int32(800).utf("Đã mua số 12").received()));
    ASSERT_TRUE(waitUntil([&] { return driver.visibleAlert() != nullptr; }, 10.0));
    driver.advance(0.7);
    EXPECT_EQ(pictureOf(12), "icon_bright.png");
    // Had the lost bet on 7 survived the drop, it would have been first in line for this answer,
    // and 7 would be lit instead of 12.
    EXPECT_EQ(pictureOf(7), "icon_dark.png");
}

// Fixture for the compact panel, which is reached through the money screen that hosts it rather
// than pushed by itself.
class LottoPanelFlowTest : public LobbyFlowTest {
protected:
    void openPanel()
    {
        signIn();
        host = ScreenRegistry::make<MoneyView>("MoneyView");
        push(host);
        // The host's own request is taken before the panel is shown, so that the panel's three
        // follow with nothing in front of them.
        ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_CHARGE_MONEY_INFO));
        host->showLottoSubView();
        settle();
        panel = std::dynamic_pointer_cast<LottoSubView>(host->lottoSubView());
        ASSERT_NE(panel, nullptr);
        // The host tells the panel only that it will appear: the status strip
        // stays transparent until a new round blinks it in.
        EXPECT_EQ(driver.outlet<platform::View>(*panel, "viewStatus")->alpha(), 0.0);
        for (int16_t command : {LobbyCommand::CS_GET_TIME_NEXT_ROUND, LobbyCommand::CS_LOTTO_HISTORY,
                 LobbyCommand::CS_MY_LOTTO_HISTORY})
            ASSERT_TRUE(server.expectRequest(command));
    }

    // The text of row `row` of a table of the panel.
    static std::string rowText(platform::TableView& table, int row)
    {
        // Gives the first label's text. A row for which the table returns no cell, or a cell
        // without a label, gives an empty string.
        auto cell = table.cellForRowAtIndexPath(platform::IndexPath::forRow(row, 0));
        if (!cell)
            return {};
        for (const auto& view : cell->contentView().subviews()) {
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view))
                return label->text();
        }
        return {};
    }

    std::shared_ptr<MoneyView> host;
    std::shared_ptr<LottoSubView> panel;
};

// The panel's tables: headers and rows 20 points high on the phone and 30 on
// the tablet; the bets 240 x 20 / 380 x 30, the results 170 x 20 / 300 x 30, in
// bold 12 / 14. The seconds left stand alone on their button.
void expectPanelTables(testing_support::UiDriver& driver, LottoSubView& panel, bool pad)
{
    // Row 0 of both tables is asked for below, so the caller must have at least one bet and one
    // result loaded.
    struct Case {
        const char* table;
        platform::Size size;
    };
    const double font = pad ? 14 : 12;
    const Case cases[] = {
        {"myHistory", pad ? platform::Size {380, 30} : platform::Size {240, 20}},
        {"lottoHistory", pad ? platform::Size {300, 30} : platform::Size {170, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        auto& table = *driver.outlet<platform::TableView>(panel, c.table);
        EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0)), c.size.height);
        EXPECT_EQ(table.delegate()->tableViewHeightForHeaderInSection(table, 0), c.size.height);
        auto header = table.delegate()->tableViewViewForHeaderInSection(table, 0);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->frame(), (platform::Rect {{0, 0}, c.size}));
        // Every part of the header has to cover it fully, while the font applies to labels alone,
        // so a background part passes through the same loop.
        for (const auto& view : header->subviews()) {
            EXPECT_EQ(view->frame(), (platform::Rect {{0, 0}, c.size}));
            if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) {
                EXPECT_EQ(label->font(), platform::Font::boldSystemFont(font));
            }
        }
        auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0));
        ASSERT_TRUE(cell && cell->contentView().subviews().size() == 1);
        auto row = std::dynamic_pointer_cast<platform::Label>(cell->contentView().subviews().front());
        ASSERT_TRUE(row);
        EXPECT_EQ(row->frame(), (platform::Rect {{0, 0}, c.size}));
        EXPECT_EQ(row->font(), platform::Font::boldSystemFont(font));
    }
    EXPECT_FALSE(panel.outletNamed("lblTimeUnit"));
}

TEST_F(LottoPanelFlowTest, theTablesRowsAndHeadersHaveTheirSizesAndFonts)
{
    openPanel();
    ASSERT_TRUE(server.send(ReplyBytes(1402).int32(12).int32(1500).boolean(false).received()));
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 12").received()));
    // Waits for both lists, because the two answers fill different tables and the size checks need
    // a row in each.
    ASSERT_TRUE(waitUntil([&] { return panel->tickets().size() == 1 && panel->history().size() == 1; }));
    expectPanelTables(driver, *panel, false);
}

// The compact panel carries no title of its own on either device: no label
// reads "VURO_Lotto" in it.
TEST_F(LottoFlowTest, theCompactPanelHasNoTitleLabel)
{
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        auto panel = ScreenRegistry::make<LottoSubView>("LottoSubView");
        ASSERT_NE(panel, nullptr);
        panel->view();
        // Walks the whole view tree with a list of parts still to visit, so a title nested at any
        // depth is found. The bare pointers stay valid because the panel lives until the end of
        // the loop body.
        std::vector<const platform::View*> parts {panel->rootView().get()};
        while (!parts.empty()) {
            const platform::View* part = parts.back();
            parts.pop_back();
            if (const auto* label = dynamic_cast<const platform::Label*>(part)) {
                // The label is compared with the text that the key stands for, not with the key
                // itself.
                EXPECT_NE(label->text(), text("VURO_Lotto")) << (idiom == platform::Device::Idiom::Pad ? "tablet" : "phone");
            }
            for (const auto& child : part->subviews())
                parts.push_back(child.get());
        }
    }
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

// Switches to the tablet for as long as the object lives and goes back to the phone when it is
// destroyed, however the test ends.
struct LottoTabletIdiom {
    LottoTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~LottoTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

// Bases are built in the order written and destroyed in reverse. The idiom is therefore the
// tablet's before the flow fixture is constructed and goes back only after that fixture is gone;
// swapping the two would break this.
class LottoPanelOnTabletTest : private LottoTabletIdiom, public LottoPanelFlowTest { };

TEST_F(LottoPanelOnTabletTest, theTablesRowsAndHeadersHaveTheirSizesAndFonts)
{
    openPanel();
    ASSERT_TRUE(server.send(ReplyBytes(1402).int32(12).int32(1500).boolean(false).received()));
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 12").received()));
    ASSERT_TRUE(waitUntil([&] { return panel->tickets().size() == 1 && panel->history().size() == 1; }));
    expectPanelTables(driver, *panel, true);
}

// Slid in over the money screen, the panel ends above the screen's buttons, and
// five results fill its results table with less than a row left under them.
void expectPanelFitsItsHost(testing_support::UiDriver& driver, MoneyView& host, LottoSubView& panel)
{
    auto sheet = driver.outlet<platform::View>(panel, "actionSheetView");
    for (const char* button : {"lblTangZel", "lblHuongDan", "lblDangXuat"})
        EXPECT_LE(sheet->frame().maxY(), driver.outlet<platform::Label>(host, button)->frame().minY()) << button;
    auto& results = *driver.outlet<platform::TableView>(panel, "lottoHistory");
    const double row = *results.delegate()->tableViewHeightForRowAtIndexPath(results, platform::IndexPath::forRow(0, 0));
    // One header and five rows: on the phone 20 + 5 * 20 = 120, so the table must be at least 120
    // and less than 140 high. On the tablet it is 180 and less than 210.
    const double filled = *results.delegate()->tableViewHeightForHeaderInSection(results, 0) + 5 * row;
    EXPECT_GE(results.frame().height(), filled);
    EXPECT_LT(results.frame().height() - filled, row);
}

TEST_F(LottoPanelFlowTest, thePanelFitsAboveTheMoneyScreensButtons)
{
    openPanel();
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 14").int32(7).utf("kỳ 13").int32(88).utf("kỳ 12")
                                .int32(31).utf("kỳ 11").int32(15).utf("kỳ 10").received()));
    ASSERT_TRUE(waitUntil([&] { return panel->history().size() == 5; }));
    expectPanelFitsItsHost(driver, *host, *panel);
}

TEST_F(LottoPanelOnTabletTest, thePanelFitsAboveTheMoneyScreensButtons)
{
    openPanel();
    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 14").int32(7).utf("kỳ 13").int32(88).utf("kỳ 12")
                                .int32(31).utf("kỳ 11").int32(15).utf("kỳ 10").received()));
    ASSERT_TRUE(waitUntil([&] { return panel->history().size() == 5; }));
    expectPanelFitsItsHost(driver, *host, *panel);
}

// On the tablet the bet entry is one row under the two tables: the number, the
// stake and the button of one size, from the results table's left edge to the
// bets table's right edge, with the tables' own gap between them.
TEST_F(LottoPanelOnTabletTest, theBetEntryIsOneRowUnderTheTables)
{
    openPanel();
    const auto results = driver.outlet<platform::View>(*panel, "lottoHistory")->frame();
    const auto bets = driver.outlet<platform::View>(*panel, "myHistory")->frame();
    // The results table is the left one, so its right edge and the bets table's left edge bound
    // the gap that the entry row must repeat.
    const double gap = bets.minX() - results.maxX();
    const platform::Rect row[] = {driver.outlet<platform::View>(*panel, "txfNumber")->frame(),
        driver.outlet<platform::View>(*panel, "txfMoney")->frame(), driver.outlet<platform::View>(*panel, "btnOK")->frame()};
    EXPECT_EQ(row[0].minX(), results.minX());
    EXPECT_EQ(row[2].maxX(), bets.maxX());
    // Starts at 1 because each part is measured against its left neighbour, while size and top are
    // compared with the first part.
    for (std::size_t i = 1; i < std::size(row); ++i) {
        EXPECT_EQ(row[i].size, row[0].size) << i;
        EXPECT_EQ(row[i].minY(), row[0].minY()) << i;
        EXPECT_EQ(row[i].minX() - row[i - 1].maxX(), gap) << i;
    }
    // The tables may differ in height, so the row has to clear the lower of the two bottoms.
    EXPECT_GE(row[0].minY(), std::max(results.maxY(), bets.maxY()));
}

TEST_F(LottoPanelFlowTest, aBetIsCheckedBeforeItLeaves)
{
    openPanel();
    auto number = driver.outlet<platform::TextField>(*panel, "txfNumber");
    auto stake = driver.outlet<platform::TextField>(*panel, "txfMoney");
    struct Case {
        const char* number;
        const char* stake;
        const char* warning;
    };
    // Each case sits on a limit: an empty number, 100 just past the highest number, 499 just under
    // the least stake, and 99 with 500, the last values that pass. A null warning marks the
    // accepted case.
    for (const Case& c : {Case {"", "500", "VURO_LottoGeneralWarning"}, Case {"100", "500", "VURO_LottoNumberWarning"},
             Case {"99", "499", "VURO_LottoMoneyWarning"}, Case {"99", "500", nullptr}}) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.stake);
        number->setText(c.number);
        // The number is set directly but the stake is typed, which leaves the focus in the stake
        // field, so the return key that follows submits from there.
        driver.typeInto(*stake, c.stake);
        driver.pressReturn();
        settle(0.3);
        if (c.warning) {
            ASSERT_NE(driver.visibleAlert(), nullptr);
            EXPECT_EQ(driver.visibleAlert()->message(), text(c.warning));
            // A plain alert with no title and its one "OK", not one of the
            // client's dialogs with their heading.
            EXPECT_EQ(driver.visibleAlert()->className(), "AlertView");
            EXPECT_EQ(driver.visibleAlert()->title(), "");
            EXPECT_EQ(driver.alertButtonTitles(), std::vector<std::string> {"OK"});
            EXPECT_TRUE(driver.tapAlertButton("OK"));
            settle(0.3);
            EXPECT_TRUE(server.nothingSentBeforeBarrier());
            // Empties the field before the next case types its own stake into it.
            stake->setText("");
            continue;
        }
        auto bet = server.expectRequest(LobbyCommand::CS_BUY_LOTTO);
        ASSERT_TRUE(bet);
        EXPECT_EQ(bet->readInt(), 99);
        EXPECT_EQ(bet->readInt(), 500);
        // After a purchase request the panel asks for the bets again without waiting for an
        // answer; the server has sent none here.
        EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_MY_LOTTO_HISTORY));
        EXPECT_EQ(number->text(), "");
    }
    // Only digits can be typed.
    driver.typeInto(*number, "4a2");
    EXPECT_EQ(number->text(), "42");
}

TEST_F(LottoPanelFlowTest, theCountdownEndsTheRoundAndTheTablesShowTheReplies)
{
    openPanel();
    ASSERT_TRUE(server.send(ReplyBytes(1402).received()));
    ASSERT_TRUE(waitUntil([&] { return panel->tickets().size() == 1; }));
    EXPECT_EQ(panel->tickets()[0].number(), -1) << "an empty list shows one no-data row";
    auto bets = driver.outlet<platform::TableView>(*panel, "myHistory");
    EXPECT_EQ(bets->numberOfRowsInSection(0), 1);
    // A bet reads its number, a spaced colon, the stake as a plain number and "ZEL".
    ASSERT_TRUE(server.send(ReplyBytes(1402).int32(12).int32(1500).boolean(false).received()));
    // The no-data row already makes the size 1, so waiting on the size alone would pass before the
    // new answer is read. The number tells the two apart.
    ASSERT_TRUE(waitUntil([&] { return panel->tickets().size() == 1 && panel->tickets()[0].number() == 12; }));
    EXPECT_EQ(rowText(*bets, 0), "12 : 1500 ZEL");

    ASSERT_TRUE(server.send(ReplyBytes(1401).int32(42).utf("kỳ 12").int32(7).utf("kỳ 11").received()));
    ASSERT_TRUE(waitUntil([&] { return panel->history().size() == 2; }));
    auto results = driver.outlet<platform::TableView>(*panel, "lottoHistory");
    EXPECT_EQ(results->numberOfRowsInSection(0), 2);

    ASSERT_TRUE(server.send(ReplyBytes(1400).int32(5).received()));
    ASSERT_TRUE(waitUntil([&] { return panel->isCounting(); }));
    // A second time replaces the countdown: no two timers.
    ASSERT_TRUE(server.send(ReplyBytes(1400).int32(0).received()));
    ASSERT_TRUE(waitUntil([&] { return panel->remainSeconds() == 0; }));
    driver.advance(1.0);
    EXPECT_EQ(driver.outlet<platform::Button>(*panel, "btnTime")->titleForState(Normal), " 0");
    // Unlike the grid screen, the panel asks for the bets as well when a round ends, so the same
    // three requests as on opening come again.
    for (int16_t command : {LobbyCommand::CS_GET_TIME_NEXT_ROUND, LobbyCommand::CS_LOTTO_HISTORY,
             LobbyCommand::CS_MY_LOTTO_HISTORY}) {
        auto request = server.nextRequest();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->commandId(), command);
    }
    // No new time has been sent, so the panel must stay idle: another second brings no request and
    // no running countdown.
    driver.advance(1.0);
    EXPECT_TRUE(server.nothingSentBeforeBarrier()) << "the old countdown is gone";
    EXPECT_FALSE(panel->isCounting());
    driver.advance(8.0);
}

} // namespace
