/*
 * Measures how much of the window a page's content spans. check first gives way to a popup panel
 * that is showing, then spanOf walks the tree and grows one shared rectangle around the visible
 * part of each content, and the sides of that rectangle are compared with the window's. Because it
 * is a bounding box, two small buttons in opposite corners count as a wide page.
 */
#include "gallery/checks/TabletSpanCheck.h"

#include "gallery/checks/ContentBox.h"
#include "gallery/checks/PopupPanelCheck.h"
#include "gallery/checks/TopBarTitleCheck.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <cmath>
#include <string>
#include <string_view>

namespace gallery {

namespace {

// A picture over this share of the window is a backdrop or a panel.
constexpr double kWindowBackdropShare = 0.25;

// The bar's own buttons are the window's, not the page's.
bool isChrome(const platform::View& view)
{
    // A match drops the view together with everything in it, since spanOf stops there.
    const std::string_view name = view.outletName();
    return name == TopBarTitleCheck::kBar || name == "btnBack" || name == "btnMenu";
}

// Searches depth first and skips hidden branches. A shown panel counts only if some part of it
// lies in the window, so one parked outside does not stop the page from being judged.
bool popupShown(const platform::View& view, const platform::Rect& window)
{
    if (view.isHidden() || view.alpha() <= 0.02)
        return false;
    if (view.outletName() == PopupPanelCheck::kPanel && ViewVisibility::isShown(view))
        return ViewVisibility::intersection(view.convertRectTo(view.bounds(), nullptr), window).has_value();
    for (const auto& child : view.subviews()) {
        if (popupShown(*child, window))
            return true;
    }
    return false;
}

void spanOf(const platform::View& view, const platform::Rect& window, std::optional<platform::Rect>& span)
{
    if (view.isHidden() || view.alpha() <= 0.02 || isChrome(view))
        return;
    auto box = ContentBox::filledArea(view);
    // Only image views can be backdrops, judged by their area before clipping. In a 1024 x 768
    // window the limit is 196608 square points: a 512 x 384 picture is exactly on it and still
    // counts as content.
    const bool backdrop = box && dynamic_cast<const platform::ImageView*>(&view)
        && box->size.width * box->size.height > kWindowBackdropShare * window.size.width * window.size.height;
    if (box && !backdrop && ViewVisibility::isShown(view)) {
        // Either cut can leave nothing, so the box is tested again before each further use.
        if (const auto clip = ViewVisibility::clipArea(view))
            box = ViewVisibility::intersection(*box, *clip);
        if (box)
            box = ViewVisibility::intersection(*box, window);
        if (box)
            span = span ? span->unionWith(*box) : *box;
    }
    // A button counts as one box, so its inner views are not measured. A backdrop's subviews are
    // still walked.
    if (dynamic_cast<const platform::Button*>(&view))
        return;
    for (const auto& child : view.subviews())
        spanOf(*child, window, span);
}

// Rounds for the message only; the verdict uses the exact shares.
std::string spanPercent(double share) { return std::to_string(static_cast<long>(std::lround(share * 100))) + "%"; }

} // namespace

std::optional<PageFailure> TabletSpanCheck::check(const platform::View& window)
{
    const platform::Rect whole = window.bounds();
    if (popupShown(window, whole))
        return std::nullopt;
    std::optional<platform::Rect> span;
    spanOf(window, whole, span);
    if (!span)
        return PageFailure{kPhoneProportions, "page", "the page shows nothing"};
    const double across = span->size.width / whole.size.width;
    const double down = span->size.height / whole.size.height;
    if (across >= kLeastShare && down >= kLeastShare)
        return std::nullopt;
    return PageFailure{kPhoneProportions, "page",
        "its content spans " + spanPercent(across) + " of the width and " + spanPercent(down) + " of the height, at least "
            + spanPercent(kLeastShare) + " each"};
}

} // namespace gallery
