#include "platform/desktop/KeyboardInput.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewController.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform;
using Key = KeyboardInput::Key;

namespace {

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

class Listener : public AlertViewDelegate {
public:
    int clicked = -1;
    void alertViewClickedButtonAtIndex(AlertView&, int index) override { clicked = index; }
};

class KeyboardInputTest : public testing_support::MainLoopTest {
protected:
    KeyboardInputTest()
    {
        auto screen = std::make_shared<ViewController>();
        ui.show(screen);
        field = std::make_shared<Field>(Rect{10, 10, 200, 30});
        screen->view().addSubview(field);
    }

    testing_support::UiDriver ui;
    std::shared_ptr<Field> field;
    KeyboardInput keyboard{ui.window()};
};

} // namespace

TEST_F(KeyboardInputTest, TypingGoesToTheFocusedFieldOnly)
{
    keyboard.typed("a");
    EXPECT_FALSE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "");

    ASSERT_TRUE(field->becomeFirstResponder());
    keyboard.typed("Việt");
    EXPECT_TRUE(keyboard.pressed(Key::Backspace));
    EXPECT_TRUE(keyboard.pressed(Key::Return));
    EXPECT_EQ(field->typed, "Việt\n");
    EXPECT_EQ(field->deletes, 1);
}

TEST_F(KeyboardInputTest, WhileComposingTheInputMethodKeepsItsKeys)
{
    ASSERT_TRUE(field->becomeFirstResponder());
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
    keyboard.setBackHandler([&] { ++backs; });

    Listener listener;
    auto alert = std::make_shared<AlertView>("", "Thoát?", &listener, "Hủy", std::vector<std::string>{"OK"});
    alert->show();
    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(listener.clicked, alert->cancelButtonIndex());
    EXPECT_EQ(backs, 0);

    // An alert without a cancel button stays; Escape does nothing then.
    auto plain = std::make_shared<AlertView>("", "Đang tải", &listener, std::nullopt);
    plain->show();
    EXPECT_FALSE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(ui.visibleAlert(), plain.get());
    plain->dismissWithClickedButtonIndex(0, false);

    EXPECT_TRUE(keyboard.pressed(Key::Escape));
    EXPECT_EQ(backs, 1);
}
