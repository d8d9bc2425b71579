/*
 * Checks text handling from the bottom up: case mapping, glyph widths, line breaking, box sizes,
 * and the label that draws the result. Each layer leans on the one before, since line breaking and
 * sizes depend on widths from Font and a label's lines depend on both. Where a limit must fall at
 * an exact letter or word, it is computed from the same font that does the layout, so the
 * expectation follows the font's metrics. The texts are UTF-8, and several checks depend on
 * letters being more than one byte long.
 */
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Every Vietnamese letter, each vowel with its five tone marks.
const std::string kLower = "aàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmnoòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵ";
// Holds the letters of kLower in the same order, because the two strings are compared whole. A
// letter added to one needs its partner at the same place in the other.
const std::string kUpper = "AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬBCDĐEÈÉẺẼẸÊỀẾỂỄỆGHIÌÍỈĨỊKLMNOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢPQRSTUÙÚỦŨỤƯỪỨỬỮỰVXYỲÝỶỸỴ";

TEST(TextTest, VietnameseLettersChangeCaseBothWays)
{
    // Letters such as đ take two bytes and ặ takes three, so a conversion that handled one byte at
    // a time would fail here.
    EXPECT_EQ(TextCase::uppercase(kLower), kUpper);
    EXPECT_EQ(TextCase::lowercase(kUpper), kLower);
    EXPECT_EQ(TextCase::uppercase("Tiến lên miền Nam"), "TIẾN LÊN MIỀN NAM");
    EXPECT_EQ(TextCase::lowercase("ĐƯỜNG"), "đường");
}

