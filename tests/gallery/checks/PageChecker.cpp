/*
 * Runs the separate checks over one window and gathers their failures in one list. After layout, a
 * walk of the tree judges labels, controls and bounds view by view and notes the labels whose text
 * is in sight. The checks that need the whole page follow, the money check using those noted
 * labels. Failures that a page is known to have are filtered out afterwards, in a separate call.
 */
#include "gallery/checks/PageChecker.h"

#include "gallery/checks/ContrastCheck.h"
#include "gallery/checks/ControlReachCheck.h"
#include "gallery/checks/MoneyFormatCheck.h"
#include "gallery/checks/OverlayCoverCheck.h"
#include "gallery/checks/PopupPanelCheck.h"
#include "gallery/checks/TabletSpanCheck.h"
#include "gallery/checks/TextBox.h"
#include "gallery/checks/TextCutCheck.h"
#include "gallery/checks/TextSizeCheck.h"
#include "gallery/checks/TopBarTitleCheck.h"
#include "gallery/checks/ViewVisibility.h"
#include "gallery/checks/WindowBoundsCheck.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace gallery {

namespace {

// Whether the label's text is on top where it is drawn, not under a later view.
bool textOnTop(const platform::Label& label, const platform::View& window)
{
    // A label with no text box has nothing to judge. Otherwise the middle of the text, not of the
    // label's frame, is the point tested.
    const auto box = TextBox::inWindow(label);
    if (!box)
        return false;
    return ViewVisibility::frontDrawnViewAt(window, {box->midX(), box->midY()}) == &label;
}

// What the walk carries along. It refers to the caller's window and picture, so it must not
// outlive the call to check.
struct Page {
    platform::View& window;
    const PagePicture& picture;
    bool tablet;
    std::vector<const platform::Label*> seenLabels;
};

// The window's size says which device it is: the tablet's is 1024 x 768, on
// its side or upright.
bool isTablet(const platform::View& window)
{
    const auto size = window.bounds().size;
    return std::max(size.width, size.height) >= 1000;
}

// Goes through parents before children. A hidden or fully transparent view ends the walk there, so
// nothing below it is judged.
void checkTree(platform::View& view, Page& page, std::vector<PageFailure>& out)
{
    platform::View& window = page.window;
    if (view.isHidden() || view.alpha() <= 0)
        return;
    // The single-view checks return at most one failure, or nothing when the view passes.
    auto add = [&out](std::optional<PageFailure> failure) {
        if (failure)
            out.push_back(std::move(*failure));
    };
    if (auto* label = dynamic_cast<platform::Label*>(&view); label && ViewVisibility::isShown(*label)
        && textOnTop(*label, window)) {
        add(TextCutCheck::check(*label));
        add(TextSizeCheck::check(*label, page.tablet));
        add(ContrastCheck::check(*label, page.picture));
        page.seenLabels.push_back(label);
    }
    // Asked even when the control is not in front, because being covered is the very thing this
    // check reports.
    if (auto* control = dynamic_cast<platform::Control*>(&view))
        add(ControlReachCheck::check(*control, window));
    add(WindowBoundsCheck::check(view));
    for (const auto& child : view.subviews())
        checkTree(*child, page, out);
}

} // namespace

std::vector<PageFailure> PageChecker::check(platform::View& window, const PagePicture& picture)
{
    std::vector<PageFailure> failures;
    // Has to come first: the checks below read frames, which may be out of date until layout has
    // run.
    window.layoutIfNeeded();
    Page page{window, picture, isTablet(window), {}};
    checkTree(window, page, failures);
    auto addAll = [&failures](std::vector<PageFailure> more) {
        failures.insert(failures.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    // Waits until the walk is done, because the grouping mark is compared across the page's
    // labels.
    addAll(MoneyFormatCheck::check(page.seenLabels));
    addAll(OverlayCoverCheck::check(window));
    addAll(PopupPanelCheck::check(window, page.tablet));
    if (auto untitled = TopBarTitleCheck::check(window))
        failures.push_back(std::move(*untitled));
    // The span rule is for tablet pages only, so a phone page never fails it.
    if (page.tablet) {
        if (auto narrow = TabletSpanCheck::check(window))
            failures.push_back(std::move(*narrow));
    }
    return failures;
}

// Keeps the failures in their order. One exception may excuse several failures, and with no
// exceptions all of them are left.
std::vector<PageFailure> PageChecker::unexcused(
    const std::vector<PageFailure>& failures, const std::vector<PageException>& exceptions, bool tablet)
{
    std::vector<PageFailure> left;
    for (const auto& failure : failures) {
        if (std::none_of(exceptions.begin(), exceptions.end(),
                [&](const PageException& e) { return e.covers(failure, tablet); }))
            left.push_back(failure);
    }
    return left;
}

} // namespace gallery
