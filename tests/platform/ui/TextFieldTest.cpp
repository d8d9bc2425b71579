/*
 * Types into a text field, taps it and draws it, checking what its delegate is asked, which events
 * its targets get and what ends up on screen. FieldWatcher logs each question and answers it from
 * its flags or filter, while the fixture's events list holds what the control's own targets
 * received. Typing takes effect only while the field is first responder, so the typing tests call
 * becomeFirstResponder first. Drawing tests read the recorded calls back as text, so they depend
 * on the wording of the recording context.
 */
#include "TouchFixture.h"

#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "support/RecordingGraphicsContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records what the field asks and tells, and answers as a screen would.
class FieldWatcher : public TextFieldDelegate {
public:
    std::vector<std::string> calls;
    bool allowBegin = true;
    bool allowEnd = true;
    bool allowReturn = true;
    // Decides on each change; while it is empty, every change is accepted.
    std::function<bool(TextField&, TextRange, const std::string&)> filter;

    bool textFieldShouldBeginEditing(TextField&) override
    {
        calls.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(TextField&) override { calls.push_back("didBegin"); }
    bool textFieldShouldEndEditing(TextField&) override
    {
        calls.push_back("shouldEnd");
        return allowEnd;
    }
    void textFieldDidEndEditing(TextField&) override { calls.push_back("didEnd"); }
    // Logs the change before deciding, so refused changes appear in calls too.
    bool textFieldShouldChangeCharactersInRange(TextField& f, TextRange r, const std::string& s) override
    {
        calls.push_back("change " + std::to_string(r.location) + "," + std::to_string(r.length) + " '" + s + "'");
        return filter ? filter(f, r, s) : true;
    }
    bool textFieldShouldReturn(TextField&) override
    {
        calls.push_back("shouldReturn");
        return allowReturn;
    }
};

class TextFieldTest : public TouchFixture {
protected:
    TextFieldTest()
    {
        field = std::make_shared<TextField>(Rect{10, 10, 200, 30});
        // The second field has no delegate or targets; it is there to take the focus away.
        other = std::make_shared<TextField>(Rect{10, 60, 200, 30});
        field->setDelegate(&watcher);
        field->addTarget(this, "begin", [this](Control&) { events.push_back("begin"); }, ControlEvent::EditingDidBegin);
        field->addTarget(this, "changed", [this](Control&) { events.push_back("changed"); }, ControlEvent::EditingChanged);
        field->addTarget(this, "end", [this](Control&) { events.push_back("end"); }, ControlEvent::EditingDidEnd);
        window->addSubview(field);
        window->addSubview(other);
    }

    void type(const std::string& text)
    {
        // One key at a time, as the keyboard sends them (whole UTF-8 characters).
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the loop runs on until the
            // next lead byte: 'é' goes as two bytes and '😀' as four.
            while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
                ++n;
            field->insertText(text.substr(i, n));
            i += n;
        }
    }

    FieldWatcher watcher;
    std::vector<std::string> events;
    std::shared_ptr<TextField> field;
    std::shared_ptr<TextField> other;
};

TEST_F(TextFieldTest, ATapStartsEditingAndAnotherFieldEndsIt)
{
    tap({50, 20});
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(field->isEditing());
    // y 70 is in the other field. The first one is asked whether it may end, and only then told
    // that it has.
    tap({50, 70});
    EXPECT_TRUE(other->isFirstResponder());
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(watcher.calls, (std::vector<std::string>{"shouldBegin", "didBegin", "shouldEnd", "didEnd"}));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(TextFieldTest, TheDelegateCanKeepTheFieldFromStartingOrEndingEditing)
{
    watcher.allowBegin = false;
    tap({50, 20});
    EXPECT_FALSE(field->isFirstResponder());
    watcher.allowBegin = true;
    // Moving the focus needs the consent of the field that has it, so a refusal also keeps the
    // other field from starting.
    watcher.allowEnd = false;
    tap({50, 20});
    tap({50, 70});
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(other->isFirstResponder());
}

TEST_F(TextFieldTest, EachKeyIsOfferedAsAUtf16RangeBeforeItChangesTheText)
{
    field->becomeFirstResponder();
    // Drops the entries made by starting to edit, leaving only the key changes; events is not
    // cleared and so still opens with "begin".
    watcher.calls.clear();
    type("Vé😀");
    // '😀' is one key but two UTF-16 units, so deleting it is offered as the range 2,2 with an
    // empty replacement.
    field->deleteBackward();
    EXPECT_EQ(watcher.calls,
        (std::vector<std::string>{"change 0,0 'V'", "change 1,0 'é'", "change 2,0 '😀'", "change 2,2 ''"}));
    EXPECT_EQ(field->text(), "Vé");
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "changed", "changed", "changed", "changed"}));
}

