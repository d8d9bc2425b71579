/*
 * Keeps no state of its own: the indicator among a view's subviews is the state. Showing, hiding
 * and asking all find it by type, so an activity indicator added by other code counts as the
 * spinner and goes with it.
 */
#include "app/ui/LoadingSpinner.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"

#include <memory>

void LoadingSpinner::show(platform::View& view)
{
    // Clearing first keeps repeated calls from stacking spinners, so one hide is enough.
    hide(view);
    const platform::Size size = view.bounds().size;
    auto spinner = std::make_shared<platform::ActivityIndicator>(
        platform::Rect{0, 0, kSize, kSize}, platform::ActivityIndicator::Style::WhiteLarge);
    // In a 480 x 320 view the centre is (240, 160), taken from the bounds at this moment.
    spinner->setCenter({size.width / 2, size.height / 2});
    view.addSubview(spinner);
    spinner->startAnimating();
}

void LoadingSpinner::hide(platform::View& view)
{
    for (const auto& spinner : view.subviewsOfKind<platform::ActivityIndicator>())
        spinner->removeFromSuperview();
}

bool LoadingSpinner::isShown(const platform::View& view)
{
    return !view.subviewsOfKind<platform::ActivityIndicator>().empty();
}
