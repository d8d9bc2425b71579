/*
 * Builds two-player table screens by name through ScreenRegistry, with no server or login, and
 * compares the frames, fonts and drawn text of their parts with fixed numbers. The device idiom is
 * shared, process-wide state that the layout depends on, so a test sets it before making a table
 * and puts it back to Phone at its end. A test then calls view(), brings the table to the wanted
 * state through its own methods and reads the geometry. Places in the right column are in that
 * column's coordinates; parts of different parents are first converted to the root view's.
 */
#include "app/ScreenRegistry.h"
#include "games/common/ui/TwoPlayerColumn.h"
#include "games/common/ui/TwoPlayerStakeButton.h"
#include "games/common/ui/TwoPlayerTableScreen.h"
#include "games/cotuong/ui/CoTuongView.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

// Gives a test its own settings folder and an in-memory credential store, so the tables neither
// read nor change the settings and credentials of the machine, nor what another test left.
class TwoPlayerColumnSizesTest : public testing_support::MainLoopTest {
protected:
    TwoPlayerColumnSizesTest()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
    }
    ~TwoPlayerColumnSizesTest() override
    {
        // The workers are joined before the loop is drained, so that what they posted to the main
        // loop still runs here, while the settings folder and the credential store exist.
        platform::HttpFetch::joinWorkersForTesting();
        runUntilIdle();
        // A failed ASSERT returns from a test body before its own reset, so the idiom is put back
        // here too; otherwise the next test could start as a tablet.
        platform::Device::setIdiom(Idiom::Phone);
        // Comes last because work drained from the loop above may still ask for the shared store.
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    // As a member it is ready before the constructor body takes its path, and is removed only
    // after the destructor body has drained the loop.
    testing_support::TemporaryDirectory settingsFolder;
};

// The column's rows on both devices: the picture at (25, y, 35, 35), the
// caption at (0, y + 37, 80, 18) in 12-point system type and the button at
// (0, y, 80, 50), the draw button of a first mover at x 25; rows 65 apart on
// the phone and 195 on the tablet, the same sizes on both.
TEST_F(TwoPlayerColumnSizesTest, RowsStandAtTheirPlacesWithTheSameSizesOnBothDevices)
{
    // A row is one picture, one caption and one button, so rows is the expected count of all
    // three. drawButtonX is used for the third row only; the one-row guest kind never reaches it.
    const struct {
        int32_t kind;
        int rows;
        double drawButtonX;
    } kinds[] = {
        { TwoPlayerTableScreen::kOwnerIdle, 3, 0 },
        { TwoPlayerTableScreen::kFirstMover, 3, 25 },
        { TwoPlayerTableScreen::kGuestIdle, 1, 0 },
        { TwoPlayerTableScreen::kSecondMover, 3, 0 },
    };
    for (const auto idiom : { Idiom::Phone, Idiom::Pad }) {
        platform::Device::setIdiom(idiom);
        // Rows therefore start at y 0, 65 and 130 on the phone and at 0, 195 and 390 on the
        // tablet.
        const double pitch = idiom == Idiom::Pad ? 195 : 65;
        auto table = std::dynamic_pointer_cast<CoTuongView>(ScreenRegistry::make("CoTuongView"));
        ASSERT_TRUE(table);
        table->view();
        for (const auto& c : kinds) {
            SCOPED_TRACE(std::to_string(c.kind) + (idiom == Idiom::Pad ? " tablet" : " phone"));
            // The same table goes through all four kinds, so the call must replace the rows of the
            // kind before. The guest's single row follows three rows, and any part left over would
            // break the counts below.
            table->createRightButtonsWithKindOf(c.kind);
            std::vector<platform::Rect> pictures, captions, buttons;
            // The parts are sorted by type in subview order, and the index in a list is later
            // taken as the row number. The column must therefore add its rows from top to bottom.
            for (const auto& part : table->viewRight()->subviews()) {
                if (auto* caption = dynamic_cast<platform::Label*>(part.get())) {
                    captions.push_back(caption->frame());
                    EXPECT_EQ(caption->font(), platform::Font::systemFont(12));
                } else if (dynamic_cast<platform::Button*>(part.get())) {
                    buttons.push_back(part->frame());
                } else if (dynamic_cast<platform::ImageView*>(part.get())) {
                    pictures.push_back(part->frame());
                }
            }
            // These counts must be fatal: the loop below indexes all three lists up to rows, and a
            // shorter list would be read past its end.
            ASSERT_EQ(pictures.size(), static_cast<std::size_t>(c.rows));
            ASSERT_EQ(captions.size(), pictures.size());
            ASSERT_EQ(buttons.size(), pictures.size());
            for (int row = 0; row < c.rows; ++row) {
                const double y = pitch * row;
                EXPECT_EQ(pictures[static_cast<std::size_t>(row)], (platform::Rect { 25, y, 35, 35 }));
                EXPECT_EQ(captions[static_cast<std::size_t>(row)], (platform::Rect { 0, y + 37, 80, 18 }));
                // Row 2 is the draw button's. For a first mover on the phone it is expected at
                // (25, 130, 80, 50), for a second mover at (0, 130, 80, 50).
                const double x = row == 2 ? c.drawButtonX : 0;
                EXPECT_EQ(buttons[static_cast<std::size_t>(row)], (platform::Rect { x, y, 80, 50 }));
            }
            // Ties the named buttons to their rows, which the frames alone do not: resignation is
            // the second row and draw the third. The idle kinds are left out.
            if (c.kind == TwoPlayerTableScreen::kFirstMover || c.kind == TwoPlayerTableScreen::kSecondMover) {
                EXPECT_EQ(table->btnLose()->frame().origin.y, pitch);
                EXPECT_EQ(table->btnDraw()->frame().origin.y, 2 * pitch);
            }
        }
    }
}

