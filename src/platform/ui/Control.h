#pragma once

#include "platform/ui/View.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Control events and states, with the platform's values so they combine the same.
using ControlEvents = std::uint32_t;
namespace ControlEvent {
constexpr ControlEvents TouchDown = 1u << 0;
constexpr ControlEvents TouchDownRepeat = 1u << 1;
constexpr ControlEvents TouchDragInside = 1u << 2;
constexpr ControlEvents TouchDragOutside = 1u << 3;
constexpr ControlEvents TouchDragEnter = 1u << 4;
constexpr ControlEvents TouchDragExit = 1u << 5;
constexpr ControlEvents TouchUpInside = 1u << 6;
constexpr ControlEvents TouchUpOutside = 1u << 7;
constexpr ControlEvents TouchCancel = 1u << 8;
constexpr ControlEvents ValueChanged = 1u << 12;
constexpr ControlEvents EditingDidBegin = 1u << 16;
constexpr ControlEvents EditingChanged = 1u << 17;
constexpr ControlEvents EditingDidEnd = 1u << 18;
constexpr ControlEvents EditingDidEndOnExit = 1u << 19;
constexpr ControlEvents AllTouchEvents = 0x0FFFu;
constexpr ControlEvents AllEvents = 0xFFFFFFFFu;
} // namespace ControlEvent

using ControlState = std::uint32_t;
namespace ControlStates {
constexpr ControlState Normal = 0;
constexpr ControlState Highlighted = 1u << 0;
constexpr ControlState Disabled = 1u << 1;
constexpr ControlState Selected = 1u << 2;
} // namespace ControlStates

// A view that turns touches into named actions for its targets: touch down,
// touch up inside or outside, drags, value changes. Targets are added and
// removed at run time; an action whose target has gone is skipped.
class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    Control();
    explicit Control(const Rect& frame);

    std::string_view className() const override { return "Control"; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    ControlState state() const;
    bool isTracking() const { return m_tracking != nullptr; }

    // `target` identifies who asked (for removal); `action` names the call. A
    // responder target is watched, so its actions stop when it goes.
    void addTarget(const void* target, std::string action, Action call, ControlEvents events);
    void addTarget(const Responder& target, std::string action, Action call, ControlEvents events);
    // Removes the target's actions for `events`; an empty action name removes
    // all of the target's actions, a null target everyone's.
    void removeTarget(const void* target, std::string_view action, ControlEvents events);
    // The actions of `target` for one event, in the order they were added.
    std::vector<std::string> actionsForTarget(const void* target, ControlEvents event) const;
    // Whether any target has an action of this name, for any event.
    bool hasAction(std::string_view action) const;
    ControlEvents allControlEvents() const;
    // Runs every action registered for any of `events`, in the order added.
    void sendActionsForControlEvents(ControlEvents events);

    // Whether a touch at `point` (in this control's coordinates) counts as inside
    // when it moves or lifts.
    virtual bool isTouchInside(Point point) const { return bounds().contains(point); }

    View* hitTest(Point point) override;
    void touchesBegan(const Touches& touches, const Event& event) override;
    void touchesMoved(const Touches& touches, const Event& event) override;
    void touchesEnded(const Touches& touches, const Event& event) override;
    void touchesCancelled(const Touches& touches, const Event& event) override;

protected:
    // Called after enabled, selected or highlighted changed.
    virtual void stateDidChange() {}
    // Tracking hooks, with the tracked touch.
    virtual bool beginTracking(const Touch&) { return true; }
    virtual bool continueTracking(const Touch&) { return true; }
    virtual void endTracking(const Touch&) {}
    virtual void cancelTracking() {}

private:
    struct TargetAction {
        const void* target;
        std::string action;
        Action call;
        ControlEvents events;
        std::weak_ptr<const void> alive;
        bool watched;
    };

    void registerControlProperties();
    Touch* trackedIn(const Touches& touches) const;

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_wasInside = false;
    Touch* m_tracking = nullptr;
    std::shared_ptr<Touch> m_trackingHold;
    std::vector<TargetAction> m_targets;
};

} // namespace platform
