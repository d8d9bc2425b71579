// What one frame of a busy table costs, on the phone's and on the tablet's
// screen: laying out, building the triangles, drawing what changed and putting
// the whole window on the screen. Frames that draw: every pixel again (the
// first frame of a screen), a popup coming up over the table, and frames of
// motion: a card of the pile turning, cards flying across the table, a chat
// bubble appearing. Beside them the frame where nothing changed (only the
// window put on the screen again) and the floor (see support/FrameBench.h),
// measured in the same run. Without a display
// it draws with SDL's software renderer into an off-screen window (no graphics
// card: the slowest case); under a display (or xvfb-run) with the display's
// renderer, with vsync off so that the frame's own work is measured rather than
// the wait for the display's refresh. Run from the repository root so the
// pictures are found.
#include "platform/desktop/DisplayOptions.h"
#include "platform/desktop/SdlDisplay.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/FrameBench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

using namespace platform;

namespace {

// A card table: the felt, four hands of thirteen cards (one hand turning over
// in 3-D), a pile in the middle at odd angles, names, money and a chat line.
// Laid out for the phone's 480 x 320 points and enlarged to fill `screen`.
void buildTable(Window& window, Size screen)
{
    const double k = std::min(screen.width / 480, screen.height / 320);
    const auto at = [k](double x, double y, double width, double height) {
        return Rect{x * k, y * k, width * k, height * k};
    };
    auto felt = std::make_shared<ImageView>(Image::named("bgmain.png"));
    felt->setFrame({0, 0, screen.width, screen.height});
    window.addSubview(felt);
    const auto back = Image::named("back.png");
    for (int seat = 0; seat < 4; ++seat) {
        for (int card = 0; card < 13; ++card) {
            auto view = std::make_shared<ImageView>(back);
            view->setFrame(at(60.0 + card * 22, 20.0 + seat * 70, 40, 56));
            view->setBorderWidth(1);
            view->setCornerRadius(3);
            view->setClipsToBounds(true);
            if (seat == 3) {
                Transform3D turn = Transform3D::perspective(-1.0 / 500);
                view->setTransform3D(Transform3D::rotation(0.3 + card * 0.1, 0, 1, 0).concatenating(turn));
            }
            window.addSubview(view);
        }
        auto name = std::make_shared<Label>(at(4, 20.0 + seat * 70, 56, 16));
        name->setText("Người " + std::to_string(seat + 1));
        name->setFont(Font::boldSystemFont(12 * k));
        name->setTextColor(Color::yellow());
        window.addSubview(name);
        auto money = std::make_shared<Label>(at(4, 38.0 + seat * 70, 56, 14));
        money->setText(std::to_string(125000 * (seat + 1)) + " xu");
        money->setFont(Font::systemFont(10 * k));
        money->setTextColor(Color::white());
        window.addSubview(money);
    }
    for (int i = 0; i < 8; ++i) {
        auto card = std::make_shared<ImageView>(back);
        card->setTag(100 + i);
        card->setFrame(at(200.0 + i * 6, 130, 40, 56));
        card->setTransform(AffineTransform::rotation((i - 4) * 0.2));
        window.addSubview(card);
    }
    auto chat = std::make_shared<Label>(at(10, 296, 460, 20));
    chat->setText("Tiến lên: đánh đôi ba, chặt heo bằng tứ quý! Chúc mừng người thắng.");
    chat->setBackgroundColor(Color::white(0, 0.5));
    chat->setTextColor(Color::white());
    window.addSubview(chat);

    // A seat's chat bubble, hidden until a frame shows it.
    auto bubble = std::make_shared<ImageView>(Image::named("friend_chat.png")->stretchable(24, 15));
    bubble->setTag(200);
    bubble->setFrame(at(120, 90, 180, 32));
    auto line = std::make_shared<Label>(Rect{20 * k, 0, 140 * k, 32 * k});
    line->setText("Đánh nhanh lên nào!");
    line->setFont(Font::systemFont(14 * k));
    bubble->addSubview(line);
    bubble->setHidden(true);
    window.addSubview(bubble);

    // A popup over the whole table: the table darkened, a panel with a title
    // and two buttons' worth of text, hidden until a frame shows it.
    auto popup = std::make_shared<View>(Rect{0, 0, screen.width, screen.height});
    popup->setTag(300);
    popup->setBackgroundColor(Color::white(0, 0.6));
    auto panel = std::make_shared<ImageView>(Image::named("bg_submenu.png"));
    panel->setFrame(at(90, 60, 300, 200));
    popup->addSubview(panel);
    for (int row = 0; row < 4; ++row) {
        auto text = std::make_shared<Label>(at(110, 80.0 + row * 40, 260, 24));
        text->setText(row == 0 ? "Mời bạn bè vào bàn" : "Người chơi " + std::to_string(row) + ": 125000 xu");
        text->setFont(Font::systemFont(16 * k));
        text->setTextColor(Color::white());
        popup->addSubview(text);
    }
    popup->setHidden(true);
    window.addSubview(popup);
}

enum class Frame { NothingChanged, RedrawnWhole, CardTurning, CardsFlying, BubbleAppearing, PopupOver, RedrawnWholeUnderAPopup };

void drawFrames(benchmark::State& state, Size screen, Frame kind)
{
    // Off screen unless a display is there (then the graphics card draws).
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    RunLoop::main();
    Window window(screen);
    buildTable(window, screen);
    SdlDisplay display(window, DisplayOptions{});
    if (!display.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    const auto turning = window.viewWithTag(103);
    const auto bubble = window.viewWithTag(200);
    const auto popup = window.viewWithTag(300);
    // Pictures and text decoded once, as on screen, the bubble's and the popup's too.
    bubble->setHidden(false);
    popup->setHidden(false);
    display.drawFrame();
    bubble->setHidden(true);
    popup->setHidden(true);
    display.drawFrame();
    const double k = std::min(screen.width / 480, screen.height / 320);
    // Shows `view` in a timed frame after an untimed one without it.
    const auto appear = [&](View& view) {
        state.PauseTiming();
        view.setHidden(true);
        display.drawFrame();
        view.setHidden(false);
        state.ResumeTiming();
        display.drawFrame();
    };
    if (kind == Frame::RedrawnWholeUnderAPopup) {
        popup->setHidden(false);
        display.drawFrame();
    }
    int frame = 0;
    for (auto _ : state) {
        switch (kind) {
        case Frame::NothingChanged:
            display.drawFrame();
            break;
        case Frame::RedrawnWhole:
            display.redrawAll();
            break;
        case Frame::CardTurning:
            turning->setTransform(AffineTransform::rotation(-0.2 + 0.01 * (++frame % 20)));
            display.drawFrame();
            break;
        case Frame::CardsFlying:
            // Four cards of the pile a step further on their way across the table each frame.
            ++frame;
            for (int i = 0; i < 4; ++i) {
                const double step = (frame + i * 5) % 40;
                window.viewWithTag(100 + i)->setCenter({ (60 + step * 8) * k, (60 + step * 3 + i * 10) * k });
            }
            display.drawFrame();
            break;
        case Frame::BubbleAppearing:
            appear(*bubble);
            break;
        case Frame::PopupOver:
            appear(*popup);
            break;
        case Frame::RedrawnWholeUnderAPopup:
            display.redrawAll();
            break;
        }
    }
}

BENCHMARK(bench_support::BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bench_support::BM_DrawingFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Nothing changed since the last frame: the window is put on the screen again as it was.
void BM_FrameOfABusyTableWhereNothingChanged(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::NothingChanged); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWhereNothingChanged, phone, Size{480, 320})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWhereNothingChanged, tablet, Size{1024, 768})->Unit(benchmark::kMillisecond);

// Every pixel drawn again each frame, as when everything on the table changed.
void BM_FrameOfABusyTableRedrawnWhole(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::RedrawnWhole); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableRedrawnWhole, phone, Size{480, 320})->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableRedrawnWhole, tablet, Size{1024, 768})->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

