/*
 * Compares a WrappedText, which keeps its lines from one wrap to the next, with TextLayout, which
 * wraps a whole text afresh. One test makes a single edit to a base text and wants the same lines
 * and widths from both. The other counts the lines made by each wrap of a long text, to show that
 * a small edit costs a few lines while a new width costs them all. The order of the wraps matters,
 * since each one starts from what the one before left.
 */
#include "platform/ui/TextLayout.h"
#include "platform/ui/WrappedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> texts(const std::vector<TextLayout::Line>& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.push_back(line.text);
    return out;
}

std::string words(int count)
{
    std::string text;
    // Each seventh entry ends a line of the text: i = 6, 13, 20 and so on, so words(60) holds
    // eight line breaks.
    for (int i = 0; i < count; ++i)
        text += (i % 7 == 6 ? "Nguyễn\n" : "chào bạn ");
    return text;
}

// After every edit the kept lines are the lines of the whole text wrapped afresh.
TEST(WrappedTextTest, EveryEditLeavesTheLinesOfTheWholeTextWrappedAfresh)
{
    const Font font = Font::systemFont(15);
    // Room for two pairs of words and a little more, so the base text wraps often.
    const double width = font.widthOf("chào bạn chào bạn") + 2;
    const std::string base = words(60);
    struct Edit {
        const char* name;
        std::string text;
    };
    const Edit edits[] = {
        {"a letter typed at the end", base + "x"},
        {"a word typed at the end", base + "xin chào"},
        {"the last letter deleted", base.substr(0, base.size() - 1)},
        {"a word put in the middle", base.substr(0, 200) + "rất dài dài " + base.substr(200)},
        {"a space taken out, joining two words", base.substr(0, 99) + base.substr(100)},
        {"a line break typed in the middle", base.substr(0, 150) + "\n" + base.substr(150)},
        {"a line break taken out", [&] {
             std::string text = base;
             text.erase(text.find('\n'), 1);
             return text;
         }()},
        {"at the very start", "Một " + base},
        {"a combining mark typed after its letter", base + "a\xCC\x81"},
        {"everything deleted", ""},
        {"a first text in an empty box", "chào"},
        {"a word too long for a line", base.substr(0, 120) + std::string(80, 'W') + base.substr(120)},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        WrappedText wrapped;
        // The edit is made against lines already kept: those of the base text, or of an empty text
        // for the one case that starts so. The name is compared as a std::string, by its letters
        // and not its address.
        wrapped.wrap(edit.name == std::string("a first text in an empty box") ? "" : base, font, width);
        const auto& lines = wrapped.wrap(edit.text, font, width);
        EXPECT_EQ(texts(lines), texts(TextLayout::lines(edit.text, font, width)));
        const auto fresh = TextLayout::lines(edit.text, font, width);
        ASSERT_EQ(lines.size(), fresh.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_DOUBLE_EQ(lines[i].width, fresh[i].width) << "line " << i;
    }
}

TEST(WrappedTextTest, AKeyAtTheEndOfALongTextWrapsOnlyTheLastLines)
{
    const Font font = Font::systemFont(17);
    const double width = 444;
    std::string text = words(3000);
    WrappedText wrapped;
    wrapped.wrap(text, font, width);
    const std::size_t all = wrapped.lines().size();
    ASSERT_GT(all, 500u);
    EXPECT_EQ(wrapped.linesMade(), all);

    text += "x";
    wrapped.wrap(text, font, width);
    // The count is that of the last wrap alone: over 500 for the first, at most two here.
    EXPECT_LE(wrapped.linesMade(), 2u);
    // A key in the middle wraps from the line before it until the lines meet again.
    text.insert(text.size() / 2, "y");
    wrapped.wrap(text, font, width);
    EXPECT_LE(wrapped.linesMade(), 4u);
    EXPECT_EQ(texts(wrapped.lines()), texts(TextLayout::lines(text, font, width)));

    // Another width or font wraps everything again.
    wrapped.wrap(text, font, width - 40);
    EXPECT_EQ(wrapped.linesMade(), wrapped.lines().size());
    EXPECT_EQ(texts(wrapped.lines()), texts(TextLayout::lines(text, font, width - 40)));
}

} // namespace
