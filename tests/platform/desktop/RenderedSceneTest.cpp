#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"
#include "ColoredBox.h"
#include "support/TemporaryDirectory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

struct Pixel {
    int r = 0, g = 0, b = 0;
};

// A screenshot read back for checking.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file)
    {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) {
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() { SDL_FreeSurface(m_surface); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;

    bool loaded() const { return m_surface != nullptr; }
    int width() const { return m_surface->w; }
    int height() const { return m_surface->h; }
    Pixel at(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    // How many pixels of a box are clearly darker than the white page.
    int darkPixels(int x0, int y0, int w, int h) const
    {
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                count += at(x, y).r < 128 ? 1 : 0;
        return count;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

bool near(Pixel p, int r, int g, int b, int tolerance = 24)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// A 2 x 2 checker of red and blue, 16 pixels a square, as PNG bytes.
std::vector<std::uint8_t> checkerPng()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool red = (x < 16) == (y < 16);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, red ? 255 : 0, 0, red ? 0 : 255, 255);
        }
    }
    std::vector<std::uint8_t> bytes;
    testing_support::TemporaryDirectory dir;
    const auto file = dir / "checker.png";
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb")) {
        const Sint64 size = SDL_RWsize(in);
        bytes.resize(static_cast<std::size_t>(size));
        SDL_RWread(in, bytes.data(), 1, bytes.size());
        SDL_RWclose(in);
    }
    return bytes;
}


class RenderedScene : public testing_support::MainLoopTest {
protected:
    RenderedScene()
    {
        // Drawn off screen: no display server needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.setBackgroundColor(Color::white());
    }

    // Draws the window once and reads the picture back.
    std::unique_ptr<Shot> draw(const char* fileName = "scene.png")
    {
        DisplayOptions options;
        options.screenshotPath = dir / fileName;
        {
            SdlDisplay display(window, options);
            if (!display.isOpen() || display.run() != 0)
                return nullptr;
        }
        if (const char* keep = std::getenv("VURO_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(dir / fileName, std::filesystem::path(keep) / fileName,
                std::filesystem::copy_options::overwrite_existing);
        auto shot = std::make_unique<Shot>(dir / fileName);
        return shot->loaded() ? std::move(shot) : nullptr;
    }

    testing_support::TemporaryDirectory dir;
    Window window{{480, 320}};
};

} // namespace

// The name chooses the format: PNG by default, an uncompressed bitmap for
// ".bmp" (upper case too), with the same pixels either way.
TEST_F(RenderedScene, WritesTheScreenshotInTheFormatItsNameGives)
{
    window.addSubview(coloredBox({40, 40, 100, 80}, Color::red()));
    for (const auto& [name, magic] : std::vector<std::pair<const char*, std::string>> {
             {"scene.png", "\x89PNG"}, {"scene.bmp", "BM"}, {"SCENE.BMP", "BM"}}) {
        SCOPED_TRACE(name);
        auto shot = draw(name);
        ASSERT_TRUE(shot);
        std::ifstream file(dir / name, std::ios::binary);
        std::string head(magic.size(), '\0');
        file.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, magic);
        const Pixel inside = shot->at(90, 80), outside = shot->at(300, 200);
        EXPECT_GT(inside.r, 200);
        EXPECT_LT(inside.g, 60);
        EXPECT_GT(outside.g, 200);
    }
}

// Two rectangles that meet between pixels (the pieces of a stretched picture on a
// scaled table) meet without a column of what lies behind between them.
TEST_F(RenderedScene, RectanglesMeetingBetweenPixelsLeaveNoGap)
{
    window.addSubview(coloredBox({10.6, 40, 20.6, 20}, Color::red()));
    window.addSubview(coloredBox({31.2, 40, 20, 20}, Color::blue()));
    auto shot = draw();
    ASSERT_TRUE(shot);
    for (int x = 11; x < 51; ++x) {
        SCOPED_TRACE(x);
        const Pixel p = shot->at(x, 50);
        EXPECT_LT(p.g, 60) << "the white behind shows";
    }
}

