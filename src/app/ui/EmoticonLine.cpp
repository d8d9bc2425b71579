#include "app/ui/EmoticonLine.h"

#include "platform/ui/Image.h"
#include "platform/ui/GraphicsContext.h"

#include <algorithm>
#include <cmath>

using Kind = EmoticonText::Piece::Kind;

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
            // A picture the bundle lacks has no size, as on the platform.
            const auto image = platform::Image::named(piece.text);
            const platform::Size natural = image ? image->size() : platform::Size{};
            const platform::Size shown{
                std::max(0.0, natural.width - style.pictureShrink), std::max(0.0, natural.height - style.pictureShrink)};
            // On the words' line, but inside the view where it fits: a
            // picture is taller than the words of a small font.
            const double top = std::max(0.0, std::min(pen.y, viewHeight - shown.height));
            drawn.push_back({Kind::Picture, piece.text, {{pen.x, top}, shown}});
            pen.x += natural.width + style.pictureAdvance;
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
