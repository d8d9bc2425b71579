/*
 * Turns a view into the short name used in failure messages. A text in quotes is preferred, and
 * the place in the window is worked out only for a view that has none.
 */
#include "gallery/checks/ViewDescription.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <cmath>
#include <string>

namespace gallery {

namespace {

// Views of other classes give an empty text, which sends describeView on to the place.
std::string textOf(const platform::View& view)
{
    if (const auto* label = dynamic_cast<const platform::Label*>(&view))
        return label->text();
    if (const auto* button = dynamic_cast<const platform::Button*>(&view))
        return button->currentTitle().value_or("");
    // What was typed wins over the placeholder.
    if (const auto* field = dynamic_cast<const platform::TextField*>(&view))
        return field->text().empty() ? field->placeholder() : field->text();
    return {};
}

std::string rounded(double value) { return std::to_string(static_cast<long>(std::lround(value))); }

} // namespace

// The tests compare these strings literally, so a change of format breaks them.
std::string describeView(const platform::View& view)
{
    // A button's title is named as the button.
    if (const auto* button = dynamic_cast<const platform::Button*>(view.superview());
        button && &button->titleLabel() == &view)
        return describeView(*button);
    std::string name(view.className());
    std::string text = textOf(view);
    if (!text.empty()) {
        if (text.size() > 40)
            text = text.substr(0, 40) + "...";
        return name + " \"" + text + "\"";
    }
    // Window coordinates, rounded to whole points: an origin of 12.4, 39.6 reads as 12,40.
    const platform::Rect place = view.convertRectTo(view.bounds(), nullptr);
    return name + " at " + rounded(place.origin.x) + "," + rounded(place.origin.y) + " " + rounded(place.size.width)
        + "x" + rounded(place.size.height);
}

} // namespace gallery