TEST_F(RenderedScene, DrawsGeometryClippingBordersTurnsTextAndPictures)
{
    // A square turned 45 degrees: its centre is covered, its corner is not.
    auto turned = coloredBox({20, 20, 40, 40}, Color::red());
    turned->setTransform(AffineTransform::rotation(std::numbers::pi / 4));
    window.addSubview(turned);

    // A clipping parent keeps its larger child inside.
    auto clipper = coloredBox({100, 20, 60, 60}, Color::blue());
    clipper->setClipsToBounds(true);
    clipper->addSubview(coloredBox({30, 30, 100, 100}, Color::green()));
    window.addSubview(clipper);

    // Rounded corners and a border.
    auto rounded = coloredBox({200, 20, 80, 60}, Color::yellow());
    rounded->setCornerRadius(20);
    rounded->setBorderWidth(4);
    rounded->setBorderColor(Color::black());
    window.addSubview(rounded);

    // A card turned 60 degrees about its upright axis shows narrower.
    auto card = coloredBox({300, 20, 60, 80}, Color::magenta());
    Transform3D turn = Transform3D::perspective(-1.0 / 500);
    card->setTransform3D(Transform3D::rotation(std::numbers::pi / 3, 0, 1, 0).concatenating(turn));
    window.addSubview(card);

    // Half-transparent black over white.
    auto faded = coloredBox({400, 20, 40, 40}, Color::black());
    faded->setAlpha(0.5);
    window.addSubview(faded);

    auto label = std::make_shared<Label>(Rect{20, 120, 440, 30});
    label->setText("Xin chào Việt Nam, Tiến lên miền Bắc");
    label->setFont(Font::systemFont(18));
    window.addSubview(label);

    auto picture = std::make_shared<ImageView>(Image::fromData(checkerPng()));
    picture->setFrame({20, 170, 32, 32});
    window.addSubview(picture);

    // A picture whose header reads but whose body does not decode.
    auto broken = checkerPng();
    broken.resize(60);
    auto placeholder = std::make_shared<ImageView>(Image::fromData(broken));
    placeholder->setFrame({100, 170, 64, 64});
    window.addSubview(placeholder);

    testing_support::LogCapture log;
    // A bundled picture that does not exist at all.
    auto missing = std::make_shared<ImageView>(Image::namedOrStandIn("no-such-picture.png"));
    missing->setFrame({180, 170, 64, 64});
    window.addSubview(missing);

    const auto shot = draw();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 480);
    ASSERT_EQ(shot->height(), 320);

    EXPECT_TRUE(near(shot->at(40, 40), 255, 0, 0));
    EXPECT_TRUE(near(shot->at(22, 22), 255, 255, 255)) << "the turned square's corner is cut off";
    EXPECT_TRUE(near(shot->at(40, 13), 255, 0, 0)) << "and its tip reaches above the unturned square";

    EXPECT_TRUE(near(shot->at(110, 30), 0, 0, 255));
    EXPECT_TRUE(near(shot->at(150, 70), 0, 255, 0));
    EXPECT_TRUE(near(shot->at(170, 70), 255, 255, 255)) << "the child is clipped to its parent";
    EXPECT_TRUE(near(shot->at(150, 90), 255, 255, 255));

    EXPECT_TRUE(near(shot->at(201, 21), 255, 255, 255)) << "the corner is rounded away";
    EXPECT_TRUE(near(shot->at(240, 22), 0, 0, 0)) << "the border runs along the top edge";
    EXPECT_TRUE(near(shot->at(240, 50), 255, 255, 0));

    EXPECT_TRUE(near(shot->at(330, 60), 255, 0, 255));
    EXPECT_TRUE(near(shot->at(303, 60), 255, 255, 255)) << "the turned card is narrower";

    EXPECT_TRUE(near(shot->at(420, 40), 128, 128, 128, 8));

    EXPECT_GT(shot->darkPixels(20, 120, 440, 30), 300) << "the text is drawn";
    EXPECT_EQ(shot->darkPixels(20, 100, 440, 18), 0) << "and stays on its line";

    EXPECT_TRUE(near(shot->at(24, 174), 255, 0, 0));
    EXPECT_TRUE(near(shot->at(44, 174), 0, 0, 255));
    EXPECT_TRUE(near(shot->at(44, 194), 255, 0, 0));

    const Pixel frame = shot->at(101, 171), inside = shot->at(110, 190);
    EXPECT_TRUE(near(frame, 96, 96, 96)) << "a picture that cannot be decoded shows a placeholder";
    EXPECT_TRUE(near(inside, 200, 200, 200));
    EXPECT_TRUE(log.contains("cannot be decoded"));

    EXPECT_TRUE(near(shot->at(210, 170), 96, 96, 96)) << "a missing picture shows a placeholder filling its view";
    EXPECT_TRUE(near(shot->at(185, 176), 200, 200, 200));
    EXPECT_GT(shot->darkPixels(180, 170, 64, 64), 10) << "with its name written on it";
    EXPECT_TRUE(log.contains("\"no-such-picture.png\" is missing"));
}

