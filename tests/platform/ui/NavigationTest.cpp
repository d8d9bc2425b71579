/*
 * Checks the order in which a navigation controller, its delegate and its screens hear of a change
 * to the screen stack. Screens and delegate write into one shared log, so a single comparison
 * proves how their calls interleave. Most tests call start() to put the lobby on the window with
 * an empty log, then push, pop or present and compare what was written. Where a change is
 * animated, the test moves the driver's clock forward itself, so the calls due at the end of a
 * slide can be told from those made at once.
 */
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "support/MainLoopTest.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using testing_support::MainLoopTest;
using testing_support::UiDriver;

namespace {

using Log = std::vector<std::string>;

// Logs its appearance callbacks as "name.callback". The animated flag is dropped, so a plain and
// an animated change leave the same entries and can be compared with the same list.
class Screen : public ViewController {
public:
    Screen(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}

    void viewDidLoad() override { note("viewDidLoad"); }
    void viewWillAppear(bool) override { note("viewWillAppear"); }
    void viewDidAppear(bool) override { note("viewDidAppear"); }
    void viewWillDisappear(bool) override { note("viewWillDisappear"); }
    void viewDidDisappear(bool) override { note("viewDidDisappear"); }

private:
    void note(const char* what) { m_log.push_back(m_name + "." + what); }

    std::string m_name;
    // Held by reference: the log must outlive the screen.
    Log& m_log;
};

class Watcher : public NavigationControllerDelegate {
public:
    explicit Watcher(Log& log) : m_log(log) {}
    void willShowViewController(NavigationController&, ViewController& screen, bool) override
    {
        m_log.push_back("willShow " + name(screen));
    }
    void didShowViewController(NavigationController&, ViewController& screen, bool) override
    {
        m_log.push_back("didShow " + name(screen));
    }
    // Keyed by address and filled by NavigationTest::screen(), because the delegate is handed a
    // bare ViewController that carries no name the test could read.
    std::map<const ViewController*, std::string> names;

private:
    // A screen that was not registered gets an empty name from operator[], so the log reads
    // "willShow " and the comparison fails instead of the lookup crashing.
    std::string name(const ViewController& s) { return names[&s]; }
    Log& m_log;
};

class NavigationTest : public MainLoopTest {
protected:
    // Tests create their screens here, not with make_shared, so that the watcher can name them.
    std::shared_ptr<Screen> screen(const std::string& name)
    {
        auto s = std::make_shared<Screen>(name, log);
        watcher.names[s.get()] = name;
        return s;
    }

    void start()
    {
        nav = std::make_shared<NavigationController>(lobby);
        nav->setDelegate(&watcher);
        ui.show(nav);
        // Drops the lobby's own appearance, leaving the tests only the entries they cause.
        log.clear();
    }

