/*
 * Checks how a text view's editable flag governs the keyboard, typing and scrolling. Taps go
 * through the fixture's window, while text is inserted by direct calls, so both routes are
 * covered.
 */
#include "TouchFixture.h"

#include "platform/ui/TextView.h"
#include "platform/ui/TextViewDelegate.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TextViewTest : public TouchFixture {
protected:
    TextViewTest()
    {
        view = std::make_shared<TextView>(Rect{0, 0, 200, 100});
        window->addSubview(view);
    }
    std::shared_ptr<TextView> view;
};

TEST_F(TextViewTest, AnEditableTextViewTakesTheKeyboardAndTypesNewLines)
{
    struct Changes : TextViewDelegate {
        int changed = 0;
        void textViewDidChange(TextView&) override { ++changed; }
    } changes;
    view->setTextDelegate(&changes);
    tap({50, 50});
    ASSERT_TRUE(view->isEditing());
    view->insertText("a");
    view->insertText("\n");
    view->insertText("b");
    view->deleteBackward();
    EXPECT_EQ(view->text(), "a\n");
    // One notice for each edit: three insertions and one deletion, which takes away the "b".
    EXPECT_EQ(changes.changed, 4);
}

TEST_F(TextViewTest, AReadOnlyTextViewOnlyShowsAndScrollsItsText)
{
    view->setEditable(false);
    std::string page;
    // Forty lines are far more than 100 points can show, so the content must be taller than the
    // view.
    for (int i = 0; i < 40; ++i)
        page += "Dòng thứ " + std::to_string(i) + "\n";
    view->setText(page);
    tap({50, 50});
    EXPECT_FALSE(view->isFirstResponder());
    // Calls the view directly, without the keyboard, and must still change nothing.
    view->insertText("x");
    EXPECT_EQ(view->text(), page);
    EXPECT_GT(view->contentSize().height, 100);
}

TEST_F(TextViewTest, ATextViewMadeReadOnlyWhileEditedGivesUpTheKeyboard)
{
    view->becomeFirstResponder();
    view->setEditable(false);
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_FALSE(view->isEditing());
}

} // namespace