TEST_F(RenderedScene, DrawsTheControlsSoAPersonKnowsThem)
{
    auto field = std::make_shared<TextField>(Rect{20, 20, 200, 30});
    field->setBorderStyle(TextField::BorderStyle::RoundedRect);
    field->setPlaceholder("Tên đăng nhập");
    window.addSubview(field);
    auto filled = std::make_shared<TextField>(Rect{240, 20, 200, 30});
    filled->setBorderStyle(TextField::BorderStyle::RoundedRect);
    filled->setText("người chơi");
    window.addSubview(filled);

    auto on = std::make_shared<Switch>(Rect{20, 70, 0, 0});
    on->setOn(true);
    window.addSubview(on);
    window.addSubview(std::make_shared<Switch>(Rect{120, 70, 0, 0}));

    auto slider = std::make_shared<Slider>(Rect{220, 70, 200, 30});
    slider->setValue(0.3f);
    window.addSubview(slider);

    auto bar = std::make_shared<ProgressView>(Rect{20, 120, 200, 10});
    bar->setProgress(0.5);
    window.addSubview(bar);

    auto spinner = std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray);
    spinner->setCenter({300, 130});
    spinner->startAnimating();
    window.addSubview(spinner);

    auto page = std::make_shared<WebView>(Rect{20, 150, 440, 150});
    page->loadHTMLString("<h3>Điều khoản</h3><p>Người chơi đồng ý với <b>điều khoản</b> sử dụng.</p>");
    window.addSubview(page);

    const auto shot = draw();
    ASSERT_TRUE(shot);
    // The bar is filled from the left to half way.
    const Pixel left = shot->at(60, 125), right = shot->at(180, 125);
    EXPECT_FALSE(near(left, right.r, right.g, right.b, 10));
    EXPECT_GT(shot->darkPixels(20, 150, 440, 150), 200) << "the page's text shows";
}

namespace {

// A screen that stands only upright, as the falling-block table does.
class UprightScreen : public ViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const override
    {
        return orientation == InterfaceOrientation::Portrait;
    }
};

} // namespace

// While an upright screen is on top the window stands upright at the scale it
// had, and it lies down again when that screen goes; the mouse follows.
TEST_F(RenderedScene, TheWindowTurnsUprightWhileAnUprightScreenIsShown)
{
    auto lobby = std::make_shared<ViewController>();
    auto navigation = std::make_shared<NavigationController>(lobby);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    DisplayOptions options;
    options.initialScale = 2;
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    EXPECT_EQ(display.windowSize(), (Size{960, 640}));

    auto upright = std::make_shared<UprightScreen>();
    navigation->pushViewController(upright, false);
    runUntilIdle();
    display.drawFrame();
    EXPECT_EQ(window.bounds().size, (Size{320, 480}));
    EXPECT_EQ(upright->view().frame(), (Rect{0, 0, 320, 480}));
    EXPECT_EQ(display.windowSize(), (Size{640, 960}));

    navigation->popViewController(false);
    runUntilIdle();
    display.drawFrame();
    EXPECT_EQ(window.bounds().size, (Size{480, 320}));
    EXPECT_EQ(lobby->view().frame(), (Rect{0, 0, 480, 320}));
    EXPECT_EQ(display.windowSize(), (Size{960, 640}));
}

