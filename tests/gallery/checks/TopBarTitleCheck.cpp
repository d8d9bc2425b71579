/*
 * Finds the top bar by name, leaves it alone when it is absent, hidden or mostly outside the
 * window, and otherwise requires a visible text in its title or its notice.
 */
#include "gallery/checks/TopBarTitleCheck.h"

#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <string>
#include <string_view>

namespace gallery {

namespace {

// Searches depth first and returns the first match, hidden or not, so callers test visibility
// themselves.
const platform::View* findNamed(const platform::View& root, std::string_view name)
{
    if (root.outletName() == name)
        return &root;
    for (const auto& child : root.subviews()) {
        if (const auto* found = findNamed(*child, name))
            return found;
    }
    return nullptr;
}

// Accepts null: the cast then gives null too, so a missing view, or one that is not a label,
// counts as showing no text. Blanks alone do not count either.
bool showsSomeText(const platform::View* view)
{
    const auto* label = dynamic_cast<const platform::Label*>(view);
    return label && ViewVisibility::isShown(*label)
        && label->text().find_first_not_of(" \t\n") != std::string::npos;
}

} // namespace

std::optional<PageFailure> TopBarTitleCheck::check(const platform::View& window)
{
    const platform::View* bar = findNamed(window, kBar);
    if (!bar || !ViewVisibility::isShown(*bar))
        return std::nullopt;
    // A bar 30 points high is judged while at least 15 of them are in the window.
    const auto shown = ViewVisibility::intersection(bar->convertRectTo(bar->bounds(), nullptr), window.bounds());
    // A bar slid up out of the window (over a table) is not there.
    if (!shown || shown->size.height < bar->bounds().size.height / 2)
        return std::nullopt;
    if (showsSomeText(findNamed(*bar, kTitle)) || showsSomeText(findNamed(*bar, kNotice)))
        return std::nullopt;
    return PageFailure{kNoTitle, "top bar", "the bar is shown with no title"};
}

} // namespace gallery
