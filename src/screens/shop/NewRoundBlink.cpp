/*
 * Blinks views through a chain of fades, in which the completion of one step starts the next.
 */
#include "screens/shop/NewRoundBlink.h"

#include "platform/ui/View.h"

void NewRoundBlink::run(std::vector<std::weak_ptr<platform::View>> views, std::function<void()> atSixth)
{
    step(std::move(views), std::move(atSixth), 0);
}

void NewRoundBlink::step(std::vector<std::weak_ptr<platform::View>> views, std::function<void()> atSixth, int index)
{
    if (index >= kSteps)
        return;
    std::vector<std::shared_ptr<platform::View>> alive;
    for (const auto& view : views) {
        if (auto shown = view.lock())
            alive.push_back(std::move(shown));
    }
    // Nothing is left to blink, so the chain ends here and a later `atSixth` is not run.
    if (alive.empty())
        return;
    if (index == 5 && atSixth)
        atSixth();
    const double alpha = index % 2 == 0 ? 1.0 : 0.0;
    // The fade borrows the local `alive` and so must run before step returns; the completion runs
    // later and owns what it needs.
    platform::View::animateWithDuration(kStepSeconds, {.allowUserInteraction = true},
        [&alive, alpha] {
            for (const auto& view : alive)
                view->setAlpha(alpha);
        },
        [views = std::move(views), atSixth = std::move(atSixth), index](bool) mutable {
            step(std::move(views), std::move(atSixth), index + 1);
        });
}
