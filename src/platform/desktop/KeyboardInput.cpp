#include "platform/desktop/KeyboardInput.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Control.h"
#include "platform/ui/Responder.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

namespace platform {

namespace {

bool isShown(const View& view)
{
    const Window* window = view.window();
    if (!window)
        return false;
    double alpha = 1;
    for (const View* v = &view; v; v = v->superview()) {
        alpha *= v->alpha();
        if (v->isHidden() || alpha < 0.01)
            return false;
    }
    // Slid out of the window (a closed side menu) is not shown either.
    return view.convertRectTo(view.bounds(), nullptr).intersects(window->bounds());
}

// The frontmost view a finger at `point` (in `view`'s coordinates) lands on,
// as hit testing finds it but for views that are still moving into place: a
// popup sliding in covers what lies under it already.
View* frontmostAt(View& view, Point point)
{
    if (view.isHidden() || view.alpha() < 0.01 || !view.isUserInteractionEnabled() || !view.pointInside(point))
        return nullptr;
    const auto& subviews = view.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (View* found = frontmostAt(**it, (*it)->convertPointFrom(point, &view)))
            return found;
    }
    return &view;
}

// Shown, and nothing lies over its centre.
bool isUncovered(const View& view)
{
    if (!isShown(view))
        return false;
    const Point centre = view.convertPointTo({view.bounds().midX(), view.bounds().midY()}, nullptr);
    const View* hit = frontmostAt(*view.window(), centre);
    return hit && (hit == &view || hit->isDescendantOf(view));
}

// The screen or popup whose view holds `view`: the fields of one form share it.
const ViewController* formOf(const View& view)
{
    for (const View* v = &view; v; v = v->superview()) {
        if (v->viewController())
            return v->viewController();
    }
    return nullptr;
}

void collectFields(View& view, std::vector<View*>& fields)
{
    if (view.isHidden())
        return;
    if (dynamic_cast<TextInput*>(&view) && view.canBecomeFirstResponder() && isUncovered(view))
        fields.push_back(&view);
    for (const auto& subview : view.subviews())
        collectFields(*subview, fields);
}

} // namespace

TextInput* KeyboardInput::textTarget() const { return dynamic_cast<TextInput*>(textTargetView()); }

View* KeyboardInput::textTargetView() const
{
    auto* view = dynamic_cast<View*>(m_window.firstResponder());
    return view && dynamic_cast<TextInput*>(view) && isUncovered(*view) ? view : nullptr;
}

void KeyboardInput::typed(std::string_view text)
{
    m_composition.clear();
    if (TextInput* target = textTarget(); target && !text.empty())
        target->insertText(text);
}

bool KeyboardInput::pressed(Key key)
{
    // While an input method composes, its keys edit the composition.
    if (!m_composition.empty() && key != Key::Escape)
        return false;
    switch (key) {
    case Key::Return:
        if (AlertView* alert = m_window.visibleAlert()) {
            if (alert->firstOtherButtonIndex() < 0)
                return false;
            alert->pressButtonAtIndex(alert->firstOtherButtonIndex());
            return true;
        }
        if (TextInput* target = textTarget()) {
            target->insertText("\n");
            return true;
        }
        return false;
    case Key::Backspace:
        if (TextInput* target = textTarget()) {
            target->deleteBackward();
            return true;
        }
        return false;
    case Key::Tab:
    case Key::BackTab:
        return moveFocus(key == Key::Tab);
    case Key::Escape:
        return escape();
    }
    return false;
}

bool KeyboardInput::moveFocus(bool forward)
{
    std::vector<View*> fields;
    collectFields(m_window, fields);
    if (fields.empty())
        return false;
    // The focused field's form, else the frontmost form (fields are found back to front).
    View* current = textTargetView();
    const ViewController* form = formOf(current ? *current : *fields.back());
    std::erase_if(fields, [form](const View* field) { return formOf(*field) != form; });
    // In reading order: by rows from the top, then from the left.
    const auto place = [](const View* field) {
        const Rect frame = field->convertRectTo(field->bounds(), nullptr);
        return std::tuple{std::lround(frame.minY()), frame.minX()};
    };
    std::stable_sort(fields.begin(), fields.end(), [&](const View* a, const View* b) { return place(a) < place(b); });
    const auto at = std::find(fields.begin(), fields.end(), current);
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(fields.size());
    std::ptrdiff_t next = forward ? 0 : count - 1;
    if (at != fields.end())
        next = ((at - fields.begin()) + (forward ? 1 : count - 1)) % count;
    View* field = fields[static_cast<std::size_t>(next)];
    return field != current && field->becomeFirstResponder();
}

bool KeyboardInput::escape()
{
    if (AlertView* alert = m_window.visibleAlert()) {
        if (alert->cancelButtonIndex() < 0)
            return false;
        alert->pressButtonAtIndex(alert->cancelButtonIndex());
        return true;
    }
    if (m_closePopup && m_closePopup())
        return true;
    Control* back = m_backButton ? m_backButton() : nullptr;
    if (!back || !back->isEnabled() || !isUncovered(*back))
        return false;
    back->sendActionsForControlEvents(ControlEvent::TouchUpInside);
    return true;
}

void KeyboardInput::composing(std::string text) { m_composition = std::move(text); }

} // namespace platform
