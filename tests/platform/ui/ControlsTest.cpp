#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

class ControlsTest : public MainLoopTest {};

TEST_F(ControlsTest, ButtonTitleFallsBackToNormalAndItsLabelCanBeSetApart)
{
    Button button(Rect{0, 0, 80, 30});
    EXPECT_EQ(button.currentTitle(), std::nullopt);
    button.setTitle("Sẵn sàng");
    // A state without its own title shows the normal one; a disabled title can
    // still be stored and read back.
    EXPECT_EQ(button.titleForState(ControlStates::Highlighted), "Sẵn sàng");
    button.setTitle("2", ControlStates::Disabled);
    EXPECT_EQ(button.titleForState(ControlStates::Disabled), "2");
    EXPECT_EQ(button.titleLabel().text(), "Sẵn sàng");

    // The label's text set directly stays apart from the normal-state title...
    button.titleLabel().setText("Bắt đầu");
    EXPECT_EQ(button.titleForState(ControlStates::Normal), "Sẵn sàng");
    EXPECT_EQ(button.titleLabel().text(), "Bắt đầu");
    // ...until the shown state changes.
    button.setEnabled(false);
    EXPECT_EQ(button.titleLabel().text(), "2");
    button.setEnabled(true);
    EXPECT_EQ(button.titleLabel().text(), "Sẵn sàng");
}

TEST_F(ControlsTest, ButtonPicturesAndColoursPerState)
{
    Button button;
    auto normal = Image::blank({40, 40}, "52.png"), lit = Image::blank({40, 40}, "lit.png");
    button.setBackgroundImage(normal);
    button.setBackgroundImage(lit, ControlStates::Highlighted);
    button.setTitleColor(Color::orange());
    EXPECT_EQ(button.currentBackgroundImage(), normal);
    button.setHighlighted(true);
    EXPECT_EQ(button.currentBackgroundImage(), lit);
    EXPECT_EQ(button.titleLabel().textColor(), Color::orange());
    EXPECT_EQ(button.currentImage(), nullptr);
}

TEST_F(ControlsTest, ButtonPicturesSetAgainLeaveTheDisplayAlone)
{
    Button button;
    auto on = Image::blank({40, 40}, "on.png"), off = Image::blank({40, 40}, "off.png");
    button.setBackgroundImage(on);
    button.setImage(off);
    const auto before = View::displayGeneration();
    button.setBackgroundImage(on);
    button.setImage(off);
    EXPECT_EQ(View::displayGeneration(), before);
    button.setBackgroundImage(off);
    EXPECT_GT(View::displayGeneration(), before);
    const auto changed = View::displayGeneration();
    button.setImage(nullptr);
    EXPECT_GT(View::displayGeneration(), changed);
    EXPECT_EQ(button.currentImage(), nullptr);
}

// A title set against the left of a background picture stands clear of the
// picture's rim, further on a taller button; other titles span the button.
TEST_F(ControlsTest, AButtonsLeftSetTitleKeepsClearOfItsPicturesRim)
{
    struct Case {
        Button::ContentAlignment alignment;
        bool picture;
        double height;
        double inset;
    };
    for (const auto& c : {Case {Button::ContentAlignment::Left, true, 24, 7}, Case {Button::ContentAlignment::Left, true, 60, 15},
             Case {Button::ContentAlignment::Left, false, 24, 0}, Case {Button::ContentAlignment::Center, true, 24, 0}}) {
        SCOPED_TRACE(c.height);
        Button button(Rect {0, 0, 280, c.height});
        button.setTitle("Nguyễn Văn Bình");
        button.setContentHorizontalAlignment(c.alignment);
        if (c.picture)
            button.setBackgroundImage(Image::blank({400, 30}, "box.png"));
        button.layoutIfNeeded();
        EXPECT_EQ(button.titleLabel().frame(), (Rect {c.inset, 0, 280 - 2 * c.inset, c.height}));
    }
}

