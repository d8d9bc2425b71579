/*
 * Runs view animations as groups that end together and report once. A block opened with begin()
 * gathers the animations its setters start through modelDidChange(), and commit() hands its
 * callbacks to the group and schedules the end; a layer animation gets a committed group of its
 * own. A group then ends by its timer in finish() or, when its last animation is cut, in
 * release(), and `done` lets only one of them report. The animations live in the views; open
 * blocks, live groups and the running count are shared static state.
 */
#include "platform/ui/Animator.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/AnimationGroup.h"
#include "platform/ui/PropertyAnimation.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace platform {

namespace {

// A stack: the innermost open block is at the back, and it alone receives new animations.
std::vector<Animator::Transaction>& openTransactions()
{
    static std::vector<Animator::Transaction> open;
    return open;
}

std::size_t& runningCount()
{
    static std::size_t running = 0;
    return running;
}

// Every group scheduled to end, so reset() can find them.
std::vector<std::weak_ptr<AnimationGroup>>& liveGroups()
{
    static std::vector<std::weak_ptr<AnimationGroup>> groups;
    return groups;
}

std::optional<AnimatedProperty> propertyForKeyPath(const std::string& keyPath)
{
    if (keyPath == "position")
        return AnimatedProperty::Center;
    if (keyPath == "bounds")
        return AnimatedProperty::Bounds;
    if (keyPath == "opacity")
        return AnimatedProperty::Alpha;
    if (keyPath == "transform")
        return AnimatedProperty::Transform;
    if (keyPath == "transform.rotation.y")
        return AnimatedProperty::RotationY;
    if (keyPath == "transform.translation.z")
        return AnimatedProperty::TranslationZ;
    return std::nullopt;
}

// The kind of value each property moves through (the variant's index).
std::size_t valueKind(AnimatedProperty property)
{
    // The numbers follow the order of the types in AnimationValue: double 0, Point 1, Rect 2,
    // Transform3D 3. Reordering the variant means changing them here.
    switch (property) {
    case AnimatedProperty::Center:
        return 1;
    case AnimatedProperty::Bounds:
        return 2;
    case AnimatedProperty::Transform:
        return 3;
    case AnimatedProperty::Alpha:
    case AnimatedProperty::RotationY:
    case AnimatedProperty::TranslationZ:
        return 0;
    }
    return 0;
}

void remember(AnimationGroup& group, View& view)
{
    auto weak = view.weak_from_this();
    if (weak.expired())
        return;
    // Neither pointer ordering before the other means they share an owner. Only the last entry is
    // compared, so A, B, A stores A twice; the second pass over A then finds nothing left to
    // erase.
    if (!group.views.empty() && !group.views.back().owner_before(weak) && !weak.owner_before(group.views.back()))
        return;
    group.views.push_back(std::move(weak));
}

} // namespace

double Animator::now()
{
    return RunLoop::main().clock().now();
}

void Animator::begin(Transaction transaction)
{
    transaction.group = std::make_shared<AnimationGroup>();
    openTransactions().push_back(std::move(transaction));
}

Animator::Transaction* Animator::current()
{
    auto& open = openTransactions();
    return open.empty() ? nullptr : &open.back();
}

void Animator::commit()
{
    auto& open = openTransactions();
    if (open.empty()) {
        Log::print("View: commitAnimations without beginAnimations");
        return;
    }
    Transaction t = std::move(open.back());
    open.pop_back();
    auto group = t.group;
    group->name = std::move(t.name);
    group->completion = std::move(t.completion);
    group->didStop = std::move(t.didStop);
    group->committed = true;
    // An empty block with delay 0.5, duration 0.2 and repeatCount 2 ends 0.9 seconds from now; one
    // with animations keeps the latest end that modelDidChange() recorded.
    if (group->outstanding == 0) {
        if (group->cut) {
            // Everything it moved was cut again before the block even closed.
            release(group);
            return;
        }
        // Nothing to move: it still ends after its delay and duration, so a block
        // used to wait keeps its pacing.
        group->end = now() + std::max(t.delay, 0.0) + std::max(t.duration, 0.0) * std::max(t.repeatCount, 0.0);
    }
    scheduleEnd(group);
}

