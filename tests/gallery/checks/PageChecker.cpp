#include "gallery/checks/PageChecker.h"

#include "gallery/checks/ContrastCheck.h"
#include "gallery/checks/ControlReachCheck.h"
#include "gallery/checks/TextBox.h"
#include "gallery/checks/TextCutCheck.h"
#include "gallery/checks/ViewVisibility.h"
#include "gallery/checks/WindowBoundsCheck.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace gallery {

namespace {

// Whether the label's text is on top where it is drawn, not under a later view.
bool textOnTop(const platform::Label& label, const platform::View& window)
{
    const auto box = TextBox::inWindow(label);
    if (!box)
        return false;
    return ViewVisibility::frontDrawnViewAt(window, {box->midX(), box->midY()}) == &label;
}

void checkTree(platform::View& view, platform::View& window, const PagePicture& picture, std::vector<PageFailure>& out)
{
    if (view.isHidden() || view.alpha() <= 0)
        return;
    auto add = [&out](std::optional<PageFailure> failure) {
        if (failure)
            out.push_back(std::move(*failure));
    };
    if (auto* label = dynamic_cast<platform::Label*>(&view); label && ViewVisibility::isShown(*label)
        && textOnTop(*label, window)) {
        add(TextCutCheck::check(*label));
        add(ContrastCheck::check(*label, picture));
    }
    if (auto* control = dynamic_cast<platform::Control*>(&view))
        add(ControlReachCheck::check(*control, window));
    add(WindowBoundsCheck::check(view));
    for (const auto& child : view.subviews())
        checkTree(*child, window, picture, out);
}

} // namespace

std::vector<PageFailure> PageChecker::check(platform::View& window, const PagePicture& picture)
{
    std::vector<PageFailure> failures;
    window.layoutIfNeeded();
    checkTree(window, window, picture, failures);
    return failures;
}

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
