#include "app/ui/EmoticonLine.h"

#include "platform/ui/Image.h"
#include "platform/ui/GraphicsContext.h"

#include <algorithm>
#include <cmath>

using Kind = EmoticonText::Piece::Kind;

double EmoticonLine::pictureSide(const platform::Font& font) { return std::round(font.pointSize() * 1.15); }

double EmoticonLine::pictureGap(const platform::Font& font) { return std::max(2.0, std::round(font.pointSize() * 0.15)); }

std::vector<EmoticonLine::Piece> EmoticonLine::layOut(
    std::string_view text, const Resources::EmotionTable* table, double viewHeight, const Style& style)
{
    const auto pieces = table ? EmoticonText::split(text, *table)
                              : std::vector<EmoticonText::Piece>{{Kind::Word, std::string(text)}};
    const double lineHeight = style.lineFont.sizeOf("a").height;
    platform::Point pen{style.penX, std::floor((viewHeight - lineHeight) / 2)};
    std::vector<Piece> drawn;
    drawn.reserve(pieces.size());
    for (const auto& piece : pieces) {
        if (piece.kind == Kind::Word) {
            const platform::Size size = style.wordFont.sizeOf(piece.text);
            drawn.push_back({Kind::Word, piece.text, {pen, size}});
            pen.x += size.width;
        } else {
            // As tall as a capital with its descender, its middle on the
            // middle of the capitals: an emoticon reads as one more letter.
            // A picture the bundle lacks takes no room.
            const bool known = platform::Image::named(piece.text) != nullptr;
            const double side = known ? std::min(pictureSide(style.wordFont), viewHeight) : 0.0;
            const double baseline = pen.y + style.lineFont.ascender();
            const double capsMiddle = baseline - 0.36 * style.wordFont.pointSize();
            const double top = std::clamp(std::round(capsMiddle - side / 2), 0.0, std::max(0.0, viewHeight - side));
            drawn.push_back({Kind::Picture, piece.text, {{pen.x, top}, {side, side}}});
            pen.x += known ? side + pictureGap(style.wordFont) : 0.0;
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