namespace {

// Every pixel of two pictures, the same or not.
bool samePixels(const Shot& a, const Shot& b, int& differing)
{
    differing = 0;
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Pixel p = a.at(x, y), q = b.at(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
    }
    return differing == 0;
}

// The window's changes drawn as the next frame, then the whole window drawn
// by `drawWhole`, each captured: how many pixels the changes drew, and how
// many pixels of the two pictures differ (-1 when one was not captured).
struct ChangesBesideWhole {
    std::int64_t drawn = 0;
    int differing = -1;
};

ChangesBesideWhole drawChangesBesideWhole(
    SdlDisplay& display, const testing_support::TemporaryDirectory& dir, const std::function<void()>& drawWhole,
    const std::function<void()>& runUntilIdle)
{
    ChangesBesideWhole result;
    const auto partFile = dir / "changes.png", wholeFile = dir / "whole.png";
    bool partWritten = false, wholeWritten = false;
    display.captureNextFrame(partFile, [&](bool ok) { partWritten = ok; });
    display.drawChanges();
    runUntilIdle();
    for (const auto& area : display.drawnAreas())
        result.drawn += area.pixels();
    display.captureNextFrame(wholeFile, [&](bool ok) { wholeWritten = ok; });
    drawWhole();
    runUntilIdle();
    if (!partWritten || !wholeWritten)
        return result;
    const Shot part(partFile), whole(wholeFile);
    if (part.loaded() && whole.loaded())
        samePixels(part, whole, result.differing);
    return result;
}

} // namespace

// A frame that draws only what changed leaves the window exactly as a whole
// frame of the same views draws it: pictures scaled and cut by the changed
// area's edge, rounded shapes kept as pictures, turned and faded views, text.
TEST_F(RenderedScene, AFrameOfOnlyTheChangesLooksExactlyLikeAWholeFrame)
{
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    window.addSubview(felt);
    auto table = coloredBox({66.5, 65, 350, 170}, Color::rgb(29, 107, 58));
    table->setCornerRadius(40);
    table->setBorderWidth(4);
    table->setBorderColor(Color::rgb(138, 90, 43));
    window.addSubview(table);
    std::vector<std::shared_ptr<ImageView>> cards;
    for (int i = 0; i < 6; ++i) {
        auto card = std::make_shared<ImageView>(Image::named("back.png"));
        card->setFrame({100.3 + i * 23.7, 120.6, 40.2, 56.9});
        window.addSubview(card);
        cards.push_back(card);
    }
    cards[4]->setTransform(AffineTransform::rotation(0.3));
    auto label = std::make_shared<Label>(Rect{20, 280, 300, 24});
    label->setText("Người chơi 1");
    label->setTextColor(Color::yellow());
    window.addSubview(label);
    auto button = std::make_shared<ImageView>(Image::named("btn-lobby.png"));
    button->setFrame({370, 270, 88, 34});
    window.addSubview(button);

    DisplayOptions options;
    options.initialScale = 1.5; // every picture scaled, edges between pixels
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    display.drawChanges();
    EXPECT_TRUE(display.drawnAreas().empty()) << "nothing changed, nothing drawn";
    display.drawFrame();
    EXPECT_TRUE(display.drawnAreas().empty()) << "a whole frame of an unchanged window draws nothing again";
    display.redrawAll();
    ASSERT_EQ(display.drawnAreas().size(), 1u);
    EXPECT_EQ(display.drawnAreas()[0].pixels(), 720 * 480) << "redrawn whole";

    cards[1]->setFrame(cards[1]->frame().offsetBy(7.3, -30.1)); // over the table's edge
    cards[3]->setHidden(true);
    label->setText("Người chơi 2 đã rời bàn");
    button->setAlpha(0.5);
    runUntilIdle();
    const auto frames = drawChangesBesideWhole(display, dir, [&] { display.redrawAll(); }, [&] { runUntilIdle(); });
    EXPECT_GT(frames.drawn, 0);
    EXPECT_LT(frames.drawn, 720 * 480 / 3) << "only the changed areas are drawn";
    EXPECT_EQ(frames.differing, 0) << "pixels differ from a whole frame (-1: not captured)";
}