void Animator::scheduleEnd(const std::shared_ptr<AnimationGroup>& group)
{
    ++runningCount();
    auto& live = liveGroups();
    // Dead and finished entries are swept only when the size is a multiple of 64, which bounds the
    // leftovers without a scan on every call.
    if (live.size() >= 64 && live.size() % 64 == 0)
        std::erase_if(live, [](const auto& g) {
            auto locked = g.lock();
            return !locked || locked->done;
        });
    live.push_back(group);
    if (!std::isfinite(group->end))
        return; // repeats forever: ends only when cut
    // The timer's closure owns the group, so it lives until its end even when the views it
    // animates are gone.
    group->timer = RunLoop::main().schedule(group->end - now(), [group] { finish(group); }, group.get());
}

void Animator::modelDidChange(View& view, AnimatedProperty property, const AnimationValue& presentedBefore)
{
    Transaction* t = current();
    auto running = std::find_if(view.m_animations.begin(), view.m_animations.end(),
        [property](const PropertyAnimation& a) { return !a.isLayerAnimation && a.property == property; });
    // Without an open block, or with a duration or repeat count of zero, nothing new starts,
    // though a running animation of the property is still cut below.
    const bool animates = t && t->duration > 0 && t->repeatCount > 0;
    if (running != view.m_animations.end()) {
        // Set again in the same block: it still runs from where it was shown to
        // the latest value.
        if (animates && running->group == t->group)
            return;
        cut(view, [property](const PropertyAnimation& a) { return !a.isLayerAnimation && a.property == property; });
    }
    if (!animates)
        return;
    // `to` stays unset, since the target is the model value, which may change again within the
    // block.
    PropertyAnimation a;
    a.property = property;
    a.from = presentedBefore;
    a.begin = now() + std::max(t->delay, 0.0);
    a.duration = t->duration;
    a.repeatCount = t->repeatCount;
    a.curve = t->curve;
    a.allowsUserInteraction = t->allowUserInteraction;
    a.group = t->group;
    // The group lasts until its latest animation ends. `outstanding` must rise here because cut()
    // lowers it by one for each animation it removes.
    t->group->end = std::max(t->group->end, a.end());
    ++t->group->outstanding;
    remember(*t->group, view);
    view.m_animations.push_back(std::move(a));
}

void Animator::addLayerAnimation(View& view, const BasicAnimation& animation, const std::string& key)
{
    auto property = propertyForKeyPath(animation.keyPath);
    if (!property) {
        Log::format("View: no animatable key path \"%s\"", animation.keyPath.c_str());
        return;
    }
    // Given whole transforms, a part of the transform moves the whole of it, as
    // the phone's layer does.
    const auto holdsTransform = [](const std::optional<AnimationValue>& value) {
        return value && std::holds_alternative<Transform3D>(*value);
    };
    if ((*property == AnimatedProperty::RotationY || *property == AnimatedProperty::TranslationZ)
        && (holdsTransform(animation.fromValue) || holdsTransform(animation.toValue)))
        property = AnimatedProperty::Transform;
    const std::size_t kind = valueKind(*property);
    // Checked before the cut, so a request with a bad path or value leaves the animation already
    // running under that key alone.
    if ((animation.fromValue && animation.fromValue->index() != kind)
        || (animation.toValue && animation.toValue->index() != kind)) {
        Log::format("View: wrong kind of value for key path \"%s\"", animation.keyPath.c_str());
        return;
    }
    if (!key.empty())
        cut(view, [&key](const PropertyAnimation& a) { return a.isLayerAnimation && a.key == key; });

    auto group = std::make_shared<AnimationGroup>();
    group->name = key;
    if (animation.didStop)
        group->completion = animation.didStop;
    // No block will commit this group, and cut() releases only committed ones.
    group->committed = true;

    PropertyAnimation a;
    a.property = *property;
    // Read after the cut, when a replaced animation has already left the view's list.
    a.from = animation.fromValue ? *animation.fromValue : view.presentedValue(*property);
    a.to = animation.toValue;
    a.begin = now() + std::max(animation.delay, 0.0);
    a.duration = std::max(animation.duration, 0.0);
    a.repeatCount = std::max(animation.repeatCount, 0.0);
    a.curve = animation.curve;
    // Layer animations never hold touches back.
    a.allowsUserInteraction = true;
    a.isLayerAnimation = true;
    a.key = key;
    a.group = group;
    group->end = a.end();
    group->outstanding = 1;
    remember(*group, view);
    view.m_animations.push_back(std::move(a));
    view.setNeedsDisplay();
    scheduleEnd(group);
}

