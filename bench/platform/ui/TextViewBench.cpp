// What one key costs in a text box that already holds a long text: the
// 20,000th character typed at its end, with the box laid out and its visible
// lines drawn, as a frame after the key does.
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

using namespace platform;

namespace {

// Draws nothing: the text view's own work is what is measured.
class NoDrawing : public GraphicsContext {
public:
    void fillRect(const Rect&, const Color&) override { }
    void clearRect(const Rect&) override { }
    void strokeRect(const Rect&, double, const Color&) override { }
    void strokeLine(Point, Point, double, const Color&) override { }
    void drawText(std::string_view text, Point, const Font&, const Color&) override { benchmark::DoNotOptimize(text.data()); }
    void drawImage(const Image&, const Rect&) override { }
};

// A message of words and sentences, some lines broken by hand, `characters` long.
std::string message(std::size_t characters)
{
    const std::string_view words[] = {"Chơi", "cùng", "bạn", "bè", "mỗi", "ngày,", "thắng", "lớn", "nhé!", "Tiến", "lên",
        "miền", "Nam", "và", "Phỏm", "đang", "chờ", "bạn."};
    std::string text;
    std::size_t count = 0, word = 0;
    while (count < characters) {
        std::string next = std::string(words[word % std::size(words)]) + (word % 23 == 22 ? "\n" : " ");
        ++word;
        for (std::size_t i = 0; i < next.size() && count < characters;) {
            // One character at a time, so the count is of characters, not bytes.
            const auto lead = static_cast<unsigned char>(next[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            text += next.substr(i, length);
            i += length;
            ++count;
        }
    }
    return text;
}

void BM_TypeThe20000thCharacter(benchmark::State& state)
{
    Window window(Size{480, 320});
    auto box = std::make_shared<TextView>(Rect{10, 10, 460, 300});
    window.addSubview(box);
    box->setText(message(19999));
    box->becomeFirstResponder();
    window.layoutIfNeeded();
    NoDrawing context;
    for (auto _ : state) {
        box->insertText("a");
        window.layoutIfNeeded();
        box->drawRect(context, box->bounds());
        state.PauseTiming();
        box->deleteBackward();
        window.layoutIfNeeded();
        box->drawRect(context, box->bounds());
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(box->textLength() + 1);
}
BENCHMARK(BM_TypeThe20000thCharacter)->Unit(benchmark::kMillisecond);

} // namespace
