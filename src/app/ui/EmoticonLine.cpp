#include "app/ui/EmoticonLine.h"

#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using Kind = EmoticonText::Piece::Kind;

namespace {

// An emoticon's own size is its shared picture's: the tablet's sharper copy is
// drawn into the same points.
platform::Size naturalSize(const std::string& name)
{
    return platform::Image::sharedSize(name);
}

} // namespace

std::vector<EmoticonLine::Piece> EmoticonLine::layOut(
    std::string_view text, const Resources::EmotionTable* table, double viewHeight, const Style& style)
{
    const auto pieces = table ? EmoticonText::split(text, *table)
                              : std::vector<EmoticonText::Piece>{{Kind::Word, std::string(text)}};
    platform::Point pen{style.penX, std::floor((viewHeight - lineHeight(style)) / 2)};
    std::vector<Piece> drawn;
    drawn.reserve(pieces.size());
    for (const auto& piece : pieces) {
        if (piece.kind == Kind::Word) {
            const platform::Size size = style.wordFont.sizeOf(piece.text);
            drawn.push_back({Kind::Word, piece.text, {pen, size}});
            pen.x += size.width;
        } else {
            const platform::Size natural = naturalSize(piece.text);
            const platform::Size drawnSize{std::max(0.0, natural.width - style.pictureShrink),
                std::max(0.0, natural.height - style.pictureShrink)};
            drawn.push_back({Kind::Picture, piece.text, {pen, drawnSize}});
            pen.x += natural.width + style.pictureAdvance;
        }
    }
    return drawn;
}

double EmoticonLine::lineHeight(const Style& style) { return std::ceil(style.lineFont.sizeOf("a").height); }

int EmoticonLine::lineCount(const std::vector<Piece>& pieces)
{
    int lines = 0;
    for (const auto& piece : pieces)
        lines = std::max(lines, piece.line + 1);
    return lines;
}

namespace {

// A word with the blanks after it: where a line may break.
std::vector<std::string_view> breakableRuns(std::string_view text)
{
    std::vector<std::string_view> runs;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_not_of(' ', text.find(' ', start));
        end = std::min(end, text.size());
        if (end == start)
            end = text.size();
        runs.push_back(text.substr(start, end - start));
        start = end;
    }
    return runs;
}

std::string_view withoutTrailingBlanks(std::string_view run)
{
    const size_t last = run.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view {} : run.substr(0, last + 1);
}

// How far blanks move the pen: a measure of a line leaves its trailing blanks out.
double blanksWidth(const platform::Font& font, std::string_view blanks)
{
    if (blanks.empty())
        return 0;
    return font.widthOf("x" + std::string(blanks) + "x") - font.widthOf("xx");
}

} // namespace

std::vector<EmoticonLine::Piece> EmoticonLine::layOutWrapped(
    std::string_view text, const Resources::EmotionTable* table, double maxWidth, const Style& style)
{
    const auto pieces = table ? EmoticonText::split(text, *table)
                              : std::vector<EmoticonText::Piece>{{Kind::Word, std::string(text)}};
    const double height = lineHeight(style);
    int line = 0;
    double x = 0;
    std::vector<Piece> drawn;
    const auto newLine = [&] {
        ++line;
        x = 0;
    };
    const auto addWord = [&](std::string_view word) {
        const double width = style.wordFont.sizeOf(word).width;
        drawn.push_back({Kind::Word, std::string(word), {{x, line * height}, {width, height}}, line});
        x += width;
    };
    for (const auto& piece : pieces) {
        if (piece.kind == Kind::Picture) {
            const platform::Size natural = naturalSize(piece.text);
            const double side = std::max(0.0, natural.width - style.pictureShrink);
            if (x > 0 && x + side > maxWidth)
                newLine();
            const double tall = std::max(0.0, natural.height - style.pictureShrink);
            drawn.push_back({Kind::Picture, piece.text, {{x, line * height + (height - tall) / 2}, {side, tall}}, line});
            x += natural.width + style.pictureAdvance;
            continue;
        }
        for (const std::string_view run : breakableRuns(piece.text)) {
            const std::string_view word = withoutTrailingBlanks(run);
            if (word.empty()) {
                // Blanks at the start of a broken line are not drawn.
                if (x > 0)
                    x += blanksWidth(style.wordFont, run);
                continue;
            }
            const double wordWidth = style.wordFont.sizeOf(word).width;
            if (x > 0 && x + wordWidth > maxWidth)
                newLine();
            if (wordWidth > maxWidth) {
                // A word longer than a line breaks where it must.
                const auto parts = platform::TextLayout::lines(word, style.wordFont, maxWidth);
                for (size_t n = 0; n < parts.size(); ++n) {
                    if (n > 0)
                        newLine();
                    addWord(parts[n].text);
                }
            } else {
                addWord(word);
            }
            x += blanksWidth(style.wordFont, run.substr(word.size()));
        }
    }
    return drawn;
}

void EmoticonLine::draw(platform::GraphicsContext& context, const std::vector<Piece>& pieces,
    const platform::Font& wordFont, const platform::Color& wordColor)
{
    for (const auto& piece : pieces) {
        if (piece.kind == Kind::Word) {
            context.drawText(piece.text, piece.frame.origin, wordFont, wordColor);
        } else if (auto image = platform::Image::named(piece.text)) {
            context.drawImage(*image, piece.frame);
        }
    }
}