// A change to a few views in place (a blinking button's picture, a label's
// text, a view hidden, faded or moved, a subview added) draws those views
// again alone, without walking the tree, and leaves the window exactly as a
// whole frame draws it; with views over the changed one, under a turned one.
TEST_F(RenderedScene, AFrameOfAFewChangedViewsDrawsOnlyThemAndLooksLikeAWholeFrame)
{
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    window.addSubview(felt);
    auto table = coloredBox({66.5, 65, 350, 170}, Color::rgb(29, 107, 58));
    table->setCornerRadius(40);
    window.addSubview(table);
    auto start = std::make_shared<Button>(Rect{190.5, 150, 100, 34});
    start->setBackgroundImage(Image::named("button_chuc_nang.png"));
    start->setTitle("Bắt đầu");
    table->addSubview(start);
    auto turned = std::make_shared<ImageView>(Image::named("back.png"));
    turned->setFrame({250, 140, 40.2, 56.9});
    turned->setTransform(AffineTransform::rotation(0.3));
    window.addSubview(turned); // over the button's corner
    auto label = std::make_shared<Label>(Rect{20, 280, 300, 24});
    label->setText("Người chơi 1");
    label->setTextColor(Color::yellow());
    window.addSubview(label);

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the picture blinks", [&] { start->setBackgroundImage(Image::named("button_chuc_nang2.png")); }},
        {"and back", [&] { start->setBackgroundImage(Image::named("button_chuc_nang.png")); }},
        {"a title", [&] { start->setTitle("Sẵn sàng"); }},
        {"a text", [&] { label->setText("Người chơi 2 đã rời bàn"); }},
        {"faded", [&] { start->setAlpha(0.5); }},
        {"moved", [&] { turned->setCenter(turned->center() + Point{-30.5, 12}); }},
        {"hidden", [&] { turned->setHidden(true); }},
        {"a subview", [&] { table->addSubview(coloredBox({10, 10, 30, 20}, Color::rgb(200, 40, 40))); }},
    };
    DisplayOptions options;
    options.initialScale = 1.5;
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        runUntilIdle();
        const auto walks = display.treeWalks();
        std::uint64_t walksAfterChanges = 0;
        const auto frames = drawChangesBesideWhole(display, dir,
            [&] {
                walksAfterChanges = display.treeWalks();
                display.drawFrame();
            },
            [&] { runUntilIdle(); });
        EXPECT_EQ(walksAfterChanges, walks) << "the tree was walked";
        EXPECT_GT(frames.drawn, 0);
        EXPECT_LT(frames.drawn, 720 * 480 / 4) << "only the changed views' areas are drawn";
        EXPECT_EQ(frames.differing, 0) << "pixels differ from a whole frame (-1: not captured)";
    }
}

// A view that goes between two frames is never drawn again, whatever its
// animations were doing as it went (taken off the table, it may still move, as
// the cards of a seat left fly away): still, moving, kept alive by another
// animation's completion until that one ended, or by its own completion until
// every animation was let go (as the program does as it ends). The next frame
// draws only what changed, from the views still there.
TEST_F(RenderedScene, AViewDestroyedBetweenFramesIsNeverDrawnAgain)
{
    auto table = coloredBox({40, 40, 400, 240}, Color::rgb(29, 107, 58));
    window.addSubview(table);
    auto other = coloredBox({20, 20, 40, 40}, Color::rgb(200, 40, 40));
    table->addSubview(other);
    const auto flyAway = [](View& view) { view.setCenter(view.center() + Point{100, 50}); };
    const struct {
        const char* what;
        // Takes the only reference to the view from outside, off the table, and lets it go.
        std::function<void(std::shared_ptr<View>)> destroy;
    } cases[] = {
        {"still", [](std::shared_ptr<View> view) { view.reset(); }},
        {"animating",
            [&](std::shared_ptr<View> view) {
                View::animateWithDuration(0.5, [&] { flyAway(*view); });
                view.reset();
            }},
        {"held by another animation's completion until it ends",
            [&](std::shared_ptr<View> view) {
                View::animateWithDuration(0.5, [&] { flyAway(*view); });
                View::animateWithDuration(0.1, [&] { other->setAlpha(0.5); }, [held = view](bool) {});
                view.reset();
                advance(0.2);
            }},
        {"held by its own completion until every animation is let go",
            [&](std::shared_ptr<View> view) {
                View::animateWithDuration(0.5, [&] { flyAway(*view); }, [held = view](bool) {});
                view.reset();
                Animator::reset();
            }},
    };
    SdlDisplay display(window, DisplayOptions{});
    ASSERT_TRUE(display.isOpen());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = std::make_shared<ImageView>(Image::named("back.png"));
        card->setFrame({150, 80, 40.2, 56.9});
        table->addSubview(card);
        display.drawFrame();
        const std::weak_ptr<View> gone = card;
        card->removeFromSuperview();
        c.destroy(std::move(card));
        ASSERT_TRUE(gone.expired());
        const auto walks = display.treeWalks();
        display.drawChanges();
        EXPECT_EQ(display.treeWalks(), walks) << "only the views still there were drawn again";
        EXPECT_FALSE(display.drawnAreas().empty()) << "the place the view left was drawn again";
        runUntilIdle();
    }
}