// On the tablet the exit and chat buttons take the column rows' form where
// they stand: the picture at (25, y, 35, 35), the caption at (0, y + 37, 80,
// 18) in 12-point system type and the button at (0, y) the width of the
// column, 80 × 50 (Caro's 80 × 60), each row clear of everything else shown.
TEST_F(TwoPlayerColumnSizesTest, TabletExitAndChatRowsTakeTheColumnRowsForm)
{
    const struct {
        const char* table;
        double buttonHeight;
    } tables[] = { { "CoTuongView", 50 }, { "CoVuaView", 50 }, { "CaroView", 60 } };
    platform::Device::setIdiom(Idiom::Pad);
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        auto table = std::dynamic_pointer_cast<TwoPlayerTableScreen>(ScreenRegistry::make(t.table));
        ASSERT_TRUE(table);
        platform::View& root = table->view();
        // No navigation stack shows the table here, so the test makes the call itself and measures
        // the places that stand after it.
        table->viewWillAppear(false);
        const double columnX = table->viewRight()->frame().origin.x;
        for (const char* picture : { "button-thoat.png", "button-chat.png" }) {
            SCOPED_TRACE(picture);
            std::shared_ptr<platform::View> icon;
            // The picture is found by its image name among the root's direct subviews, as it has
            // no accessor used here; the rest of the row is then located from it.
            for (const auto& part : root.subviews()) {
                const auto* image = dynamic_cast<const platform::ImageView*>(part.get());
                if (image && image->image() && image->image()->name() == picture)
                    icon = part;
            }
            ASSERT_TRUE(icon);
            // The row's corner is worked back from the picture, which stands 25 right of it: a
            // picture at x 425 gives a row at 400. Only x is held to the column; y may be whatever
            // the table chose.
            const platform::Point top { icon->frame().origin.x - 25, icon->frame().origin.y };
            EXPECT_EQ(top.x, columnX);
            // The origin matches by the way top was derived, so this line tests the 35 by 35 size.
            EXPECT_EQ(icon->frame(), (platform::Rect { top.x + 25, top.y, 35, 35 }));
            std::vector<const platform::View*> row { icon.get() };
            platform::Rect area = icon->frame();
            for (const auto& part : root.subviews()) {
                // Caption and button are recognised by their exact frames. One that is a point off
                // is not collected, and shows up as a wrong row size below.
                if (const auto* caption = dynamic_cast<const platform::Label*>(part.get());
                    caption && caption->frame() == platform::Rect { top.x, top.y + 37, 80, 18 }) {
                    EXPECT_EQ(caption->font(), platform::Font::systemFont(12));
                    // Going through std::string compares the text; comparing two char pointers
                    // would compare addresses.
                    if (picture == std::string("button-thoat.png")) {
                        EXPECT_EQ(part, table->lblExit());
                    }
                    row.push_back(part.get());
                } else if (dynamic_cast<const platform::Button*>(part.get())
                    && part->frame() == platform::Rect { top.x, top.y, 80, t.buttonHeight }) {
                    row.push_back(part.get());
                }
                // True when this pass has just added the part, so area grows to the whole row.
                // With a 50-high button it becomes 80 by 55, as the caption ends at y + 55; with
                // Caro's 60-high button it is 80 by 60.
                if (row.back() == part.get())
                    area = area.unionWith(part->frame());
            }
            ASSERT_EQ(row.size(), 3u);
            const platform::Rect whole = root.bounds();
            for (const auto& part : root.subviews()) {
                const bool ownRow = std::find(row.begin(), row.end(), part.get()) != row.end();
                // A part that covers the root's corner and spans its width counts as background.
                // It lies under the rows by design and would otherwise fail the overlap check;
                // hidden parts are passed over as well.
                const bool backdrop = part->frame().contains(whole.origin) && part->frame().size.width >= whole.size.width;
                if (!ownRow && !backdrop && !part->isHidden()) {
                    EXPECT_FALSE(part->frame().intersects(area)) << part->frame().origin.x << ", " << part->frame().origin.y;
                }
            }
        }
    }
    platform::Device::setIdiom(Idiom::Phone);
}

