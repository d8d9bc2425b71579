/*
 * Checks how text holding emoticon codes is cut into words and pictures and laid out by
 * CustomLabel and CustomTextField. The drawing tests work out pen positions from font and image
 * sizes, then compare them with drawnPieces and, in two tests, with the calls a recording context
 * catches when drawRect runs. Another test builds a label from inline layout data. The last one
 * launches the shell and drives a field through taps, keys and Return while a Parent counts the
 * begin and end calls.
 */
#include "ShellTest.h"

#include "app/Resources.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/CustomTextField.h"
#include "app/ui/CustomTextFieldParent.h"
#include "app/ui/EmoticonText.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "support/RecordingGraphicsContext.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

using platform::Font;
using platform::Rect;
using Kind = EmoticonText::Piece::Kind;

namespace {

class EmoticonViewsTest : public ShellTest {
protected:
    // Top of a line centred in the view. The height of an "a" is rounded up before the subtraction
    // and the result is rounded down, so the line starts on a whole point: with a view of 32 and a
    // measured height of 18.4, floor((32 - 19) / 2) = 6.
    static double lineTop(double viewHeight, double fontSize)
    {
        return std::floor((viewHeight - std::ceil(Font::systemFont(fontSize).sizeOf("a").height)) / 2);
    }
};

// Stands in for the field's parent controller and counts its calls. An unforced endEditing adds
// nothing, so ends == 1 shows that the field passed force as true.
class Parent : public CustomTextFieldParent {
public:
    void beginEdit(CustomTextField&) override { ++begins; }
    void endEditing(bool force) override { ends += force ? 1 : 0; }
    int begins = 0;
    int ends = 0;
};

// Whatever the label's font, size and colour: the pen starts on a line as tall
// as an "a" of the 14-point system font, words are drawn black, and a picture is
// drawn 6 points narrower and lower than it is, the pen moving 3 points less
// than its width.
TEST_F(EmoticonViewsTest, TheLabelDrawsWordsInBlackAndSmallerPicturesFromAPenOnAFourteenPointLine)
{
    using testing_support::RecordingGraphicsContext;
    // Measured once at 14 points and used for all the cases, so y follows from the label's height
    // and not from its font.
    const double line = std::ceil(Font::systemFont(14).sizeOf("a").height);
    const platform::Size smile = platform::Image::named("emo_smile.png")->size();
    struct Case {
        double fontSize;
        double height;
        platform::Color colour;
    };
    // The colours and sizes vary to show what must have no effect: the colour on the words, the
    // font size on the line's top.
    const Case cases[] = {
        {14, 30, platform::Color::white()},
        {12, 20, platform::Color::orange()},
        {22, 40, platform::Color::black()},
        {9, 14, platform::Color::white()},
    };
    for (const Case& c : cases) {
        const Font font = Font::systemFont(c.fontSize);
        // Splits into "Chào ", a smile, " bạn " and a laugh: two codes and four pieces, so drawing
        // makes five calls with the clear that comes first.
        CustomLabel label("Chào :) bạn :D", Rect{0, 0, 300, c.height});
        label.setFont(font);
        label.setTextColor(c.colour);
        EXPECT_EQ(label.numOfEmos(), 2);
        const auto pieces = label.drawnPieces();
        ASSERT_EQ(pieces.size(), 4u);
        const double y = std::floor((c.height - line) / 2);
        const double afterWord = font.sizeOf("Chào ").width;
        EXPECT_EQ(pieces[0].kind, Kind::Word);
        EXPECT_EQ(pieces[0].frame.origin, (platform::Point{0, y})) << c.fontSize;
        EXPECT_EQ(pieces[1].kind, Kind::Picture);
        EXPECT_EQ(pieces[1].text, "emo_smile.png");
        EXPECT_EQ(pieces[1].frame, (Rect{afterWord, y, smile.width - 6, smile.height - 6})) << c.fontSize;
        // The picture's frame loses 6 points of width but the pen's step loses 3, which leaves a
        // 3-point gap before the next word. A picture 20 wide would be drawn 14 wide, with the
        // next word 17 from the picture's left edge.
        EXPECT_EQ(pieces[2].frame.origin, (platform::Point{afterWord + smile.width - 3, y})) << c.fontSize;
        EXPECT_EQ(pieces[3].text, "emo_laugh.png");

        RecordingGraphicsContext context;
        label.drawRect(context, label.bounds());
        ASSERT_EQ(context.calls.size(), 5u);
        EXPECT_EQ(context.calls[0], "clear " + RecordingGraphicsContext::describe(label.bounds()));
        // Words keep the label's own font size although the line is measured at 14, and they are
        // black even in the white and orange cases.
        const std::string inFont = " system " + std::to_string(static_cast<int>(c.fontSize)) + " #000000ff";
        EXPECT_EQ(context.calls[1], "text 'Chào ' at " + RecordingGraphicsContext::describe(pieces[0].frame.origin) + inFont);
        EXPECT_EQ(context.calls[2], "image emo_smile.png in " + RecordingGraphicsContext::describe(pieces[1].frame));
        EXPECT_EQ(context.calls[3], "text ' bạn ' at " + RecordingGraphicsContext::describe(pieces[2].frame.origin) + inFont);
    }

    CustomLabel label(":):):)", Rect{0, 0, 300, 30});
    EXPECT_EQ(label.Label::text(), "") << "the raw text with its codes is not drawn as well";
    EXPECT_TRUE(label.clipsToBounds());
    EXPECT_EQ(label.numOfEmos(), 3);
    RecordingGraphicsContext context;
    label.drawRect(context, label.bounds());
    EXPECT_EQ(std::count_if(context.calls.begin(), context.calls.end(),
                  [](const std::string& call) { return call.starts_with("image emo_smile.png"); }),
        3);
    // Replacing the text must count again: the three codes of the old text are gone and the whole
    // string is one word.
    label.setText("no codes here");
    EXPECT_EQ(label.numOfEmos(), 0);
    EXPECT_EQ(label.drawnPieces().size(), 1u);
}

// Whatever its number of lines, a label draws its text on one line, left to
// right from x 0: a text wider than the label runs past its right edge, where
// the label cuts it off, and no word moves to a line below.
TEST_F(EmoticonViewsTest, ALabelOfAnyNumberOfLinesDrawsOneLineCutAtItsRightEdge)
{
    struct Case {
        std::string text;
        double width;
        int numberOfLines;
    };
    const Case cases[] = {
        {"Chào cả bàn :)", 300, 0},
        {"Bài xấu quá, ván sau mình phải gỡ lại mới được =))", 150, 0},
        {"Ok :) :) :) :) :) :) :) :) :) :) :) :)", 100, 2},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 80, 0},
    };
    const Font font = Font::systemFont(14);
    for (const auto& c : cases) {
        CustomLabel label(c.text, Rect{0, 0, c.width, 40});
        label.setFont(font);
        label.setNumberOfLines(c.numberOfLines);
        const auto pieces = label.drawnPieces();
        ASSERT_FALSE(pieces.empty()) << c.text;
        EXPECT_TRUE(label.clipsToBounds());
        const double top = lineTop(40, 14);
        // Replays the pen from the left edge. Each piece must begin exactly where the one before
        // left the pen, so a gap or an overlap fails at the first wrong piece.
        double pen = 0;
        std::string words;
        for (const auto& piece : pieces) {
            EXPECT_EQ(piece.line, 0) << c.text;
            EXPECT_EQ(piece.frame.minY(), top) << c.text << ": '" << piece.text << "' left the line";
            EXPECT_DOUBLE_EQ(piece.frame.minX(), pen) << c.text << ": '" << piece.text << "'";
            // A word moves the pen to its right edge. A picture's frame is 6 points narrower than
            // the image, so the step is taken from the image's natural width less 3, which lands 3
            // points past the frame.
            pen = piece.kind == Kind::Word ? piece.frame.maxX()
                                           : piece.frame.minX() + platform::Image::named(piece.text)->size().width - 3;
            if (piece.kind == Kind::Word)
                words += piece.text;
        }
        // The whole text is drawn, on past the edge where it is long.
        std::string expected;
        // Splitting again with the shipped table gives the words without their codes. Joining them
        // on both sides compares the text itself, however many word pieces it is drawn in.
        for (const auto& piece : EmoticonText::split(c.text, Resources::getInstance().xDictEmotion()))
            if (piece.kind == Kind::Word)
                expected += piece.text;
        EXPECT_EQ(words, expected) << "a word is lost or doubled";
        // The raw text is measured with its codes as letters, just to pick out the cases that must
        // overflow.
        if (font.widthOf(c.text) > c.width) {
            EXPECT_GT(label.drawnWidth(), c.width) << c.text;
        }
    }
}