// A view hidden until now and shown (a chat bubble appearing over a table)
// draws only where it shows, and the window looks as a whole frame draws it.
TEST_F(RenderedScene, AViewShownAgainDrawsOnlyWhereItShows)
{
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    window.addSubview(felt);
    auto bubble = std::make_shared<ImageView>(Image::named("friend_chat.png")->stretchable(24, 15));
    bubble->setFrame({120.5, 90, 180, 32});
    auto line = std::make_shared<Label>(Rect{20, 0, 140, 32});
    line->setText("Đánh nhanh lên nào!");
    bubble->addSubview(line);
    window.addSubview(bubble);
    DisplayOptions options;
    options.initialScale = 1.5;
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    // Hidden and shown again with no whole frame between, as a bubble comes and goes.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bubble->setHidden(true);
        runUntilIdle();
        display.drawChanges();
        bubble->setHidden(false);
        runUntilIdle();
        const auto frames = drawChangesBesideWhole(display, dir, [&] { display.redrawAll(); }, [&] { runUntilIdle(); });
        EXPECT_GT(frames.drawn, 0);
        EXPECT_LE(frames.drawn, (180 + 4) * 1.5 * (32 + 4) * 1.5) << "only the bubble's area is drawn";
        EXPECT_EQ(frames.differing, 0) << "pixels differ from a whole frame (-1: not captured)";
    }
}

// A popup coming up over the whole window (the window dimmed, a panel, a line
// of text), with nothing else changed, draws only itself over what the window
// shows, and the window looks exactly as a whole frame draws it. Anything else
// changed with it, or drawn after it by a view it lies in (a border), is drawn
// again under it as well.
TEST_F(RenderedScene, APopupComingUpDrawsOnlyItselfOverTheWindowAndLooksLikeAWholeFrame)
{
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    window.addSubview(felt);
    std::vector<std::shared_ptr<ImageView>> cards;
    for (int i = 0; i < 6; ++i) {
        auto card = std::make_shared<ImageView>(Image::named("back.png"));
        card->setFrame({100.3 + i * 23.7, 120.6, 40.2, 56.9});
        card->setCornerRadius(3);
        card->setClipsToBounds(true);
        window.addSubview(card);
        cards.push_back(card);
    }
    cards[4]->setTransform(AffineTransform::rotation(0.3));
    auto name = std::make_shared<Label>(Rect{20, 280, 300, 24});
    name->setText("Người chơi 1");
    name->setTextColor(Color::yellow());
    window.addSubview(name);
    // A frame with a see-through border, drawn over whatever comes up inside it.
    auto framed = std::make_shared<View>(Rect{300, 20, 160, 100});
    framed->setBorderWidth(3);
    framed->setCornerRadius(8);
    framed->setBorderColor(Color::rgb(255, 220, 120, 0.5));
    window.addSubview(framed);

    const auto popupOver = [](Rect frame) {
        auto popup = coloredBox(frame, Color::white(0, 0.6));
        auto panel = std::make_shared<ImageView>(Image::named("bg_submenu.png"));
        panel->setFrame({frame.width() / 2 - 70.5, frame.height() / 2 - 45, 141, 90});
        popup->addSubview(panel);
        auto line = std::make_shared<Label>(Rect{panel->frame().minX() + 10, panel->frame().minY() + 30, 120, 24});
        line->setText("Mời bạn bè vào bàn");
        line->setTextColor(Color::white());
        popup->addSubview(line);
        popup->setHidden(true);
        return popup;
    };
    auto popup = popupOver({0, 0, 480, 320});
    window.addSubview(popup);
    auto inner = popupOver({0, 0, 160, 100});
    framed->addSubview(inner);

    struct Case {
        const char* what;
        std::shared_ptr<View> shown;
        std::function<void()> alongWith;
        bool onlyItself;
    };
    const Case cases[] = {
        {"over the window", popup, [] { }, true},
        {"and a card moved under it", popup, [&] { cards[1]->setCenter(cards[1]->center() + Point{7.3, -30.1}); }, false},
        {"inside a frame whose border goes over it", inner, [] { }, false},
    };
    DisplayOptions options;
    options.initialScale = 1.5;
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.shown->setHidden(false);
        c.alongWith();
        runUntilIdle();
        const auto partFile = dir / "popup.png", wholeFile = dir / "all.png";
        bool written = false;
        display.captureNextFrame(partFile, [&](bool ok) { written = ok; });
        display.drawChanges();
        runUntilIdle();
        ASSERT_TRUE(written);
        // The dim, the panel and the line of text.
        if (c.onlyItself)
            EXPECT_EQ(display.batchesDrawn(), 3u) << "only the popup is drawn";
        else
            EXPECT_GT(display.batchesDrawn(), 3u) << "what lies under it is drawn again";
        display.captureNextFrame(wholeFile, [&](bool ok) { written = ok; });
        display.redrawAll();
        runUntilIdle();
        ASSERT_TRUE(written);
        const Shot part(partFile), whole(wholeFile);
        ASSERT_TRUE(part.loaded() && whole.loaded());
        int differing = 0;
        EXPECT_TRUE(samePixels(part, whole, differing)) << differing << " pixels differ";
        c.shown->setHidden(true);
        runUntilIdle();
        display.drawChanges();
    }
}

