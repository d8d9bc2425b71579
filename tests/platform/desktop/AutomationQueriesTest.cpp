/*
 * Asks AutomationQueries about a small window and checks the JSON it answers. A request is a query
 * word, then an argument that may hold spaces; the answer says whether a view was found and
 * describes it. The tests change the views between requests, by disabling, covering, moving or
 * scrolling them, and ask again, so the answers have to follow the present state of the window.
 */
#include "platform/desktop/AutomationQueries.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// A window shown at twice its size in points, with a named button under a
// caption, a field and a hidden label.
class AutomationQueriesTest : public ::testing::Test {
protected:
    AutomationQueriesTest()
    {
        button = std::make_shared<Button>(Rect{40, 20, 100, 40});
        button->setTitle("Đăng nhập");
        button->setOutletName("btnLogin");
        // The handler does nothing; the target is added for its action name, which the "action
        // doLogin" request looks up.
        button->addTarget(this, "doLogin", [](Control&) { }, ControlEvent::TouchUpInside);
        window().addSubview(button);
        secret = std::make_shared<TextField>(Rect{40, 80, 100, 30});
        secret->setSecureTextEntry(true);
        secret->setText("secret");
        secret->setOutletName("txvPass");
        window().addSubview(secret);
        hidden = std::make_shared<Label>(Rect{40, 120, 100, 30});
        hidden->setText("Hidden");
        hidden->setHidden(true);
        window().addSubview(hidden);
        driver.runUntilIdle();
    }

    Window& window() { return driver.window(); }
    nlohmann::json ask(const std::string& request) { return queries.answer(request); }

    // Must stay declared before queries: members are built in this order, and queries takes the
    // driver's window when it is built.
    testing_support::UiDriver driver;
    // Stands in for the conversion from points to pixels by doubling each value: the button at 40,
    // 20 sized 100 x 40 is reported as 80, 40 sized 200 x 80.
    AutomationQueries queries { driver.window(), [](const Rect& r) {
                                   return Rect { r.origin.x * 2, r.origin.y * 2, r.size.width * 2, r.size.height * 2 };
                               } };
    std::shared_ptr<Button> button;
    std::shared_ptr<TextField> secret;
    std::shared_ptr<Label> hidden;
};

TEST_F(AutomationQueriesTest, FindsAControlByOutletTitleOrActionWithItsFrameInPixels)
{
    for (const std::string request : { "outlet btnLogin", "text Đăng nhập", "action doLogin" }) {
        SCOPED_TRACE(request);
        const auto answer = ask(request);
        // The default is the value that fails, here false and in the lookups of absent names below
        // true, so an answer without "found" cannot pass either way.
        ASSERT_TRUE(answer.value("found", false));
        const auto& view = answer["view"];
        EXPECT_EQ(view["class"], "Button");
        EXPECT_EQ(view["outlet"], "btnLogin");
        EXPECT_EQ(view["frame"], (nlohmann::json { 80.0, 40.0, 200.0, 80.0 }));
        EXPECT_TRUE(view["visible"]);
        EXPECT_TRUE(view["enabled"]);
        EXPECT_TRUE(view["hittable"]);
        EXPECT_FALSE(view["moving"]);
    }
    EXPECT_FALSE(ask("outlet btnNone").value("found", true));
    EXPECT_FALSE(ask("action doNothing").value("found", true));
}

TEST_F(AutomationQueriesTest, SaysWhenAViewCannotBeTappedOrSeen)
{
    button->setEnabled(false);
    EXPECT_FALSE(ask("outlet btnLogin")["view"]["enabled"]);
    button->setEnabled(true);

    // A popup over the button takes the tap.
    auto cover = std::make_shared<View>(Rect{0, 0, 200, 100});
    // Added last, it lies above the button, and its 200 x 100 area takes in the whole button,
    // which spans 40 to 140 across and 20 to 60 down.
    window().addSubview(cover);
    EXPECT_FALSE(ask("outlet btnLogin")["view"]["hittable"]);
    cover->removeFromSuperview();
    EXPECT_TRUE(ask("outlet btnLogin")["view"]["hittable"]);

    // Hidden, and slid out of the window.
    const auto label = ask("text Hidden");
    // A hidden view is still found and only reported as not visible, so a caller can tell hidden
    // from absent.
    ASSERT_TRUE(label["found"]);
    EXPECT_FALSE(label["view"]["visible"]);
    button->setFrame({500, 20, 100, 40});
    EXPECT_FALSE(ask("outlet btnLogin")["view"]["visible"]);
}

TEST_F(AutomationQueriesTest, NeverTellsASecureFieldsText)
{
    const auto field = ask("outlet txvPass");
    ASSERT_TRUE(field["found"]);
    EXPECT_FALSE(field["view"].contains("text"));
    // Finding the field by its text would give the text away as surely as printing it, so the
    // lookup must fail too.
    EXPECT_FALSE(ask("text secret").value("found", true));
}

TEST_F(AutomationQueriesTest, AnswersTheProgramsOwnQueriesAndRefusesUnknownOnes)
{
    // An added query gets the text after its name, spaces included, and a function that describes
    // a view just as the built-in answers do.
    queries.add("first", [this](const std::string& argument, const AutomationQueries::Describe& describe) {
        return nlohmann::json { { "argument", argument }, { "view", describe(*button) } };
    });
    const auto own = ask("first a b");
    EXPECT_EQ(own["argument"], "a b");
    EXPECT_EQ(own["view"]["outlet"], "btnLogin");
    EXPECT_TRUE(ask("nonsense").contains("error"));
    EXPECT_TRUE(ask("").contains("error"));
    // With no alert open the list is there but empty, so callers need not handle a missing key.
    EXPECT_EQ(ask("alerts")["alerts"], nlohmann::json::array());
}

// A board that scrolls to show a move is not still until the scrolling ends: a
// tap on one of its squares before then lands on another square.
TEST_F(AutomationQueriesTest, AViewInAScrollViewMovingToAPlaceIsMoving)
{
    auto scroll = std::make_shared<ScrollView>(Rect{0, 150, 200, 100});
    scroll->setContentSize({600, 600});
    auto square = std::make_shared<Button>(Rect{300, 300, 40, 40});
    square->setOutletName("square");
    scroll->addSubview(square);
    window().addSubview(scroll);
    driver.runUntilIdle();
    EXPECT_FALSE(ask("outlet square")["view"]["moving"]);

    // The square lies at 300, 300 in the content, so this offset brings it to 50, 50 inside the
    // scroll view. The loop is not run before the next request, so the scrolling is still under
    // way when it is asked about.
    scroll->setContentOffset({250, 250}, true);
    EXPECT_TRUE(ask("outlet square")["view"]["moving"]);
    // Setting the same offset without animation ends the movement at once, so the test need not
    // wait for the scrolling to play out.
    scroll->setContentOffset({250, 250});
    EXPECT_FALSE(ask("outlet square")["view"]["moving"]);
}

} // namespace