TEST_F(EmoticonViewsTest, ALayoutFileSetsTheLabelsRawText)
{
    // The loader takes an owner, but this layout connects nothing to it, so an empty table will
    // do. The table is static because it is returned by reference and must outlive the call.
    struct Owner : platform::InterfaceOwner {
        const platform::InterfaceTable& interfaceTable() const override
        {
            static const platform::InterfaceTable table("Owner");
            return table;
        }
    } owner;
    const auto views = platform::InterfaceLoader::build(
        nlohmann::json{{"class", "CustomLabel"}, {"frame", {0, 0, 200, 20}}, {"properties", {{"text", "hi ;)"}}}},
        owner, "inline");
    // The cast fails unless the loader turned the class name into a real CustomLabel. The count
    // below then shows that the code inside the text property was recognised.
    auto label = std::dynamic_pointer_cast<CustomLabel>(views.at(0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "hi ;)");
    EXPECT_EQ(label->numOfEmos(), 1);
    EXPECT_TRUE(platform::InterfaceLoader::isClassRegistered("CustomTextField"));
}

TEST_F(EmoticonViewsTest, TheFieldDrawsTypedTextInBoldWithPicturesOnItsLine)
{
    // Pictures at their natural size, the pen moving 3 points past them.
    CustomTextField field(Rect{0, 0, 300, 32});
    field.setText("ok :)!");
    const auto pieces = field.drawnPieces();
    ASSERT_EQ(pieces.size(), 3u);
    // The line is measured with the regular system font, though the text is drawn in bold of the
    // same size.
    const double y = lineTop(32, 16);
    const double word = Font::boldSystemFont(16).sizeOf("ok ").width;
    const platform::Size smile = platform::Image::named("emo_smile.png")->size();
    // Text begins 10 points in from the left edge. Where the label's pen stops 3 points short of a
    // picture's full width, the field's goes 3 points beyond it.
    EXPECT_EQ(pieces[0].frame.origin, (platform::Point{10, y}));
    EXPECT_EQ(pieces[1].frame, (Rect{{10 + word, y}, smile}));
    EXPECT_EQ(pieces[2].frame.origin, (platform::Point{10 + word + smile.width + 3, y}));
    testing_support::RecordingGraphicsContext context;
    field.drawRect(context, field.bounds());
    // The box must come before the first word, since later drawing covers earlier drawing. y is
    // already a whole number, so the cast below drops nothing.
    ASSERT_EQ(context.calls.size(), 5u);
    EXPECT_EQ(context.calls[1], "image textbox400.png in 0,0 300x32") << "the text box lies behind the text";
    EXPECT_EQ(context.calls[2], "text 'ok ' at 10," + std::to_string(static_cast<int>(y)) + " bold 16 #000000ff");
    EXPECT_EQ(field.returnKeyType(), CustomTextField::kReturnKeyDone);
    EXPECT_EQ(field.autocorrectionType(), CustomTextField::kAutocorrectionNo);
    EXPECT_EQ(field.autocapitalizationType(), 0);
}

TEST_F(EmoticonViewsTest, TypingIntoTheFieldAndEndingWithReturn)
{
    launch();
    auto screen = push(ScreenKind::Main);
    auto field = std::make_shared<CustomTextField>(Rect{50, 100, 300, 32});
    Parent parent;
    // Set before the first tap, because that tap is what must reach beginEdit.
    field->setParentViewController(&parent);
    screen->view().addSubview(field);

    driver->tap(*field);
    EXPECT_TRUE(field->isBecomeFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(parent.begins, 1);
    driver->tap(*field);
    EXPECT_EQ(parent.begins, 1) << "a second touch while focused does not begin again";

    driver->type("Xin chào :)");
    EXPECT_EQ(field->text(), "Xin chào :)");
    EXPECT_TRUE(field->hasText());
    // Four presses take ")", ":", the space and "o": a code is erased character by character, not
    // as one picture.
    for (int i = 0; i < 4; ++i)
        driver->pressBackspace();
    EXPECT_EQ(field->text(), "Xin chà");
    // The accented letter takes more than one byte, so erasing a single byte would leave broken
    // text.
    driver->pressBackspace();
    EXPECT_EQ(field->text(), "Xin ch") << "a letter with its accent goes as one";

    // Return adds no character: it keeps the text, drops the focus and ends the editing by force,
    // once.
    driver->pressReturn();
    EXPECT_EQ(field->text(), "Xin ch");
    EXPECT_FALSE(field->isBecomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(parent.ends, 1);

    field->setText("");
    // Called directly, since the field no longer has the focus. With nothing left to erase, the
    // text must simply stay empty.
    field->deleteBackward();
    EXPECT_FALSE(field->hasText());
}

} // namespace
