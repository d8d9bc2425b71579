/*
 * Sends typed text and key presses through a KeyboardInput to a real window and checks who
 * receives them: the focused field, an alert, a popup or the back button. pressed() returns
 * whether the key was used, so the tests check both that answer and the effect. What lies on top
 * comes first: an alert or a popup keeps keys from the form under it, and once it is gone the same
 * keys reach the form again. The keyboard is not told when views come and go; the tests only
 * change the window's content.
 */
#include "platform/desktop/KeyboardInput.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
using Key = KeyboardInput::Key;

namespace {

// Records what reaches it instead of editing: a deletion is counted and leaves the typed text as
// it was, so the two can be checked apart.
class Field : public View, public TextInput {
public:
    using View::View;
    bool canBecomeFirstResponder() const override { return true; }
    void insertText(std::string_view text) override { typed += text; }
    void deleteBackward() override { ++deletes; }
    bool hasText() const override { return !typed.empty(); }

    std::string typed;
    int deletes = 0;
};

// A popup: a screen-sized layer over its owner's view, a screen of its own.
class Popup : public ViewController {
public:
    void loadView() override { setView(std::make_shared<View>(Rect{0, 0, 480, 320})); }
};

class Listener : public AlertViewDelegate {
public:
    // -1 stands for no button clicked, as it is no button's index.
    int clicked = -1;
    void alertViewClickedButtonAtIndex(AlertView&, int index) override { clicked = index; }
};

class KeyboardInputTest : public testing_support::MainLoopTest {
protected:
    KeyboardInputTest()
    {
        screen = std::make_shared<ViewController>();
        ui.show(screen);
        field = std::make_shared<Field>(Rect{10, 10, 200, 30});
        screen->view().addSubview(field);
    }

    // A field of the screen, at `frame`.
    std::shared_ptr<Field> addField(const Rect& frame, View* in = nullptr)
    {
        auto added = std::make_shared<Field>(frame);
        (in ? *in : screen->view()).addSubview(added);
        return added;
    }
    // The first responder need not be a view, hence the cast; null also when nothing has the
    // focus.
    View* focused() { return dynamic_cast<View*>(ui.window().firstResponder()); }

    testing_support::UiDriver ui;
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<Field> field;
    // Must stay below ui: members are initialised in the order they are declared, and this one
    // needs ui's window.
    KeyboardInput keyboard{ui.window()};
};

} // namespace

TEST_F(KeyboardInputTest, TypingGoesToTheFocusedFieldOnly)
{
    // With no field focused the text is dropped, not kept for the field that takes the focus next,
    // and Return is reported as unused.
    keyboard.typed("a");
    EXPECT_FALSE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "");

    ASSERT_TRUE(field->becomeFirstResponder());
    keyboard.typed("Việt");
    EXPECT_TRUE(keyboard.pressed(Key::Backspace));
    // Return reaches the field as inserted text, a line break, while Backspace goes through
    // deleteBackward().
    EXPECT_TRUE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "Việt\n");
    EXPECT_EQ(field->deletes, 1);
}

TEST_F(KeyboardInputTest, WhileComposingTheInputMethodKeepsItsKeys)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    // Text still being composed is held by the keyboard and not put into the field. Until typed()
    // delivers the final text and clears the composition, Return and Backspace are left for the
    // input method.
    keyboard.composing("Vie");
    EXPECT_FALSE(keyboard.pressed(Key::Return));
    EXPECT_FALSE(keyboard.pressed(Key::Backspace));
    EXPECT_EQ(field->typed, "");
    keyboard.typed("Việt"); // committed
    EXPECT_EQ(keyboard.composition(), "");
    EXPECT_TRUE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "Việt\n");
}