TEST_F(TextFieldTest, ADigitsOnlyFilterAndALengthLimitHoldWhateverIsTyped)
{
    // The lottery number field: a change is kept when it deletes, or when digits
    // remain after trimming the non-digits from its ends.
    watcher.filter = [](TextField&, TextRange, const std::string& s) {
        return s.empty() || s.find_first_of("0123456789") != std::string::npos;
    };
    field->becomeFirstResponder();
    // Keys arrive one by one, so 'a', '-' and 'b' are each refused on their own and the digits
    // around them stay.
    type("1a2-b3");
    EXPECT_EQ(field->text(), "123");
    // The chat line: held to 5 UTF-16 units while typing.
    watcher.filter = [](TextField& f, TextRange r, const std::string& s) {
        // The length after the change is the present one, less what is replaced, plus what comes
        // in. From "123" the first '😀' gives 5 and is kept; '4' would give 6 and the next '😀' 7,
        // so both are refused.
        return f.textLength() - r.length + EditableText::utf16Length(s) <= 5;
    };
    type("😀4😀");
    EXPECT_EQ(field->text(), "123😀");
}

TEST_F(TextFieldTest, ReturnEndsEditingOnlyWhenSomeoneListensForIt)
{
    field->becomeFirstResponder();
    field->insertText("\n");
    EXPECT_TRUE(field->isFirstResponder()); // nobody listens: the keyboard stays
    int exits = 0;
    // Adding a target for this event is what lets the return key end editing.
    field->addTarget(this, "endEditing", [&](Control&) { ++exits; }, ControlEvent::EditingDidEndOnExit);
    // The delegate is asked first: on a refusal the target is not called.
    watcher.allowReturn = false;
    field->returnKey();
    EXPECT_EQ(exits, 0);
    watcher.allowReturn = true;
    field->returnKey();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(events.back(), "end");
}

