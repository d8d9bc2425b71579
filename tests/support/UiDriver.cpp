/*
 * Simulates touches and typing on a window of its own and lets the main loop settle after each
 * action. Gestures are built from batches of touch inputs that all pass through one step, which
 * delivers a batch to the window and then runs the loop. Row, alert and slider helpers work out a
 * point in window coordinates and reuse those gestures. Text goes to the window's first responder,
 * so a field must have the focus before anything is typed.
 */
#include "support/UiDriver.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

#include <unicode/utf8.h>

namespace testing_support {

using platform::Point;
using platform::Touch;
using platform::Window;

UiDriver::UiDriver(platform::Size screen)
    : m_window(std::make_shared<Window>(screen)), m_previousKey(Window::keyWindow())
{
    m_window->makeKeyAndVisible();
}

UiDriver::~UiDriver()
{
    if (m_previousKey)
        m_previousKey->makeKeyAndVisible();
}

void UiDriver::show(std::shared_ptr<platform::ViewController> screen)
{
    m_window->setRootViewController(std::move(screen));
    // Runs what showing the screen has queued, so the caller can look at it straight away.
    runUntilIdle();
}

Point UiDriver::centreOf(const platform::View& view)
{
    const auto& b = view.bounds();
    // Converting to a null view gives window coordinates, the ones the touches use.
    return view.convertPointTo({b.midX(), b.midY()}, nullptr);
}

bool UiDriver::tap(const platform::View& view)
{
    // Pending layout could still move the view, so it is settled before the centre is taken.
    m_window->layoutIfNeeded();
    const Point at = centreOf(view);
    platform::View* hit = m_window->hitTest(at);
    // A hit on a subview counts, as when a label inside a button lies under the finger.
    const bool reachable = hit && hit->isDescendantOf(view);
    if (!reachable) {
        ADD_FAILURE() << "a " << view.className() << " is not what a tap at (" << at.x << ", " << at.y
                      << ") reaches; it reaches " << (hit ? std::string(hit->className()) : std::string("nothing"));
    }
    // The tap is sent even after a recorded failure, so whatever lies on top does receive it.
    tapAt(at);
    return reachable;
}

void UiDriver::tapAt(Point windowPoint)
{
    press(windowPoint);
    release(windowPoint);
}

void UiDriver::tapWithTwoFingers(Point first, Point second)
{
    // Both fingers go in one batch, so the window sees them land together and not as two separate
    // taps.
    step({{0, Touch::Phase::Began, first}, {1, Touch::Phase::Began, second}});
    step({{0, Touch::Phase::Ended, first}, {1, Touch::Phase::Ended, second}});
}

void UiDriver::drag(Point from, Point to, int steps)
{
    press(from);
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * (static_cast<double>(i) / steps));
    release(to);
}

void UiDriver::dragWithTwoFingers(Point firstFrom, Point firstTo, Point secondFrom, Point secondTo, int steps)
{
    step({{0, Touch::Phase::Began, firstFrom}, {1, Touch::Phase::Began, secondFrom}});
    for (int i = 1; i <= steps; ++i) {
        // Both fingers share the same fraction of their paths, so they start and arrive together
        // even when the distances differ.
        const double t = static_cast<double>(i) / steps;
        step({{0, Touch::Phase::Moved, firstFrom + (firstTo - firstFrom) * t},
            {1, Touch::Phase::Moved, secondFrom + (secondTo - secondFrom) * t}});
    }
    step({{0, Touch::Phase::Ended, firstTo}, {1, Touch::Phase::Ended, secondTo}});
}

void UiDriver::press(Point windowPoint, int finger)
{
    step({{finger, Touch::Phase::Began, windowPoint}});
}

void UiDriver::moveTo(Point windowPoint, int finger)
{
    step({{finger, Touch::Phase::Moved, windowPoint}});
}

void UiDriver::release(Point windowPoint, int finger)
{
    step({{finger, Touch::Phase::Ended, windowPoint}});
}

void UiDriver::cancelTouch(int finger)
{
    // A cancelled touch carries a default point, so handlers can't take a position from it.
    step({{finger, Touch::Phase::Cancelled, {}}});
}

void UiDriver::step(const std::vector<Window::TouchInput>& inputs)
{
    m_window->handleTouches(inputs);
    // The loop runs after every batch, so work queued by one touch is done before the next touch
    // arrives.
    runUntilIdle();
}

void UiDriver::typeInto(const platform::View& field, std::string_view text)
{
    tap(field);
    type(text);
}