// A turned picture's slanted edges blend with what lies behind them instead of
// stepping from one to the other pixel by pixel; an upright picture's edges,
// on whole pixels, stay sharp.
TEST_F(RenderedScene, ATurnedPicturesEdgesBlendWithWhatLiesBehind)
{
    const auto blendedPixels = [](const Shot& shot, int x0, int y0, int size) {
        int count = 0;
        for (int y = y0; y < y0 + size; ++y) {
            for (int x = x0; x < x0 + size; ++x) {
                const Pixel p = shot.at(x, y);
                count += near(p, 255, 255, 255) || near(p, 255, 0, 0) || near(p, 0, 0, 255) ? 0 : 1;
            }
        }
        return count;
    };
    auto turned = std::make_shared<ImageView>(Image::fromData(checkerPng()));
    turned->setFrame({60, 60, 64, 64});
    turned->setTransform(AffineTransform::rotation(std::numbers::pi / 6));
    window.addSubview(turned);
    auto upright = std::make_shared<ImageView>(Image::fromData(checkerPng()));
    upright->setFrame({260, 60, 32, 32}); // at its own size: copied pixel for pixel
    window.addSubview(upright);
    const auto shot = draw();
    ASSERT_TRUE(shot);
    // The turned square's edges are some 4 x 64 pixels long.
    EXPECT_GT(blendedPixels(*shot, 40, 40, 104), 120) << "a turned picture's edges are smoothed";
    // Its red and blue quarters, away from where they meet (its centre, where
    // reading between texels blends them).
    EXPECT_TRUE(near(shot->at(86, 70), 255, 0, 0, 0)) << "its inside is as it was";
    EXPECT_TRUE(near(shot->at(114, 86), 0, 0, 255, 0)) << "its inside is as it was";
    EXPECT_EQ(blendedPixels(*shot, 250, 50, 52), 0) << "an upright picture's edges stay sharp";
}

// A view's opacity fades an opaque picture too, though such a picture is
// otherwise copied without blending.
TEST_F(RenderedScene, AFadedViewBlendsEvenAnOpaquePicture)
{
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    window.addSubview(felt);
    auto solid = draw("solid.png");
    ASSERT_TRUE(solid);
    felt->setAlpha(0.5);
    auto faded = draw("faded.png");
    ASSERT_TRUE(faded);
    // Over the white window, half the picture and half white.
    const Pixel p = solid->at(240, 160), q = faded->at(240, 160);
    EXPECT_TRUE(near(q, (p.r + 255) / 2, (p.g + 255) / 2, (p.b + 255) / 2, 3)) << q.r << "," << q.g << "," << q.b;
}

