/*
 * Joins a label's drawn lines into one rectangle in the label's coordinates, then converts it to
 * the window's.
 */
#include "gallery/checks/TextBox.h"

#include "platform/ui/Label.h"

namespace gallery {

std::optional<platform::Rect> TextBox::inWindow(const platform::Label& label)
{
    std::optional<platform::Rect> box;
    const double lineHeight = label.font().lineHeight();
    for (const auto& line : label.drawnLines()) {
        // A line without width draws nothing and must not stretch the box.
        if (line.width <= 0)
            continue;
        const platform::Rect drawn{line.origin.x, line.origin.y, line.width, lineHeight};
        box = box ? box->unionWith(drawn) : drawn;
    }
    if (!box)
        return std::nullopt;
    return label.convertRectTo(*box, nullptr);
}

} // namespace gallery
