/*
 * Turns drawing calls into lines of text, appended in the order they are made. The overrides build
 * their lines from shared formatters for numbers, points, rectangles and colours, so a change to
 * one of those changes the expected text of many tests. Nothing is drawn.
 */
#include "support/RecordingGraphicsContext.h"

#include <cmath>
#include <cstdio>

namespace testing_support {

namespace {

std::string number(double value)
{
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits: 100.0 gives 100, 0.5 gives 0.5,
    // and 1234567 gives 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

} // namespace

std::string RecordingGraphicsContext::describe(const platform::Rect& rect)
{
    return number(rect.origin.x) + "," + number(rect.origin.y) + " " + number(rect.size.width) + "x"
        + number(rect.size.height);
}

std::string RecordingGraphicsContext::describe(platform::Point point)
{
    return number(point.x) + "," + number(point.y);
}

std::string RecordingGraphicsContext::describe(const platform::Color& color)
{
    char buffer[16];
    // Rounds to the nearest step: 0.5 * 255 is 127.5, which becomes 128 and prints as 80. Channels
    // are expected to lie between 0 and 1, since a larger one would need more than two digits.
    auto byte = [](double channel) { return static_cast<unsigned>(std::lround(channel * 255)); };
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
        byte(color.a));
    return buffer;
}

void RecordingGraphicsContext::fillRect(const platform::Rect& rect, const platform::Color& color)
{
    calls.push_back("fill " + describe(rect) + " " + describe(color));
}

void RecordingGraphicsContext::clearRect(const platform::Rect& rect)
{
    calls.push_back("clear " + describe(rect));
}

void RecordingGraphicsContext::strokeRect(const platform::Rect& rect, double lineWidth, const platform::Color& color)
{
    calls.push_back("stroke " + describe(rect) + " w" + number(lineWidth) + " " + describe(color));
}

void RecordingGraphicsContext::strokeLine(
    platform::Point from, platform::Point to, double lineWidth, const platform::Color& color)
{
    calls.push_back("line " + describe(from) + " -> " + describe(to) + " w" + number(lineWidth) + " " + describe(color));
}

void RecordingGraphicsContext::drawText(
    std::string_view text, platform::Point origin, const platform::Font& font, const platform::Color& color)
{
    // The text goes in as it is, so a quote inside it is not escaped.
    calls.push_back("text '" + std::string(text) + "' at " + describe(origin) + (font.isBold() ? " bold " : " system ")
        + number(font.pointSize()) + " " + describe(color));
}

void RecordingGraphicsContext::drawImage(const platform::Image& image, const platform::Rect& rect)
{
    // Identifies the image by name alone; its pixels play no part in the comparison.
    calls.push_back("image " + image.name() + " in " + describe(rect));
}

} // namespace testing_support