// The titles the table gives the draw and resignation buttons ("Xin chờ..."
// while an offer waits, "Xin hòa" after a refusal) stand whole beside the
// row's picture, clear of the picture and of the caption under it and at
// least 6 points inside the window's edge, in bold type of at least 9 points
// on the phone (10) and 12 on the tablet, where they keep to one line; for a
// first and a second mover on both devices.
TEST_F(TwoPlayerColumnSizesTest, PendingTitlesStandBesideTheRowsPicture)
{
    constexpr double kEdgeMargin = 6;
    // leastSize is in points. The phone lets a title wrap onto a second line, the tablet does not.
    const struct {
        Idiom idiom;
        double leastSize;
        std::size_t mostLines;
    } devices[] = { { Idiom::Phone, 9, 2 }, { Idiom::Pad, 12, 1 } };
    for (const auto& device : devices) {
        platform::Device::setIdiom(device.idiom);
        auto table = std::dynamic_pointer_cast<CoTuongView>(ScreenRegistry::make("CoTuongView"));
        ASSERT_TRUE(table);
        platform::View& root = table->view();
        for (const int32_t kind : { TwoPlayerTableScreen::kFirstMover, TwoPlayerTableScreen::kSecondMover }) {
            table->createRightButtonsWithKindOf(kind);
            for (const char* title : { "Xin chờ...", "Xin hòa" }) {
                SCOPED_TRACE(std::string(title) + " kind " + std::to_string(kind)
                    + (device.idiom == Idiom::Pad ? " tablet" : " phone"));
                table->setDrawButtonTitle(title);
                table->setResignButtonTitle(title);
                for (const auto& button : { table->btnDraw(), table->btnLose() }) {
                    // The title has just changed, so the button is laid out before its label is
                    // measured; otherwise the font and lines could still be those of the title
                    // before.
                    button->layoutIfNeeded();
                    const platform::Label& label = button->titleLabel();
                    const double rowTop = button->frame().origin.y;
                    // Holds what the title must not touch, in root coordinates, because the title
                    // lies inside the button while picture and caption lie in the column. The
                    // rowTop comparisons pick the parts of this button's row: for a row at 65, the
                    // caption at 102.
                    std::vector<platform::Rect> others;
                    for (const auto& part : table->viewRight()->subviews()) {
                        if (part->frame().origin.y == rowTop && dynamic_cast<platform::ImageView*>(part.get()))
                            others.push_back(part->convertRectTo(part->bounds(), &root));
                        if (part->frame().origin.y == rowTop + 37 && dynamic_cast<platform::Label*>(part.get())) {
                            const auto* caption = static_cast<platform::Label*>(part.get());
                            // The drawn lines are taken instead of the caption's 80-wide frame, so
                            // a title may enter the frame's empty part but not its text.
                            for (const auto& line : caption->drawnLines())
                                others.push_back(part->convertRectTo(
                                    { line.origin.x, line.origin.y, line.width, caption->font().lineHeight() },
                                    &root));
                        }
                    }
                    // One picture and one caption line; a caption wrapped onto two lines would
                    // make three and fail here.
                    ASSERT_EQ(others.size(), 2u);
                    EXPECT_TRUE(label.font().isBold());
                    EXPECT_GE(label.font().pointSize(), device.leastSize);
                    EXPECT_LE(label.drawnLines().size(), device.mostLines);
                    std::string shown;
                    for (const auto& line : label.drawnLines()) {
                        // Joining the lines with a space undoes the wrapping: "Xin" and "hòa" give
                        // "Xin hòa" again. A shortened title would not match the full one at the
                        // end.
                        shown += (shown.empty() ? "" : " ") + line.text;
                        const platform::Rect drawn = label.convertRectTo(
                            { line.origin.x, line.origin.y, line.width, label.font().lineHeight() }, &root);
                        for (const auto& other : others) {
                            EXPECT_FALSE(drawn.intersects(other)) << line.text;
                        }
                        EXPECT_GE(drawn.minX(), 0);
                        // The margin applies to the right edge only: in a window 480 wide the text
                        // must end by 474, while on the left it may start at 0.
                        EXPECT_LE(drawn.maxX(), root.bounds().size.width - kEdgeMargin) << line.text;
                    }
                    EXPECT_EQ(shown, title);
                }
            }
        }
    }
    platform::Device::setIdiom(Idiom::Phone);
}

