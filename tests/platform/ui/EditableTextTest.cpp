/*
 * Checks the editing of UTF-8 text whose positions, lengths and caret count UTF-16 units. Edits go
 * through replace(), which refuses a bad range, while deletionRange() only says what a backspace
 * would take.
 */
#include "platform/ui/EditableText.h"

#include <gtest/gtest.h>

using platform::EditableText;
using platform::TextRange;

namespace {

TEST(EditableTextTest, LengthsAndRangesCountUtf16Units)
{
    EditableText text("Tiến lên"); // precomposed: 8 letters, 8 units
    EXPECT_EQ(text.length(), 8u);
    EXPECT_EQ(EditableText::utf16Length("😀a"), 3u); // a pair and a letter
    EXPECT_EQ(text.substring({0, 4}), "Tiến");
}

TEST(EditableTextTest, ReplaceKeepsTheRestAndMovesTheCaretAfterTheNewText)
{
    EditableText text("Phỏm");
    // Two units from position 1 are replaced by two others, which puts the caret at 1 + 2 = 3.
    ASSERT_TRUE(text.replace({1, 2}, "hở"));
    EXPECT_EQ(text.text(), "Phởm");
    EXPECT_EQ(text.caret(), 3u);
    ASSERT_TRUE(text.replace(text.insertionRange(), "!"));
    EXPECT_EQ(text.text(), "Phở!m");
}

TEST(EditableTextTest, RangesOutsideTheTextOrInsideAPairChangeNothing)
{
    EditableText text("a😀b");
    // The text has four units, with the pair at 1 and 2. These ranges lie past the end, or start
    // or stop at 2, inside the pair.
    for (TextRange bad : {TextRange{5, 0}, TextRange{2, 3}, TextRange{2, 0}, TextRange{0, 2}})
        EXPECT_FALSE(text.replace(bad, "x")) << bad.location << "," << bad.length;
    EXPECT_EQ(text.text(), "a😀b");
    EXPECT_TRUE(text.replace({1, 2}, ""));
    EXPECT_EQ(text.text(), "ab");
}

TEST(EditableTextTest, DeletingBackwardRemovesAWholeLetterWithItsMarks)
{
    // "ệ" typed as e + circumflex + dot below is one letter of three units.
    EditableText decomposed("Vie\xCC\x82\xCC\xA3t");
    decomposed.setCaret(5);
    EXPECT_EQ(decomposed.deletionRange(), (TextRange{2, 3}));
    EditableText emoji("ok😀");
    EXPECT_EQ(emoji.deletionRange(), (TextRange{2, 2}));
    EXPECT_EQ(EditableText().deletionRange(), (TextRange{0, 0}));
}

TEST(EditableTextTest, MalformedUtf8BecomesReplacementCharacters)
{
    // The literal is split because b would otherwise be read as another hex digit of \xFF.
    EditableText text(std::string("a\xFF") + "b");
    EXPECT_EQ(text.text(), "a\xEF\xBF\xBD" "b");
}

} // namespace
