/*
 * Finds the cancel control of the frontmost popup and presses it, so the popup's own actions do
 * the closing. The search starts only if the popup is really on screen, then walks its view tree
 * depth first; if it finds nothing, nothing is pressed and the caller gets false.
 */
#include "shell/PopupEscape.h"

#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Control.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

bool isShown(const platform::View& view)
{
    // A hidden or almost transparent ancestor hides the view too, so the whole chain of superviews
    // is checked.
    for (const platform::View* v = &view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() < 0.01)
            return false;
    }
    return view.window() != nullptr;
}

// Front to back, the first control in `view` wired to a cancel action.
platform::Control* cancelIn(platform::View& view)
{
    if (view.isHidden())
        return nullptr;
    const auto& subviews = view.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (platform::Control* found = cancelIn(**it))
            return found;
    }
    // Children were tried first, so the view itself counts only when nothing inside it matched.
    auto* control = dynamic_cast<platform::Control*>(&view);
    if (!control || !control->isEnabled())
        return nullptr;
    const auto& names = PopupEscape::kCancelActions;
    return std::any_of(names.begin(), names.end(), [control](std::string_view name) { return control->hasAction(name); })
        ? control
        : nullptr;
}

} // namespace

platform::Control* PopupEscape::cancelButton(platform::View& popup)
{
    return isShown(popup) ? cancelIn(popup) : nullptr;
}

bool PopupEscape::closeFrontmost(platform::View& root)
{
    CustomUIActionSheetViewController* popup = CustomUIActionSheetViewController::frontmostIn(root);
    platform::Control* cancel = popup ? cancelButton(popup->view()) : nullptr;
    if (!cancel)
        return false;
    // The popup may go with its view; the button lives until its actions have run.
    const std::shared_ptr<platform::View> held = cancel->shared_from_this();
    cancel->sendActionsForControlEvents(platform::ControlEvent::TouchUpInside);
    return true;
}