// Title insets keep the title off the part of the button that a glyph takes,
// on top of the rim a left-set title keeps clear of.
TEST_F(ControlsTest, AButtonsTitleKeepsOutOfItsTitleInsets)
{
    Button button(Rect {0, 0, 86, 40});
    button.setTitle("00:58");
    button.setBackgroundImage(Image::blank({31, 40}, "plate.png"));
    button.setTitleEdgeInsets({2, 24, 4, 6});
    button.layoutIfNeeded();
    EXPECT_EQ(button.titleLabel().frame(), (Rect {24, 2, 56, 34}));
    button.setContentHorizontalAlignment(Button::ContentAlignment::Left);
    button.layoutIfNeeded();
    EXPECT_EQ(button.titleLabel().frame(), (Rect {34, 2, 36, 34}));
}

TEST_F(ControlsTest, ImageViewSaysWhenItsNextPictureIsDue)
{
    ImageView badge(Rect{0, 0, 40, 40});
    badge.setAnimationImages({Image::blank({40, 40}, "a"), Image::blank({40, 40}, "b"), Image::blank({40, 40}, "c")});
    badge.setAnimationDuration(0.3);
    badge.setAnimationRepeatCount(2);
    EXPECT_EQ(badge.nextPictureChange(), std::nullopt) << "not started";
    const double start = clock.now();
    badge.startAnimating();
    for (int step = 0; step < 6; ++step) {
        const double due = badge.nextPictureChange().value();
        EXPECT_NEAR(due - start, 0.1 * (step + 1), 1e-9) << step;
        const auto shown = badge.currentImage();
        // At the very instant it gave, the picture has changed; the last step
        // gives the still picture (none here) back.
        clock.set(due);
        EXPECT_NE(badge.currentImage(), shown) << step;
    }
    EXPECT_FALSE(badge.isAnimating());
    EXPECT_EQ(badge.nextPictureChange(), std::nullopt) << "its repeats have run out";
}

TEST_F(ControlsTest, ImageViewCyclesItsFramesForItsRepeats)
{
    std::vector<std::shared_ptr<const Image>> ring;
    for (int i = 0; i < 30; ++i)
        ring.push_back(Image::blank({40, 40}, "caro-" + std::to_string(i)));
    ImageView clock(Rect{0, 0, 40, 40});
    auto still = Image::blank({40, 40}, "still");
    clock.setImage(still);
    clock.setAnimationImages(ring);
    clock.setAnimationDuration(3.0); // 0.1 s a frame
    clock.setAnimationRepeatCount(1);
    clock.startAnimating();
    EXPECT_EQ(clock.currentImage()->name(), "caro-0");
    advance(0.15);
    EXPECT_EQ(clock.currentImage()->name(), "caro-1");
    advance(2.8);
    EXPECT_EQ(clock.currentImage()->name(), "caro-29");
    advance(0.1);
    EXPECT_FALSE(clock.isAnimating());
    EXPECT_EQ(clock.currentImage(), still);

    clock.setAnimationRepeatCount(0); // forever
    clock.startAnimating();
    advance(100.05);
    EXPECT_TRUE(clock.isAnimating());
    clock.stopAnimating();
    EXPECT_EQ(clock.currentImage(), still);
}