// The mouse coming and going, the focus and a move of the window leave its
// pixels as they are and draw nothing; an uncovering or a new size draws the
// whole window again.
TEST_F(RenderedScene, OnlyWindowEventsThatLoseThePixelsDrawAFrame)
{
    // Owned as the program owns its window, which a lost focus reaches.
    const auto shown = std::make_shared<Window>(Size{480, 320});
    shown->addSubview(coloredBox({40, 40, 100, 60}, Color::rgb(29, 107, 58)));
    struct Case {
        std::vector<SDL_WindowEventID> events;
        std::uint64_t frames;
        const char* what;
    };
    const Case cases[] = {
        {{SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_TAKE_FOCUS,
             SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED},
            1, "nothing lost"},
        {{SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_EXPOSED}, 2, "uncovered"},
        {{SDL_WINDOWEVENT_SIZE_CHANGED}, 2, "resized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayOptions options;
        options.afterFirstFrame = [&] {
            // Whatever the opening of the window announced is not part of the case.
            SDL_FlushEvent(SDL_WINDOWEVENT);
            for (const SDL_WindowEventID id : c.events) {
                SDL_Event event{};
                event.type = SDL_WINDOWEVENT;
                event.window.event = static_cast<Uint8>(id);
                SDL_PushEvent(&event);
            }
            clock.advanceBy(1); // a next frame is not held back by the refresh
            // Runs once the events are handled, before the frame they may ask for.
            loop().post([] {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            });
        };
        SdlDisplay display(*shown, options);
        ASSERT_TRUE(display.isOpen());
        EXPECT_EQ(display.run(), 0);
        EXPECT_EQ(display.framesDrawn(), c.frames);
        if (c.frames == 2) {
            ASSERT_EQ(display.drawnAreas().size(), 1u);
            EXPECT_EQ(display.drawnAreas().front(), (DamageTracker::Area{0, 0, 480, 320})) << "the whole window";
        }
    }
}

// A view drawn again alone (a turn bar running down), then moved in a frame
// where its parent is drawn again too (a card taken off the table as the turn
// passes): nothing is left where it stood, and the window looks exactly as a
// whole frame draws it.
TEST_F(RenderedScene, AViewDrawnAloneAndThenMovedWithItsParentLeavesNothingBehind)
{
    auto table = std::make_shared<View>(Rect{0, 0, 480, 320});
    window.addSubview(table);
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, 480, 320});
    table->addSubview(felt);
    auto bar = std::make_shared<ProgressView>(Rect{6, 97, 80, 6});
    bar->setProgressTintColor(Color::rgb(27, 175, 57));
    table->addSubview(bar);
    auto card = coloredBox({210, 94, 60, 80}, Color::red());
    table->addSubview(card);
    DisplayOptions options;
    SdlDisplay display(window, options);
    ASSERT_TRUE(display.isOpen());
    display.drawFrame();
    for (int tick = 1; tick <= 3; ++tick) {
        bar->setProgress(1.0 - 0.05 * tick);
        runUntilIdle();
        display.drawChanges();
    }
    card->removeFromSuperview();
    bar->setProgress(1.0);
    bar->setCenter({240, 84});
    runUntilIdle();
    const auto frames = drawChangesBesideWhole(display, dir, [&] { display.redrawAll(); }, [&] { runUntilIdle(); });
    EXPECT_GT(frames.drawn, 0);
    EXPECT_EQ(frames.differing, 0) << "pixels differ from a whole frame (-1: not captured)";
}

// A line is drawn at the font's own size on the font's baseline, whatever its
// letters: the marks stacked above a Vietnamese capital and the tail of a g
// below the baseline neither squeeze the line nor are cut off.
TEST_F(RenderedScene, ALinesMarksAboveAndTailsBelowKeepItsLettersSizeAndBaseline)
{
    const std::vector<std::string> texts{"HH", "HH g", "HH Ỗ", "HH gỗ"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto label = std::make_shared<Label>(Rect{20, 20 + 60 * static_cast<double>(i), 200, 20});
        label->setFont(Font::systemFont(12));
        label->setTextColor(Color::black());
        label->setText(texts[i]);
        window.addSubview(label);
    }
    auto shot = draw();
    ASSERT_TRUE(shot);
    // Rows of ink in the columns of the first "H", and in those right of the "HH ".
    const auto inkRows = [&](std::size_t line, int x0, int x1) {
        std::vector<int> rows;
        const int top = 20 + 60 * static_cast<int>(line) - 10;
        for (int y = top; y < top + 40; ++y) {
            if (shot->darkPixels(x0, y, x1 - x0, 1) > 0)
                rows.push_back(y - top);
        }
        return rows;
    };
    const auto capital = inkRows(0, 20, 27);
    ASSERT_FALSE(capital.empty());
    for (std::size_t i = 1; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(inkRows(i, 20, 27), capital);
    }
    // The g's tail reaches 3 rows below the capital's foot at 12 points.
    const auto tail = inkRows(1, 44, 60);
    ASSERT_FALSE(tail.empty());
    EXPECT_EQ(tail.back() - capital.back(), 3);
    EXPECT_EQ(inkRows(3, 44, 70).back() - capital.back(), 3);
}