void BM_FrameOfABusyTableWithACardTurning(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::CardTurning); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithACardTurning, phone, Size{480, 320})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithACardTurning, tablet, Size{1024, 768})->Unit(benchmark::kMillisecond);

void BM_FrameOfABusyTableWithCardsFlying(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::CardsFlying); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithCardsFlying, phone, Size{480, 320})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithCardsFlying, tablet, Size{1024, 768})->Unit(benchmark::kMillisecond);

void BM_FrameOfABusyTableWithABubbleAppearing(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::BubbleAppearing); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithABubbleAppearing, phone, Size{480, 320})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithABubbleAppearing, tablet, Size{1024, 768})->Unit(benchmark::kMillisecond);

// The frame in which a popup comes up over the table: the whole window darkens
// under it. The table itself, unchanged, is not drawn again where the window
// keeps its pixels (the software renderer); the next benchmark times the frame
// that draws it too.
void BM_FrameOfABusyTableWithAPopupOver(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::PopupOver); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithAPopupOver, phone, Size{480, 320})->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableWithAPopupOver, tablet, Size{1024, 768})->Iterations(bench_support::kTimedFrames)->Unit(benchmark::kMillisecond);

// With the popup up, every pixel drawn again: the table under it, the dim, the popup.
void BM_FrameOfABusyTableRedrawnWholeUnderAPopup(benchmark::State& state, Size screen) { drawFrames(state, screen, Frame::RedrawnWholeUnderAPopup); }
BENCHMARK_CAPTURE(BM_FrameOfABusyTableRedrawnWholeUnderAPopup, phone, Size{480, 320})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOfABusyTableRedrawnWholeUnderAPopup, tablet, Size{1024, 768})->Unit(benchmark::kMillisecond);

} // namespace