// A whole-screen picture has a copy at the phone's size, which the phone loads
// under the shared name, and an emoticon one at the tablet's; a device
// without a copy of its own loads the file of the name. Asked in turn, each
// device keeps its own.
TEST_F(ControlsTest, EachDeviceLoadsItsOwnCopyOfAPictureWhereThereIsOne)
{
    const struct {
        Device::Idiom idiom;
        const char* name;
        const char* file;
        Size size;
    } cases[] = {
        {Device::Idiom::Phone, "bgmain.png", "bgmain~iphone.png", {480, 320}},
        {Device::Idiom::Pad, "bgmain.png", "bgmain.png", {1024, 768}},
        {Device::Idiom::Phone, "bgmain", "bgmain~iphone.png", {480, 320}},
        {Device::Idiom::Pad, "emo_smile.png", "emo_smile~ipad.png", {48, 48}},
        {Device::Idiom::Pad, "back.png", "back.png", {30, 22}},
        {Device::Idiom::Phone, "back.png", "back.png", {30, 22}},
        {Device::Idiom::Pad, "online.png", "online.png", {40, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.idiom == Device::Idiom::Pad ? " on the tablet" : " on the phone"));
        Device::setIdiom(c.idiom);
        const auto image = Image::named(c.name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->name(), c.name);
        EXPECT_EQ(std::filesystem::path(image->path()).filename(), c.file);
        EXPECT_EQ(image->size(), c.size);
    }
    // The shared file keeps its own size on every device.
    for (const auto idiom : {Device::Idiom::Phone, Device::Idiom::Pad}) {
        Device::setIdiom(idiom);
        EXPECT_EQ(Image::sharedSize("emo_smile.png"), (Size{24, 24}));
        EXPECT_EQ(Image::sharedSize("bgmain"), (Size{1024, 768}));
        EXPECT_EQ(Image::sharedSize("no-such-picture.png"), (Size{}));
    }
    Device::setIdiom(Device::Idiom::Phone);
}

TEST_F(ControlsTest, PicturesFromBytesKnowTheirSizeAndBadBytesGiveNone)
{
    // A PNG header claiming 3 x 2 pixels.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
        0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    auto image = Image::fromData(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (Size{3, 2}));
    EXPECT_EQ(Image::fromData({1, 2, 3}), nullptr);
    EXPECT_EQ(Image::fromData({}), nullptr);
    std::vector<std::uint8_t> truncatedJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    EXPECT_EQ(Image::fromData(truncatedJpeg), nullptr);
    EXPECT_EQ(Image::named("no-such-picture.png"), nullptr);

    // For showing, a missing picture becomes one named stand-in the renderer labels.
    auto standIn = Image::namedOrStandIn("no-such-picture.png");
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(standIn->isMissing());
    EXPECT_EQ(standIn->name(), "no-such-picture.png");
    EXPECT_EQ(Image::namedOrStandIn("no-such-picture.png"), standIn);
    EXPECT_EQ(Image::namedOrStandIn(""), nullptr);
}

// A field that takes the keyboard, enough to drive the focus and typing.
class Field : public View, public TextInput {
public:
    using View::View;
    std::string text;
    bool canBecomeFirstResponder() const override { return true; }
    void touchesEnded(const Touches&, const Event&) override { becomeFirstResponder(); }
    void insertText(std::string_view t) override { text += t; }
    void deleteBackward() override
    {
        if (!text.empty())
            text.pop_back();
    }
    bool hasText() const override { return !text.empty(); }
};

TEST_F(ControlsTest, TappingAFieldGivesItTheKeyboardAndTypingGoesThere)
{
    UiDriver ui;
    auto screen = std::make_shared<ViewController>();
    ui.show(screen);
    auto name = std::make_shared<Field>(Rect{10, 10, 200, 30});
    auto pass = std::make_shared<Field>(Rect{10, 60, 200, 30});
    screen->view().addSubview(name);
    screen->view().addSubview(pass);
    ui.typeInto(*name, "Nguyễn");
    EXPECT_EQ(name->text, "Nguyễn");
    EXPECT_TRUE(name->isFirstResponder());
    ui.typeInto(*pass, "abc");
    ui.pressBackspace();
    EXPECT_EQ(pass->text, "ab");
    EXPECT_FALSE(name->isFirstResponder());

    // A field leaving the screen gives the keyboard up.
    pass->removeFromSuperview();
    EXPECT_EQ(ui.window().firstResponder(), nullptr);
    EXPECT_TRUE(name->becomeFirstResponder());
    name->resignFirstResponder();
    EXPECT_EQ(ui.window().firstResponder(), nullptr);
}

} // namespace
