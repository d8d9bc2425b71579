#pragma once

#include "app/Resources.h"
#include "app/ui/EmoticonText.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GraphicsContext;
}

// Lays a text with emoticons out on one line, left to right from a pen, and
// draws it, as the emoticon label and text field do.
class EmoticonLine {
public:
    struct Style {
        double penX = 0;
        // Font whose "a", in whole points, gives the line height that centres
        // the pen vertically.
        platform::Font lineFont;
        // Font of the words.
        platform::Font wordFont;
        // A picture is drawn with its top left at the pen, this much narrower
        // and lower than its natural size, and moves the pen by its natural
        // width plus `pictureAdvance`.
        double pictureShrink = 0;
        double pictureAdvance = 0;
    };

    // One word or picture as drawn, in the view's coordinates.
    struct Piece {
        EmoticonText::Piece::Kind kind = EmoticonText::Piece::Kind::Word;
        std::string text; // the word, or the picture's name
        platform::Rect frame;
        int line = 0; // from 0, top down
    };

    // `table` null: the whole text is one word.
    static std::vector<Piece> layOut(
        std::string_view text, const Resources::EmotionTable* table, double viewHeight, const Style& style);

    static double lineHeight(const Style& style);

    // Draws the words in `wordFont` and `wordColor`, and the pictures.
    static void draw(platform::GraphicsContext& context, const std::vector<Piece>& pieces, const platform::Font& wordFont,
        const platform::Color& wordColor);
};