TEST_F(KeyboardInputTest, EscapeCancelsTheAlertElseGoesBack)
{
    int backs = 0;
    EXPECT_FALSE(keyboard.pressed(Key::Escape)) << "no back button";
    auto back = std::make_shared<Button>(Rect{0, 0, 60, 30});
    back->addTarget(nullptr, "back", [&](Control&) { ++backs; }, ControlEvent::TouchUpInside);
    screen->view().addSubview(back);
    // The back button is handed over as a function that returns it, so Escape has something to
    // press only from here on.
    keyboard.setBackButton([&] { return back.get(); });

    Listener listener;
    auto alert = std::make_shared<AlertView>("", "Thoát?", &listener, "Hủy", std::vector<std::string>{"OK"});
    alert->show();
    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    // With both an alert and a back button present, Escape goes to the alert alone, as the count
    // of 0 below confirms.
    EXPECT_EQ(listener.clicked, alert->cancelButtonIndex());
    EXPECT_EQ(backs, 0);

    // An alert without a cancel button stays; Escape does nothing then.
    auto plain = std::make_shared<AlertView>("", "Đang tải", &listener, std::nullopt);
    plain->show();
    EXPECT_FALSE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(ui.visibleAlert(), plain.get());
    // Taken down by the test itself, since Escape could not; while it is up, the back button
    // cannot be reached.
    plain->dismissWithClickedButtonIndex(0, false);

    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(backs, 1);
}

TEST_F(KeyboardInputTest, TabMovesThroughTheFormsFieldsInTheOrderTheyAreShown)
{
    // Added out of order: the password below the user name, a third field to
    // the right of the first on its row, one hidden and one off the window.
    auto password = addField({10, 60, 200, 30});
    auto right = addField({230, 10, 200, 30});
    auto hidden = addField({10, 110, 200, 30});
    hidden->setHidden(true);
    auto away = addField({600, 10, 200, 30});

    EXPECT_TRUE(keyboard.pressed(Key::Tab)) << "nothing focused: the first field";
    EXPECT_EQ(focused(), field.get());
    EXPECT_TRUE(keyboard.pressed(Key::Tab));
    // The order is by row and then from left to right, whatever the order of adding: (10, 10),
    // (230, 10), then (10, 60). The hidden field and the one off the window are passed over.
    EXPECT_EQ(focused(), right.get());
    EXPECT_TRUE(keyboard.pressed(Key::Tab));
    EXPECT_EQ(focused(), password.get());
    EXPECT_TRUE(keyboard.pressed(Key::Tab)) << "round to the first again";
    EXPECT_EQ(focused(), field.get());
    EXPECT_TRUE(keyboard.pressed(Key::BackTab));
    // Going back from the first field wraps round to the last, the mirror of Tab's step from the
    // last to the first.
    EXPECT_EQ(focused(), password.get());
    EXPECT_TRUE(keyboard.pressed(Key::BackTab));
    EXPECT_EQ(focused(), right.get());

    // Typing follows the focus that Tab moved.
    keyboard.typed("x");
    EXPECT_EQ(right->typed, "x");
    EXPECT_EQ(hidden->typed, "");
    EXPECT_EQ(away->typed, "");
}

TEST_F(KeyboardInputTest, APopupsFieldsAreAFormOfTheirOwnAndCoverTheScreens)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    Popup popup;
    // Adding the popup's root view is all that puts it over the screen; the field below was
    // focused before and is not asked to give that up.
    screen->view().addSubview(popup.rootView());
    auto first = addField({100, 100, 200, 30}, &popup.view());
    auto second = addField({100, 150, 200, 30}, &popup.view());

    // The screen's focused field lies under the popup: typing does not reach it.
    keyboard.typed("a");
    EXPECT_FALSE(keyboard.pressed(Key::Return));
    EXPECT_FALSE(keyboard.pressed(Key::Backspace));
    EXPECT_EQ(field->typed, "");
    EXPECT_EQ(field->deletes, 0);
    // No field may receive text at this point: the one focused is covered, and none of the popup's
    // has been chosen yet.
    EXPECT_EQ(keyboard.textTarget(), nullptr);

    // From a covered field Tab does not go on to its neighbour but starts at the popup's first
    // field.
    EXPECT_TRUE(keyboard.pressed(Key::Tab));
    EXPECT_EQ(focused(), first.get());
    EXPECT_TRUE(keyboard.pressed(Key::Tab));
    EXPECT_EQ(focused(), second.get());
    EXPECT_TRUE(keyboard.pressed(Key::Tab)) << "round within the popup, never to the screen under it";
    EXPECT_EQ(focused(), first.get());
    keyboard.typed("b");
    EXPECT_EQ(first->typed, "b");
}

