/*
 * Follows one finger from touchesBegan through touchesMoved to touchesEnded or touchesCancelled,
 * with m_tracking marking which finger it is. Each accepted step updates the highlight and calls a
 * tracking hook, and its last act is to pass event bits to sendActionsForControlEvents, which
 * matches them against m_targets. The state setters return early when nothing changes; otherwise
 * they store the value, call stateDidChange and ask for a redraw, so subclasses hear only of real
 * changes.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Event.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

Control::Control()
{
    registerControlProperties();
}

Control::Control(const Rect& frame) : Control()
{
    setFrame(frame);
}

// Both constructors get here, the frame one by delegating, so "enabled" and "selected" can be set
// from JSON on any control. The values go through the public setters and so cause the same
// notification and redraw as a call from code.
void Control::registerControlProperties()
{
    registerProperty<Control>("enabled", [](Control& c, const nlohmann::json& j) { c.setEnabled(LayoutValue::boolean(j)); });
    registerProperty<Control>(
        "selected", [](Control& c, const nlohmann::json& j) { c.setSelected(LayoutValue::boolean(j)); });
}

void Control::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Cleared directly rather than through setHighlighted, so that stateDidChange runs once and
    // sees both changes together.
    if (!enabled)
        m_highlighted = false;
    stateDidChange();
    setNeedsDisplay();
}

void Control::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    stateDidChange();
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    stateDidChange();
    setNeedsDisplay();
}

// Builds the mask afresh from the three flags, so it cannot drift from them. A disabled, selected
// control gives 2 | 4 = 6; Normal is 0, the absence of any bit.
ControlState Control::state() const
{
    ControlState s = ControlStates::Normal;
    if (m_highlighted)
        s |= ControlStates::Highlighted;
    if (!m_enabled)
        s |= ControlStates::Disabled;
    if (m_selected)
        s |= ControlStates::Selected;
    return s;
}

// Adding a named action again for the same target widens its event mask and keeps the first
// callable: TouchDown (1) and then TouchUpInside (64) leave one entry with 65. Actions with an
// empty name are not merged, so each call adds an entry.
void Control::addTarget(const void* target, std::string action, Action call, ControlEvents events)
{
    for (auto& entry : m_targets) {
        if (entry.target == target && entry.action == action && !action.empty()) {
            // The same target and action once more: one call, for every event named.
            entry.events |= events;
            return;
        }
    }
    m_targets.push_back({target, std::move(action), std::move(call), events, {}, false});
}

void Control::addTarget(const Responder& target, std::string action, Action call, ControlEvents events)
{
    addTarget(static_cast<const void*>(&target), std::move(action), std::move(call), events);
    auto& entry = *std::find_if(m_targets.rbegin(), m_targets.rend(),
        [&](const TargetAction& t) { return t.target == static_cast<const void*>(&target); });
    // The entry holds only a weak reference, so registering a target does not prolong its life.
    entry.alive = target.lifetime();
    entry.watched = true;
}

// Clears event bits first and drops an entry only once none remain. Removing TouchUpInside (64)
// from an entry with 65 leaves 1, so it still answers TouchDown.
void Control::removeTarget(const void* target, std::string_view action, ControlEvents events)
{
    for (auto& entry : m_targets) {
        if ((target == nullptr || entry.target == target) && (action.empty() || entry.action == action))
            entry.events &= ~events;
    }
    std::erase_if(m_targets, [](const TargetAction& t) { return t.events == 0; });
}

std::vector<std::string> Control::actionsForTarget(const void* target, ControlEvents event) const
{
    std::vector<std::string> actions;
    for (const auto& entry : m_targets) {
        if (entry.target == target && (entry.events & event) != 0)
            actions.push_back(entry.action);
    }
    return actions;
}

bool Control::hasAction(std::string_view action) const
{
    for (const auto& entry : m_targets) {
        if (entry.action == action)
            return true;
    }
    return false;
}

ControlEvents Control::allControlEvents() const
{
    ControlEvents all = 0;
    for (const auto& entry : m_targets)
        all |= entry.events;
    return all;
}

void Control::sendActionsForControlEvents(ControlEvents events)
{
    // An action may add or remove targets, or drop this control: work on a copy
    // and keep the control alive until the last call.
    auto self = weak_from_this().lock();
    auto targets = m_targets;
    for (const auto& entry : targets) {
        if ((entry.events & events) == 0 || !entry.call)
            continue;
        // Checked just before each call, not once up front, because an earlier action in this loop
        // may have destroyed a later target.
        if (entry.watched && entry.alive.expired())
            continue;
        entry.call(*this);
    }
    // This touches the member list after the actions have run, which is one reason the control
    // must outlive the loop.
    std::erase_if(m_targets, [](const TargetAction& t) { return t.watched && t.alive.expired(); });
}

View* Control::hitTest(Point point)
{
    // A disabled control lets touches through to what is behind it.
    if (!m_enabled)
        return nullptr;
    return View::hitTest(point);
}

Touch* Control::trackedIn(const Touches& touches) const
{
    for (const auto& touch : touches) {
        if (touch.get() == m_tracking)
            return touch.get();
    }
    return nullptr;
}

void Control::touchesBegan(const Touches& touches, const Event&)
{
    // A control follows one finger at a time; further fingers are ignored.
    if (m_tracking || touches.empty() || !m_enabled)
        return;
    m_trackingHold = touches.front();
    m_tracking = m_trackingHold.get();
    // A subclass may refuse the touch here. Tracking is then undone before any highlight or event,
    // so the later phases of that finger are ignored too.
    if (!beginTracking(*m_tracking)) {
        m_tracking = nullptr;
        m_trackingHold.reset();
        return;
    }
    m_wasInside = true;
    setHighlighted(true);
    ControlEvents events = ControlEvent::TouchDown;
    // A second tap sends 1 | 2 = 3 in a single pass, so an entry registered for both events runs
    // once, not twice.
    if (m_tracking->tapCount() > 1)
        events |= ControlEvent::TouchDownRepeat;
    sendActionsForControlEvents(events);
}

void Control::touchesMoved(const Touches& touches, const Event&)
{
    Touch* touch = trackedIn(touches);
    if (!touch)
        return;
    const bool inside = isTouchInside(touch->locationInView(this));
    setHighlighted(inside);
    continueTracking(*touch);
    ControlEvents events = inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside;
    // Crossing the edge adds to the plain drag event: leaving the control sends TouchDragOutside |
    // TouchDragExit, 8 | 32 = 40, and the next move outside sends only 8.
    if (inside != m_wasInside)
        events |= inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit;
    m_wasInside = inside;
    sendActionsForControlEvents(events);
}

void Control::touchesEnded(const Touches& touches, const Event&)
{
    Touch* touch = trackedIn(touches);
    if (!touch)
        return;
    // The local hold keeps the touch alive for the rest of the method, while the cleared
    // m_tracking means endTracking and the actions already see a control that is no longer
    // tracking.
    auto hold = std::move(m_trackingHold);
    m_tracking = nullptr;
    const bool inside = isTouchInside(touch->locationInView(this));
    setHighlighted(false);
    endTracking(*touch);
    sendActionsForControlEvents(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Control::touchesCancelled(const Touches& touches, const Event&)
{
    if (!trackedIn(touches))
        return;
    m_tracking = nullptr;
    m_trackingHold.reset();
    setHighlighted(false);
    cancelTracking();
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

} // namespace platform