// The stake button's places and fonts on both devices: Cờ tướng's idle place
// on the board in bold 13 (15 on the tablet), the left edge in system 10 while
// a game runs; Cờ vua's own, bold 13 on both devices after its first place.
TEST_F(TwoPlayerColumnSizesTest, StakeButtonsStandWhereEachTableSays)
{
    using State = TwoPlayerStakeButton::State;
    // appear and appearFont are expected after viewWillAppear, idle and idleFont after the
    // button's animation. They differ only for Cờ vua on the tablet, where the width goes from 130
    // to 160 and the type from bold 15 to bold 13.
    const struct {
        Idiom idiom;
        const char* table;
        bool appearing;
        platform::Rect appear;
        platform::Font appearFont;
        platform::Rect idle;
        platform::Font idleFont;
    } cases[] = {
        { Idiom::Phone, "CoTuongView", true, { 180, 132, 130, 52 }, platform::Font::boldSystemFont(13),
            { 180, 132, 130, 52 }, platform::Font::boldSystemFont(13) },
        { Idiom::Pad, "CoTuongView", true, { 440, 340, 160, 70 }, platform::Font::boldSystemFont(15),
            { 440, 340, 160, 70 }, platform::Font::boldSystemFont(15) },
        { Idiom::Phone, "CoVuaView", true, { 195, 128, 130, 52 }, platform::Font::boldSystemFont(13),
            { 195, 128, 130, 52 }, platform::Font::boldSystemFont(13) },
        { Idiom::Pad, "CoVuaView", true, { 430, 350, 130, 70 }, platform::Font::boldSystemFont(15),
            { 430, 350, 160, 70 }, platform::Font::boldSystemFont(13) },
    };
    for (const auto& c : cases) {
        platform::Device::setIdiom(c.idiom);
        SCOPED_TRACE(std::string(c.table) + (c.idiom == Idiom::Pad ? " tablet" : " phone"));
        auto table = std::dynamic_pointer_cast<TwoPlayerTableScreen>(ScreenRegistry::make(c.table));
        ASSERT_TRUE(table);
        table->view();
        table->viewWillAppear(false);
        EXPECT_EQ(table->btnCuoc()->frame(), c.appear);
        EXPECT_EQ(table->btnCuoc()->titleLabel().font(), c.appearFont);
        table->animationForButtonCuoc();
        runUntilIdle();
        // Time is moved on before the idle look is read, since a frame read during the animation
        // need not be the final one.
        advance(0.7);
        EXPECT_EQ(table->btnCuoc()->frame(), c.idle);
        EXPECT_EQ(table->btnCuoc()->titleLabel().font(), c.idleFont);
    }
    platform::Device::setIdiom(Idiom::Phone);
    // tableLook needs no table but answers for the current idiom, so the idiom is switched before
    // the tablet's frame is asked for.
    EXPECT_EQ(TwoPlayerStakeButton::tableLook(State::Playing).frame, (platform::Rect { 0, 118, 80, 45 }));
    EXPECT_EQ(TwoPlayerStakeButton::tableLook(State::Playing).font, platform::Font::systemFont(10));
    platform::Device::setIdiom(Idiom::Pad);
    EXPECT_EQ(TwoPlayerStakeButton::tableLook(State::Playing).frame, (platform::Rect { 0, 310, 120, 60 }));
    platform::Device::setIdiom(Idiom::Phone);
}