TEST_F(KeyboardInputTest, ReturnPressesTheAlertsOkAndNeverReachesTheFieldUnderIt)
{
    ASSERT_TRUE(field->becomeFirstResponder());
    Listener listener;
    auto question = std::make_shared<AlertView>("", "Rời bàn?", &listener, "Hủy", std::vector<std::string>{"OK"});
    question->show();
    // The letter is lost too: an alert has no use for it, and the field under it must not get it.
    keyboard.typed("a");
    EXPECT_TRUE(keyboard.pressed(Key::Return));
    // OK is the first button besides the cancel button, so Return confirms where Escape would
    // cancel.
    EXPECT_EQ(listener.clicked, question->firstOtherButtonIndex());
    EXPECT_EQ(field->typed, "");

    // A waiting notice with Cancel only has no OK: Return leaves it up.
    listener.clicked = -1;
    auto waiting = std::make_shared<AlertView>("", "Đang đăng nhập", &listener, "Hủy", std::vector<std::string>{});
    waiting->show();
    EXPECT_FALSE(keyboard.pressed(Key::Return));
    EXPECT_EQ(listener.clicked, -1);
    EXPECT_EQ(ui.visibleAlert(), waiting.get());
    EXPECT_FALSE(keyboard.pressed(Key::Tab)) << "the alert covers the form";
    // Needed before the last check: with the notice gone, Return goes to the field again without a
    // new focus, and its text is the line break alone, with nothing left over from the alerts.
    waiting->dismissWithClickedButtonIndex(0, false);

    EXPECT_TRUE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "\n");
}

TEST_F(KeyboardInputTest, EscapeClosesThePopupFirstThenGoesBackByAnUncoveredButton)
{
    int backs = 0;
    auto back = std::make_shared<Button>(Rect{0, 0, 60, 30});
    back->addTarget(nullptr, "back", [&](Control&) { ++backs; }, ControlEvent::TouchUpInside);
    screen->view().addSubview(back);
    keyboard.setBackButton([&] { return back.get(); });
    Popup popup;
    bool popupCancels = true;
    int closed = 0;
    // Returns whether it closed a popup. False means either that none is shown or that the one
    // shown refuses to close, and Escape then turns to the back button.
    keyboard.setPopupCloser([&] {
        if (!popup.rootView()->superview() || !popupCancels)
            return false;
        popup.rootView()->removeFromSuperview();
        ++closed;
        return true;
    });

    screen->view().addSubview(popup.rootView());
    // The closer is asked before the back button, so one press closes the popup and does not also
    // go back.
    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(backs, 0);

    // A popup without a cancel stays, and covers the back button.
    popupCancels = false;
    screen->view().addSubview(popup.rootView());
    // The closer has refused, and the back button does not count while the popup lies over it, so
    // the press is unused.
    EXPECT_FALSE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(backs, 0);
    popup.rootView()->removeFromSuperview();

    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(backs, 1);
    // Each pair makes the button unusable and then usable again, so that hiding and disabling are
    // tried one at a time.
    for (const auto& [change, undo] : std::vector<std::pair<std::function<void()>, std::function<void()>>>{
             {[&] { back->setHidden(true); }, [&] { back->setHidden(false); }},
             {[&] { back->setEnabled(false); }, [&] { back->setEnabled(true); }},
         }) {
        change();
        EXPECT_FALSE(keyboard.pressed(Key::Escape));
        undo();
    }
    // Still the one press from before the loop: neither the hidden nor the disabled button was
    // pressed.
    EXPECT_EQ(backs, 1);
}