void Animator::cut(View& view, const std::function<bool(const PropertyAnimation&)>& which)
{
    std::vector<std::shared_ptr<AnimationGroup>> touched;
    auto& list = view.m_animations;
    for (auto it = list.begin(); it != list.end();) {
        if (!which(*it)) {
            ++it;
            continue;
        }
        auto group = it->group;
        it = list.erase(it);
        --group->outstanding;
        group->cut = true;
        touched.push_back(std::move(group));
    }
    if (touched.empty())
        return;
    view.setNeedsDisplay();
    for (auto& group : touched) {
        // A group with animations left runs on and reports false at its timer; one whose block is
        // still open is left to commit(). `touched` can hold a group twice, and `done` stops a
        // second release.
        if (group->outstanding == 0 && group->committed && !group->done)
            release(group);
    }
}

// Ends a group ahead of its timer with finished = false. `done` is set now but the callbacks run
// later, so the posted closure has to own the group, which may have no other owner by then.
void Animator::release(const std::shared_ptr<AnimationGroup>& group)
{
    if (group->done)
        return;
    group->done = true;
    if (group->committed && (group->timer != 0 || !std::isfinite(group->end)))
        --runningCount();
    if (group->timer != 0)
        RunLoop::main().cancel(group->timer);
    // Reported after the current event, never from inside the setter that cut it.
    RunLoop::main().post([group] {
        if (group->completion)
            group->completion(false);
        if (group->didStop)
            group->didStop(group->name, false);
    });
}

void Animator::finish(const std::shared_ptr<AnimationGroup>& group)
{
    if (group->done)
        return;
    group->done = true;
    --runningCount();
    // Animations leave the views before the callbacks run, so a completion already finds them
    // gone.
    for (const auto& weak : group->views) {
        if (auto view = weak.lock()) {
            auto& list = view->m_animations;
            const auto before = list.size();
            std::erase_if(list, [&group](const PropertyAnimation& a) { return a.group == group; });
            if (list.size() != before)
                view->setNeedsDisplay();
        }
    }
    // One cut is enough: if a block moved two properties and one was cut, the other still runs to
    // its end, but the block reports false.
    const bool finished = !group->cut;
    if (group->completion)
        group->completion(finished);
    if (group->didStop)
        group->didStop(group->name, finished);
}

std::size_t Animator::runningGroups()
{
    return runningCount();
}

void Animator::reset()
{
    auto live = std::move(liveGroups());
    liveGroups().clear();
    // Every view lets go of its animations before any completion goes, since
    // a completion may hold the last reference to a view it animates.
    std::vector<std::shared_ptr<AnimationGroup>> groups;
    for (const auto& weak : live) {
        auto group = weak.lock();
        if (!group)
            continue;
        // A timer still pending finds `done` set, so finish() returns before it lowers the count
        // that is zeroed below.
        group->done = true;
        for (const auto& v : group->views) {
            if (auto view = v.lock())
                std::erase_if(view->m_animations, [&group](const PropertyAnimation& a) { return a.group == group; });
        }
        groups.push_back(std::move(group));
    }
    for (const auto& group : groups) {
        group->completion = nullptr;
        group->didStop = nullptr;
    }
    openTransactions().clear();
    runningCount() = 0;
}

} // namespace platform
