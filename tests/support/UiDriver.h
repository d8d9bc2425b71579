#pragma once

#include "platform/ui/Device.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AlertView;
class ScrollView;
class Slider;
class TableView;
struct IndexPath;
class NavigationController;
} // namespace platform

namespace testing_support {

// Uses the screens as a person would: fingers on the glass, keys on the
// keyboard, and the (manual) clock moved on. Every step runs what the main
// loop has due afterwards, as the next turn of the real loop would. Use it
// inside a MainLoopTest so time is manual.
class UiDriver {
public:
    explicit UiDriver(platform::Size screen = platform::Device::screenSize());
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    platform::Window& window() { return *m_window; }
    // Makes `screen` the window's root screen (shown at once).
    void show(std::shared_ptr<platform::ViewController> screen);

    // A tap at the centre of `view` as seen on screen. Records a test failure, and
    // returns false, when something else (or nothing) would take the tap there.
    bool tap(const platform::View& view);
    void tapAt(platform::Point windowPoint);
    // Two fingers down and up together.
    void tapWithTwoFingers(platform::Point first, platform::Point second);
    // One finger: down, along the way in `steps` moves, up.
    void drag(platform::Point from, platform::Point to, int steps = 5);
    // Two fingers moving at once.
    void dragWithTwoFingers(platform::Point firstFrom, platform::Point firstTo, platform::Point secondFrom,
        platform::Point secondTo, int steps = 5);
    // Single steps, for tests that need to look between them.
    void press(platform::Point windowPoint, int finger = 0);
    void moveTo(platform::Point windowPoint, int finger = 0);
    void release(platform::Point windowPoint, int finger = 0);
    void cancelTouch(int finger = 0);

    // Taps `field` to focus it, then types `text` a character at a time.
    void typeInto(const platform::View& field, std::string_view text);
    // Types into whatever has the focus; a test failure when nothing takes text.
    void type(std::string_view text);
    void pressReturn();
    void pressBackspace();

    // Scroll views and tables. The finger drags the content by `by` (the content
    // follows it: a positive y pulls it down, as a pull-to-refresh does) without
    // throwing it, and lifts; what bounces or snaps back then needs advance().
    void dragContent(const platform::ScrollView& view, platform::Point by, int steps = 5);
    // Taps a row, first scrolling it into view when it is off screen; false
    // (and a test failure) when the table has no such row.
    bool selectRow(platform::TableView& table, platform::IndexPath path);
    // A leftward swipe across a row, which shows its delete button when the
    // row can be edited.
    bool swipeRow(platform::TableView& table, platform::IndexPath path);
    // Taps the delete button of the swiped row; false (and a test failure)
    // when no row shows one.
    bool tapDeleteButton(const platform::TableView& table);
    // Grabs the slider's thumb and drags it to where `value` lies on the track.
    void moveSlider(const platform::Slider& slider, float value);

    void advance(double seconds);
    void runUntilIdle();

    platform::AlertView* visibleAlert() const;
    std::vector<std::string> alertButtonTitles() const;
    // Taps the visible alert's button with that title; false (and a test
    // failure) when there is none.
    bool tapAlertButton(std::string_view title);

    // The root screen when it is a navigation controller.
    platform::NavigationController* navigation() const;
    std::vector<platform::ViewController*> navigationStack() const;
    platform::ViewController* topScreen() const;

    // The view `screen`'s layout bound to `name`, as a T; a test failure when
    // there is none or it is of another kind.
    template <class T = platform::View>
    std::shared_ptr<T> outlet(const platform::ViewController& screen, std::string_view name) const
    {
        auto view = screen.outletNamed(name);
        auto typed = std::dynamic_pointer_cast<T>(view);
        if (!typed)
            ADD_FAILURE() << "no outlet \"" << name << "\" of the expected kind on " << screen.interfaceName();
        return typed;
    }

    // The point at the centre of `view`, in window coordinates.
    static platform::Point centreOf(const platform::View& view);

private:
    void step(const std::vector<platform::Window::TouchInput>& inputs);
    // Scrolls row `path` of `table` into view and gives its frame in window
    // coordinates; a test failure and nothing when the table has no such row.
    std::optional<platform::Rect> rowOnScreen(platform::TableView& table, platform::IndexPath path);

    std::shared_ptr<platform::Window> m_window;
    platform::Window* m_previousKey = nullptr;
};

} // namespace testing_support
