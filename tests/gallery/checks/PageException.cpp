/*
 * An exception applies when size, rule and the start of the view's description all match; the
 * reason plays no part.
 */
#include "gallery/checks/PageException.h"

namespace gallery {

bool PageException::covers(const PageFailure& failure, bool tablet) const
{
    if (on == On::Phone && tablet)
        return false;
    if (on == On::Tablet && !tablet)
        return false;
    return failure.rule == rule && failure.view.starts_with(view);
}

} // namespace gallery
