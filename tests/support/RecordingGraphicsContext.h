#pragma once

#include "platform/ui/GraphicsContext.h"

#include <string>
#include <vector>

namespace testing_support {

// A graphics context that writes each call down as a line of text, so a test
// can compare a view's drawing with what it should be:
//   "fill 0,0 100x20 #000000ff", "clear ...", "stroke ...", "line 0,0 -> 10,0 w1 #ff0000ff",
//   "text 'abc' at 3,4 bold 14 #ffffffff", "image name.png in 0,0 20x20"
class RecordingGraphicsContext : public platform::GraphicsContext {
public:
    std::vector<std::string> calls;

    void fillRect(const platform::Rect& rect, const platform::Color& color) override;
    void clearRect(const platform::Rect& rect) override;
    void strokeRect(const platform::Rect& rect, double lineWidth, const platform::Color& color) override;
    void strokeLine(platform::Point from, platform::Point to, double lineWidth, const platform::Color& color) override;
    void drawText(std::string_view text, platform::Point origin, const platform::Font& font,
        const platform::Color& color) override;
    void drawImage(const platform::Image& image, const platform::Rect& rect) override;

    static std::string describe(const platform::Rect& rect);
    static std::string describe(platform::Point point);
    static std::string describe(const platform::Color& color);
};

} // namespace testing_support
