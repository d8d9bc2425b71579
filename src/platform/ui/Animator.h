#pragma once

#include "platform/ui/AnimationCurve.h"
#include "platform/ui/AnimationValue.h"
#include "platform/ui/BasicAnimation.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnimationGroup;
class View;
struct PropertyAnimation;

// The bookkeeping behind view animations: the open animation blocks (they may
// nest), the groups in flight, and their endings on the main loop's clock.
// Views call it from their setters; screens use View's static animation calls.
// Main thread only.
class Animator {
public:
    struct Transaction {
        std::string name;
        double duration = 0.2;
        double delay = 0;
        AnimationCurve curve = AnimationCurve::EaseInOut;
        double repeatCount = 1;
        bool allowUserInteraction = false;
        std::function<void(bool)> completion;
        std::function<void(const std::string&, bool)> didStop;
        std::shared_ptr<AnimationGroup> group;
    };

    static void begin(Transaction transaction);
    static Transaction* current();
    static void commit();

    // A view's model value changed from what was shown (`presentedBefore`).
    static void modelDidChange(View& view, AnimatedProperty property, const AnimationValue& presentedBefore);
    static void addLayerAnimation(View& view, const BasicAnimation& animation, const std::string& key);
    // Cuts the animations of `view` that `which` selects; their groups report
    // finished = false.
    static void cut(View& view, const std::function<bool(const PropertyAnimation&)>& which);

    // Groups still running, for a renderer that wants to know whether to draw.
    static std::size_t runningGroups();
    // Drops every animation in flight without reporting it, and any block left
    // open, and lets go of completions that hold on to the views they animate
    // (a loop that only the animation's end breaks otherwise). For the
    // program's end, and for tests between cases, with RunLoop::reset().
    static void reset();
    static double now();

private:
    static void finish(const std::shared_ptr<AnimationGroup>& group);
    static void release(const std::shared_ptr<AnimationGroup>& group);
    static void scheduleEnd(const std::shared_ptr<AnimationGroup>& group);
};

} // namespace platform