void UiDriver::type(std::string_view text)
{
    std::int32_t at = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (at < length) {
        // Looked up again for each character, because handling the previous one may have moved or
        // dropped the focus. The rest of the text then goes to the new field, or the test fails
        // here.
        auto* input = dynamic_cast<platform::TextInput*>(m_window->firstResponder());
        if (!input) {
            ADD_FAILURE() << "nothing with the keyboard focus takes text";
            return;
        }
        const std::int32_t start = at;
        UChar32 c;
        // Moves the offset past one whole UTF-8 character, so a two-byte letter such as é reaches
        // the field as one insertion and not as two broken halves.
        U8_NEXT(text.data(), at, length, c);
        (void)c;
        input->insertText(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        runUntilIdle();
    }
}

void UiDriver::pressReturn()
{
    // Return travels the same way as typed text, as a newline, so the focused input decides what
    // it means.
    type("\n");
}

void UiDriver::pressBackspace()
{
    auto* input = dynamic_cast<platform::TextInput*>(m_window->firstResponder());
    if (!input) {
        ADD_FAILURE() << "nothing with the keyboard focus takes text";
        return;
    }
    input->deleteBackward();
    runUntilIdle();
}

void UiDriver::advance(double seconds)
{
    platform::RunLoop::main().advance(seconds);
}

void UiDriver::runUntilIdle()
{
    platform::RunLoop::main().runUntilIdle();
}

platform::AlertView* UiDriver::visibleAlert() const
{
    return m_window->visibleAlert();
}

std::vector<std::string> UiDriver::alertButtonTitles() const
{
    std::vector<std::string> titles;
    // With no alert showing, the list stays empty and no failure is recorded.
    if (auto* alert = visibleAlert()) {
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            titles.push_back(alert->buttonTitleAtIndex(i));
    }
    return titles;
}

bool UiDriver::tapAlertButton(std::string_view title)
{
    auto* alert = visibleAlert();
    if (!alert) {
        ADD_FAILURE() << "no alert is shown";
        return false;
    }
    for (int i = 0; i < alert->numberOfButtons(); ++i) {
        if (alert->buttonTitleAtIndex(i) == title)
            return tap(*alert->buttons()[static_cast<std::size_t>(i)]);
    }
    ADD_FAILURE() << "the alert has no button \"" << title << "\"";
    return false;
}

platform::NavigationController* UiDriver::navigation() const
{
    // Null when the root is missing or is another kind of screen; the stack is then empty, and the
    // top screen is the root itself.
    return dynamic_cast<platform::NavigationController*>(m_window->rootViewController().get());
}

std::vector<platform::ViewController*> UiDriver::navigationStack() const
{
    std::vector<platform::ViewController*> stack;
    if (auto* nav = navigation()) {
        for (const auto& screen : nav->viewControllers())
            stack.push_back(screen.get());
    }
    return stack;
}

platform::ViewController* UiDriver::topScreen() const
{
    if (auto* nav = navigation())
        return nav->visibleViewController();
    return m_window->rootViewController().get();
}

void UiDriver::dragContent(const platform::ScrollView& view, platform::Point by, int steps)
{
    const platform::Rect visible = view.convertRectTo(view.bounds(), nullptr);
    // Start from the side the finger moves away from, so the whole drag stays
    // on the view.
    const platform::Point from{visible.midX() - by.x / 2, visible.midY() - by.y / 2};
    drag(from, from + by, steps);
}

std::optional<platform::Rect> UiDriver::rowOnScreen(platform::TableView& table, platform::IndexPath path)
{
    // Checked before scrolling, so a wrong path becomes a test failure and never reaches the
    // table's own lookups. The section is tested first because the row count depends on it.
    if (path.section < 0 || path.section >= table.numberOfSections() || path.row < 0
        || path.row >= table.numberOfRowsInSection(path.section)) {
        ADD_FAILURE() << "the table has no row " << path.row << " in section " << path.section;
        return std::nullopt;
    }
    table.scrollToRowAtIndexPath(path, platform::TableViewScrollPosition::None, false);
    // The frame is measured only after the scroll has settled, since scrolling shifts where the
    // row lies in the window.
    runUntilIdle();
    return table.convertRectTo(table.rectForRowAtIndexPath(path), nullptr);
}

bool UiDriver::selectRow(platform::TableView& table, platform::IndexPath path)
{
    const auto row = rowOnScreen(table, path);
    if (!row)
        return false;
    // Taps by position without a hit test, so true means that the row exists, not that nothing
    // covered it.
    tapAt(row->center());
    return true;
}

bool UiDriver::swipeRow(platform::TableView& table, platform::IndexPath path)
{
    const auto row = rowOnScreen(table, path);
    if (!row)
        return false;
    // Crosses the middle half of the row from right to left: in a row 320 wide the finger goes
    // from 240 to 80, clear of both edges.
    drag({row->minX() + row->width() * 0.75, row->midY()}, {row->minX() + row->width() * 0.25, row->midY()});
    return true;
}

bool UiDriver::tapDeleteButton(const platform::TableView& table)
{
    auto path = table.indexPathShowingDeleteConfirmation();
    // The row may be known while its cell is not available, so both cases end in the same failure.
    auto cell = path ? table.cellForRowAtIndexPath(*path) : nullptr;
    if (!cell) {
        ADD_FAILURE() << "no row of the table shows a delete button";
        return false;
    }
    tapAt(cell->convertRectTo(cell->deleteButtonFrame(), nullptr).center());
    return true;
}

void UiDriver::moveSlider(const platform::Slider& slider, float value)
{
    const platform::Rect thumb = slider.thumbRect();
    const double range = static_cast<double>(slider.maximumValue()) - slider.minimumValue();
    // A slider whose minimum equals its maximum would divide by zero, so its thumb is sent to the
    // start of the track.
    const double fraction = range > 0 ? (static_cast<double>(value) - slider.minimumValue()) / range : 0;
    const double travel = slider.bounds().width() - thumb.width();
    // The thumb's centre can't reach the ends of the track, so it travels the width less one
    // thumb. With a width of 200, a thumb of 20 and a range of 0 to 100, the value 25 gives 180 *
    // 0.25 + 10 = 55.
    const platform::Point to{slider.bounds().minX() + travel * fraction + thumb.width() / 2, thumb.midY()};
    drag(slider.convertPointTo(thumb.center(), nullptr), slider.convertPointTo(to, nullptr));
}

} // namespace testing_support