TEST_F(TextFieldTest, TextSetInCodeSendsNothingAndTypingNeedsTheKeyboard)
{
    field->setText("abc");
    // The field is not first responder, so the key is dropped before the delegate is even asked.
    field->insertText("d");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(watcher.calls.empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(TextFieldTest, ASecureFieldShowsBulletsAndAnEmptyOneItsPlaceholder)
{
    field->setPlaceholder("Mật khẩu");
    EXPECT_EQ(field->displayText(), "Mật khẩu");
    field->setSecureTextEntry(true);
    field->setText("bí mật");
    // One bullet for each of the six characters, although the accented ones take several bytes;
    // text() still gives the real contents.
    EXPECT_EQ(field->displayText(), "••••••");
    EXPECT_EQ(field->text(), "bí mật");
}

TEST_F(TextFieldTest, ItDrawsThePlaceholderGreyTheTextInItsColourAndTheCaretWhileEditing)
{
    auto drawing = [&] {
        testing_support::RecordingGraphicsContext context;
        field->drawRect(context, field->bounds());
        return context.calls;
    };
    field->setPlaceholder("Nhập tên");
    auto calls = drawing();
    // The field is not being edited yet, so there is no caret among the calls.
    ASSERT_EQ(calls.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(calls[0].rfind("text 'Nhập tên'", 0), 0u);
    EXPECT_NE(calls[0].find("#b3b3b3ff"), std::string::npos) << calls[0];
    field->setText("An");
    field->becomeFirstResponder();
    calls = drawing();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rfind("text 'An'", 0), 0u);
    EXPECT_NE(calls[0].find("#000000ff"), std::string::npos);
    EXPECT_EQ(calls[1].rfind("line ", 0), 0u); // the caret
}

// Typing into an empty field: the caret stands where the text will start and
// the hint starts past it, on one line as in a box that wraps, whatever the
// alignment.
TEST_F(TextFieldTest, TheCaretOfAnEmptyFieldStandsClearOfItsHint)
{
    // Reads the number that follows word in a recorded call; stod stops at the first character
    // that is not part of it. The word must occur in the call.
    const auto xAfter = [](const std::string& call, const char* word) {
        const auto at = call.find(word) + std::string(word).size();
        return std::stod(call.substr(at));
    };
    field->setPlaceholder("Mật khẩu");
    field->becomeFirstResponder();
    const struct {
        bool wraps;
        TextAlignment alignment;
    } cases[] = {{false, TextAlignment::Left}, {false, TextAlignment::Center}, {true, TextAlignment::Left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.wraps ? "wraps" : "one line") << " " << static_cast<int>(c.alignment));
        field->setWrapsLines(c.wraps);
        field->setTextAlignment(c.alignment);
        testing_support::RecordingGraphicsContext context;
        field->drawRect(context, field->bounds());
        // A position still at -1 means that no such call was recorded, and the checks after the
        // loop then stop the test.
        double hint = -1;
        double caret = -1;
        for (const auto& call : context.calls) {
            if (call.starts_with("text 'Mật khẩu'"))
                hint = xAfter(call, " at ");
            else if (call.starts_with("line "))
                caret = xAfter(call, "line ");
        }
        ASSERT_GE(hint, 0);
        ASSERT_GE(caret, 0);
        // The caret is two points wide, about its x.
        EXPECT_GE(hint, caret + 1 + 2);
    }
}

// A message box wraps its text from the top onto as many lines as it holds,
// the last one cut short; a one-line field keeps one line.
TEST_F(TextFieldTest, AMessageBoxWrapsItsTextOntoTheLinesItHolds)
{
    const std::string message = "Chào quản trị, tôi nạp thẻ hôm qua mà chưa thấy Zel vào tài khoản, "
                                "nhờ kiểm tra giúp, xin cảm ơn rất nhiều và chúc một ngày vui vẻ";
    field->setFont(Font::systemFont(15));
    field->setText(message);
    field->setFrame({10, 10, 200, 90});
    // Collects the y of each text call, one per drawn line: the position is written after " at "
    // as x, comma, y.
    auto textTops = [&] {
        testing_support::RecordingGraphicsContext context;
        field->drawRect(context, field->bounds());
        std::vector<double> tops;
        for (const auto& call : context.calls) {
            if (!call.starts_with("text "))
                continue;
            const auto at = call.find(" at ");
            const auto comma = call.find(',', at);
            tops.push_back(std::stod(call.substr(comma + 1)));
        }
        return tops;
    };
    // The box is already 90 points high here, so height alone does not make the text wrap.
    EXPECT_EQ(textTops().size(), 1u) << "one line unless the field wraps";

    field->setWrapsLines(true);
    const auto tops = textTops();
    const double line = Font::systemFont(15).lineHeight();
    ASSERT_GE(tops.size(), 3u);
    EXPECT_LE(static_cast<double>(tops.size()) * line, 90) << "more lines than the box holds";
    // One line centred in the box would start half a line above the middle; starting more than a
    // whole line above it rules that out.
    EXPECT_LT(tops.front(), 90 / 2 - line) << "the text starts at the top, not across the middle";
    for (std::size_t i = 1; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], line, 0.01);
    EXPECT_LE(tops.back() + line, 90);
}

TEST_F(TextFieldTest, TheClearButtonEmptiesTheField)
{
    field->setClearButtonMode(TextField::ViewMode::Always);
    field->setText("xyz");
    field->becomeFirstResponder();
    // The button's rectangle is in the field's coordinates and has to be converted to the window's
    // for the tap.
    Rect button = field->convertRectTo(field->clearButtonRect(), nullptr);
    tap(button.center());
    EXPECT_EQ(field->text(), "");
    // The tap on the button must not cost the field its focus.
    EXPECT_TRUE(field->isFirstResponder());
}

} // namespace