// Between games the tablet's money icon belongs to neither seat: it stands
// midway in the free stretch of the left column, between the upper seat's
// money and the lottery button, on every two-player table.
TEST_F(TwoPlayerColumnSizesTest, TabletMoneyIconStandsMidwayBetweenTheSeatAndTheLottery)
{
    platform::Device::setIdiom(Idiom::Pad);
    for (const char* name : { "CoTuongView", "CoVuaView", "CaroView" }) {
        SCOPED_TRACE(name);
        auto table = std::dynamic_pointer_cast<TwoPlayerTableScreen>(ScreenRegistry::make(name));
        ASSERT_TRUE(table);
        table->view();
        // All three are checked before they are dereferenced below, so a table lacking one fails
        // under its own name instead of crashing the run.
        ASSERT_TRUE(table->iconMoney() && table->lblMoney(2) && table->btnLotto());
        const platform::Rect icon = table->iconMoney()->frame();
        // The gaps run from the bottom of the upper seat's money to the icon's top, and from the
        // icon's bottom to the lottery button's top. With the label ending at 200, the icon from
        // 230 to 270 and the button at 304, they are 30 and 34.
        const double above = icon.minY() - table->lblMoney(2)->frame().maxY();
        const double below = table->btnLotto()->frame().minY() - icon.maxY();
        // Both gaps must be positive by themselves: an icon overlapping both neighbours by 5 would
        // give two equal gaps of -5 and pass the comparison below.
        EXPECT_GT(above, 0);
        EXPECT_GT(below, 0);
        // A difference of 8 between the gaps means the icon is at most 4 from the exact middle.
        EXPECT_LE(std::abs(above - below), 8) << above << " above, " << below << " below";
    }
    platform::Device::setIdiom(Idiom::Phone);
}

} // namespace