TEST(TextTest, MeasuresWithTheBundledFontFiles)
{
    // An assertion rather than an expectation, because the paths and widths below mean nothing
    // without a loaded face.
    ASSERT_TRUE(Font::systemFont(14).face().isLoaded());
    EXPECT_NE(Font::systemFont(14).face().path().find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(Font::boldSystemFont(14).face().path().find("DejaVuSans-Bold.ttf"), std::string::npos);
    // Every Vietnamese letter has a glyph of its own width, never the missing-glyph box's.
    const double box = Font::systemFont(14).widthOf("\xEF\xBF\xBF"); // U+FFFF has no glyph
    // The comparison is by width alone, so a letter added here must not happen to be exactly as
    // wide as the box.
    for (const char* letter : {"ặ", "ữ", "Ỵ", "đ", "ờ"})
        EXPECT_NE(Font::systemFont(14).widthOf(letter), box) << letter;
}

TEST(TextTest, WidthsScaleWithSizeAndBoldIsWider)
{
    const std::string text = "Chúc mừng bạn đã thắng";
    const double w14 = Font::systemFont(14).widthOf(text);
    // Rules out a zero width, with which the doubling check below would pass without proving
    // anything.
    EXPECT_GT(w14, 100);
    // The tiny tolerance means widths must not be rounded to whole points at either size.
    EXPECT_NEAR(Font::systemFont(28).widthOf(text), 2 * w14, 1e-9);
    EXPECT_GT(Font::boldSystemFont(14).widthOf(text), w14);
    // Trailing spaces take no room on a line.
    EXPECT_EQ(Font::systemFont(14).widthOf(text + "   "), w14);
}

TEST(TextTest, DecomposedVietnameseMeasuresAsTheComposedLetters)
{
    const std::string composed = "Việt";              // ệ as one character
    // The bytes CC A3 are U+0323 and CC 82 are U+0302. A hex escape runs on for as long as hex
    // digits follow, so it ends before "t" but would swallow a letter from a to f.
    const std::string decomposed = "Vie\xCC\xA3\xCC\x82t"; // e + dot below + circumflex
    EXPECT_DOUBLE_EQ(Font::systemFont(14).widthOf(decomposed), Font::systemFont(14).widthOf(composed));
}

TEST(TextTest, WrapsAtSpacesBreaksLongWordsAndKeepsHardBreaks)
{
    const Font font = Font::boldSystemFont(14);
    const double twoWords = font.widthOf("Xin chào");
    // One extra point is too little for a space and "các", so the break falls after the second
    // word. The space at the break belongs to neither line.
    auto lines = TextLayout::lines("Xin chào các bạn", font, twoWords + 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Xin chào");
    EXPECT_EQ(lines[1].text, "các bạn");

    // A single word with no space to break at has to be split between letters. "Ng" fits with half
    // a point to spare, and the rest needs at least two more lines; the exact count depends on
    // glyph widths, hence the lower bound.
    auto narrow = TextLayout::lines("Nguyễn", font, font.widthOf("Ng") + 0.5);
    ASSERT_GE(narrow.size(), 3u);
    EXPECT_EQ(narrow[0].text, "Ng");
    for (const auto& line : narrow)
        EXPECT_LE(line.width, font.widthOf("Ng") + 0.5);

    // A width of 0 means no limit, so only the newline breaks this text.
    auto hard = TextLayout::lines("một\nhai", font, 0);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[1].text, "hai");
}

TEST(TextTest, SizeWithinABoxIsTheWidestLineAndTheLinesThatFit)
{
    const Font font = Font::boldSystemFont(14);
    const std::string chat = "Hôm nay trời đẹp quá, chúng ta cùng chơi tiến lên nhé các bạn ơi";
    const Size size = font.sizeOf(chat, {260, 10000});
    EXPECT_LE(size.width, 260);
    EXPECT_GT(size.width, 200);
    // Rounding up happens once, after the lines are added up: a line height of 16.3 would give 33
    // for two lines, not 34.
    EXPECT_EQ(size.height, std::ceil(font.lineHeight() * 2));
    // Room for one and a half lines holds one whole line; the half is not counted.
    const Size oneLine = font.sizeOf(chat, {260, font.lineHeight() * 1.5});
    EXPECT_EQ(oneLine.height, std::ceil(font.lineHeight()));
    EXPECT_EQ(font.sizeOf("abc"), (Size{std::ceil(font.widthOf("abc")), std::ceil(font.lineHeight())}));
    // Empty text has no lines, so its height is 0 rather than one line height.
    EXPECT_EQ(font.sizeOf(""), (Size{0, 0}));
}

TEST(TextTest, OneLineLabelTruncatesWithAnEllipsisAndAligns)
{
    Label label(Rect{0, 0, 80, 20});
    label.setFont(Font::systemFont(14));
    label.setText("Người chơi mới vào bàn");
    auto lines = label.drawnLines();
    ASSERT_EQ(lines.size(), 1u);
    // The ellipsis is three bytes in UTF-8, so the last three bytes are compared.
    EXPECT_EQ(lines[0].text.substr(lines[0].text.size() - 3), "\u2026");
    EXPECT_LE(lines[0].width, 80);

    label.setText("Ok");
    label.setTextAlignment(TextAlignment::Right);
    lines = label.drawnLines();
    EXPECT_DOUBLE_EQ(lines[0].origin.x + lines[0].width, 80);
    label.setTextAlignment(TextAlignment::Center);
    // The width comes from the right-aligned layout above, which works because alignment moves a
    // line without changing its width.
    EXPECT_DOUBLE_EQ(label.drawnLines()[0].origin.x, (80 - lines[0].width) / 2);
}

// The kept size must follow every change that alters the measure, each step
// measured after the one before, so a size kept too long shows.
TEST(TextTest, LabelTextSizeFollowsItsTextAndFont)
{
    Label label(Rect{0, 0, 80, 20});
    EXPECT_EQ(label.textSize(), (Size{0, 0}));
    // The second to fourth steps each change one thing from the step before: the text, then the
    // weight, then the size. A cached size that ignores any one of them fails at that step.
    const struct {
        const char* text;
        Font font;
    } steps[] = {
        {"Người chơi 1", Font::systemFont(12)},
        {"Người chơi 1 đã vào", Font::systemFont(12)},
        {"Người chơi 1 đã vào", Font::boldSystemFont(12)},
        {"Người chơi 1 đã vào", Font::boldSystemFont(20)},
        {"", Font::boldSystemFont(20)},
        {"Ok", Font::systemFont(9)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        label.setText(step.text);
        label.setFont(step.font);
        EXPECT_EQ(label.textSize(), step.font.sizeOf(step.text));
        EXPECT_EQ(label.textSize(), step.font.sizeOf(step.text)); // asked again, kept
    }
}

} // namespace

namespace {

TEST(TextLayoutEdgeTest, OddTextsLayOutWithoutLosingOrInventingLines)
{
    const Font font = Font::systemFont(14);
    struct Case {
        const char* text;
        double width;
        std::size_t lines;
    };
    // A newline ends a line without opening another after it, so "\n" alone is one line, while the
    // blank line inside "a\n\nb" counts and makes three. Spaces alone still make a line.
    const Case cases[] = {
        {"", 100, 0},
        {"   ", 100, 1},
        {"\n", 100, 1},
        {"a\n\nb", 100, 3},
        {"😀😀😀", 0, 1},
        {"Tiến\tlên", 100, 1},
        {"xxxxxxxxxxxxxxxxxxxxxxxx", 1, 24}, // narrower than a letter: one letter a line
    };
    for (const auto& c : cases) {
        const auto lines = TextLayout::lines(c.text, font, c.width);
        EXPECT_EQ(lines.size(), c.lines) << c.text;
    }
    // With room for nothing but the ellipsis, the ellipsis alone is shown.
    const auto cut = TextLayout::lines("Người chơi", font, 2, 1, LineBreakMode::TruncateTail);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].text, "\u2026");
    // Bytes that are not UTF-8 measure without reading past the text.
    EXPECT_GE(font.widthOf(std::string("\xC3\x28\xFF", 3)), 0);
}

} // namespace
