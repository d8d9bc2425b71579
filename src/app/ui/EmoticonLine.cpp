/*
 * Turns a text into positioned words and pictures, then paints them. layOut walks the pieces from
 * EmoticonText::split with a pen that moves right and never wraps; draw paints the resulting
 * frames without measuring again, so it needs the word font used for the layout.
 */
#include "app/ui/EmoticonLine.h"

#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/Size.h"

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
    // Rounded down to a whole point: a line height of 15 in a view 30 high gives 7. In a view 10
    // high it gives -3, so the line sticks out at the top.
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
            // With a natural width of 20, a shrink of 2 and an advance of 3, the picture is drawn
            // 18 wide and the pen moves 23. The clamp keeps a shrink larger than the picture from
            // giving a negative size.
            const platform::Size drawnSize{std::max(0.0, natural.width - style.pictureShrink),
                std::max(0.0, natural.height - style.pictureShrink)};
            drawn.push_back({Kind::Picture, piece.text, {pen, drawnSize}});
            pen.x += natural.width + style.pictureAdvance;
        }
    }
    return drawn;
}

double EmoticonLine::lineHeight(const Style& style) { return std::ceil(style.lineFont.sizeOf("a").height); }

void EmoticonLine::draw(platform::GraphicsContext& context, const std::vector<Piece>& pieces,
    const platform::Font& wordFont, const platform::Color& wordColor)
{
    for (const auto& piece : pieces) {
        if (piece.kind == Kind::Word) {
            context.drawText(piece.text, piece.frame.origin, wordFont, wordColor);
        } else if (auto image = platform::Image::named(piece.text)) {
            // A picture that cannot be loaded is skipped, but its room in the line stays empty.
            context.drawImage(*image, piece.frame);
        }
    }
}