    // The order of these members matters. The initialiser of lobby calls screen(), which uses log
    // and watcher, so both must be built before it. Destruction runs the other way round, so the
    // log outlives what refers to it.
    Log log;
    Watcher watcher{log};
    UiDriver ui;
    std::shared_ptr<Screen> lobby = screen("lobby");
    std::shared_ptr<NavigationController> nav;
};

TEST_F(NavigationTest, TheRootScreenIsShownAndTheDelegateToldWhenTheWindowShowsIt)
{
    // Repeats the steps of start() because start() would clear the entries compared here.
    nav = std::make_shared<NavigationController>(lobby);
    nav->setDelegate(&watcher);
    ui.show(nav);
    EXPECT_EQ(log, (Log{"lobby.viewDidLoad", "willShow lobby", "lobby.viewWillAppear", "lobby.viewDidAppear",
                       "didShow lobby"}));
    EXPECT_EQ(ui.topScreen(), lobby.get());
}

TEST_F(NavigationTest, PushWithoutAnimationRunsTheWholeOrderAtOnce)
{
    start();
    auto table = screen("table");
    nav->pushViewController(table, false);
    EXPECT_EQ(log, (Log{"table.viewDidLoad", "willShow table", "lobby.viewWillDisappear", "table.viewWillAppear",
                       "lobby.viewDidDisappear", "table.viewDidAppear", "didShow table"}));
    // The covered screen's view is taken out of the container, not just hidden behind the new one.
    EXPECT_EQ(lobby->view().superview(), nullptr);
    EXPECT_EQ(table->view().superview(), &nav->screenContainer());
    EXPECT_EQ(table->navigationController(), nav.get());
}

TEST_F(NavigationTest, AnimatedPushChangesTheStackAtOnceAndFinishesAfterTheSlide)
{
    start();
    auto table = screen("table");
    nav->pushViewController(table, true);
    // The screen exists and is on top right away, so the caller can set it up.
    EXPECT_TRUE(table->isViewLoaded());
    EXPECT_EQ(nav->topViewController(), table.get());
    EXPECT_EQ(ui.navigationStack().size(), 2u);
    // The "did" calls of both screens wait for the end of the slide.
    EXPECT_EQ(log.back(), "table.viewWillAppear");
    // The two steps add up to the transition's length: nothing new may be logged 0.01 s before the
    // end, and the last 0.01 s must finish the push.
    ui.advance(NavigationController::kTransitionDuration - 0.01);
    EXPECT_EQ(log.back(), "table.viewWillAppear");
    ui.advance(0.01);
    EXPECT_EQ(log, (Log{"table.viewDidLoad", "willShow table", "lobby.viewWillDisappear", "table.viewWillAppear",
                       "lobby.viewDidDisappear", "table.viewDidAppear", "didShow table"}));
    EXPECT_EQ(table->view().frame(), nav->view().bounds());
}

TEST_F(NavigationTest, PopShowsTheScreenBelowAgain)
{
    start();
    auto table = screen("table");
    nav->pushViewController(table, false);
    log.clear();
    auto popped = nav->popViewController(true);
    EXPECT_EQ(popped, table);
    // Has to be longer than the slide, or the "did" entries would be missing.
    ui.advance(1);
    EXPECT_EQ(log, (Log{"willShow lobby", "table.viewWillDisappear", "lobby.viewWillAppear", "table.viewDidDisappear",
                       "lobby.viewDidAppear", "didShow lobby"}));
    EXPECT_EQ(table->navigationController(), nullptr);
    EXPECT_EQ(nav->popViewController(false), nullptr); // the root stays
}

TEST_F(NavigationTest, PopToAScreenSkipsTheOnesInBetween)
{
    start();
    auto rooms = screen("rooms"), table = screen("table"), mail = screen("mail");
    nav->pushViewController(rooms, false);
    nav->pushViewController(table, false);
    nav->pushViewController(mail, false);
    log.clear();
    // Kicked from the table while the mailbox is over it: back to the screen below the table.
    auto popped = nav->popToViewController(*rooms, false);
    // The removed screens come back from the bottom of the stack up, table before mail.
    ASSERT_EQ(popped.size(), 2u);
    EXPECT_EQ(popped[0], table);
    // The table has no entries: it already disappeared when the mailbox was pushed over it.
    EXPECT_EQ(log, (Log{"willShow rooms", "mail.viewWillDisappear", "rooms.viewWillAppear", "mail.viewDidDisappear",
                       "rooms.viewDidAppear", "didShow rooms"}));
    EXPECT_TRUE(nav->popToViewController(*table, false).empty()); // no longer in the stack
    // Rooms is the one screen still above the lobby.
    EXPECT_EQ(nav->popToRootViewController(false).size(), 1u);
    EXPECT_EQ(ui.topScreen(), lobby.get());
}

TEST_F(NavigationTest, ANewChangeDuringASlideFinishesTheSlideFirst)
{
    start();
    auto table = screen("table"), mail = screen("mail");
    nav->pushViewController(table, true);
    nav->pushViewController(mail, true);
    // The clock has not moved between the pushes, yet the table's "did" calls come before the
    // mailbox is even loaded. Without that order the calls of two slides would mix.
    EXPECT_EQ(log, (Log{"table.viewDidLoad", "willShow table", "lobby.viewWillDisappear", "table.viewWillAppear",
                       "lobby.viewDidDisappear", "table.viewDidAppear", "didShow table", "mail.viewDidLoad",
                       "willShow mail", "table.viewWillDisappear", "mail.viewWillAppear"}));
    ui.advance(1);
    EXPECT_EQ(log.back(), "didShow mail");
    // Just the mailbox's view is left; neither slide leaves an old view behind.
    EXPECT_EQ(nav->screenContainer().subviews().size(), 1u);
}

TEST_F(NavigationTest, ViewsAddedToTheNavigationStayOverEveryScreen)
{
    start();
    auto topBar = std::make_shared<View>(Rect{0, 0, 480, 30});
    // Added to the controller's own view, not to screenContainer(), where the screens' views are
    // swapped. That keeps the 30-point bar in front: a touch at y 10 finds the bar, one at y 100
    // the screen.
    nav->view().addSubview(topBar);
    nav->pushViewController(screen("table"), true);
    ui.advance(1);
    EXPECT_EQ(ui.window().hitTest({10, 10}), topBar.get());
    EXPECT_EQ(ui.window().hitTest({10, 100}), &nav->topViewController()->view());
}

TEST_F(NavigationTest, ModalScreenCoversTheWindowUntilDismissed)
{
    start();
    auto composer = screen("composer");
    lobby->presentModalViewController(composer, true);
    EXPECT_EQ(lobby->modalViewController(), composer.get());
    ui.advance(1);
    // Presenting leaves the stack alone, so the delegate hears nothing. The arriving screen's
    // viewWillAppear comes first here, whereas a push starts with the leaving screen's
    // viewWillDisappear.
    EXPECT_EQ(log, (Log{"composer.viewDidLoad", "composer.viewWillAppear", "lobby.viewWillDisappear",
                       "lobby.viewDidDisappear", "composer.viewDidAppear"}));
    EXPECT_EQ(ui.window().hitTest({10, 10}), &composer->view());
    log.clear();
    composer->dismissModalViewController(true);
    ui.advance(1);
    // The navigation controller is shown again, so its delegate hears of its top screen.
    EXPECT_EQ(log, (Log{"composer.viewWillDisappear", "willShow lobby", "lobby.viewWillAppear",
                       "composer.viewDidDisappear", "lobby.viewDidAppear", "didShow lobby"}));
    EXPECT_EQ(composer->view().window(), nullptr);
    EXPECT_EQ(lobby->modalViewController(), nullptr);
}

TEST_F(NavigationTest, ScreensTurnToLandscapeRightOnly)
{
    EXPECT_TRUE(lobby->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::LandscapeRight));
    EXPECT_FALSE(lobby->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::Portrait));
    EXPECT_FALSE(lobby->shouldAutorotateToInterfaceOrientation(InterfaceOrientation::LandscapeLeft));
}

} // namespace
