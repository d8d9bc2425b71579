#include "gallery/checks/ContrastCheck.h"

#include "gallery/checks/Contrast.h"
#include "gallery/checks/PagePicture.h"
#include "gallery/checks/TextBox.h"
#include "gallery/checks/ViewDescription.h"
#include "gallery/checks/ViewVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdio>
#include <string>

namespace gallery {

std::optional<PageFailure> ContrastCheck::check(const platform::Label& label, const PagePicture& picture)
{
    const auto box = TextBox::inWindow(label);
    if (!box)
        return std::nullopt;
    // What lies behind the text is judged where the text can be seen, by the
    // pixels that are not its own strokes: a view drawn over part of its box (a
    // popup's panel across a tab) is not behind it, and strokes that fill much
    // of what is left would pass for the background.
    const platform::Color behind
        = picture.medianUnder(*box, ViewVisibility::coversInFront(label, *box), label.textColor());
    if (behind.isClear())
        return std::nullopt;
    platform::Color text = label.textColor();
    text.a *= ViewVisibility::effectiveAlpha(label);
    // Text drawn in a clear colour is a value kept out of sight, not text to read.
    if (text.a < 0.02)
        return std::nullopt;
    const double ratio = Contrast::ratio(Contrast::over(text, behind), behind);
    if (ratio >= kMinimumRatio)
        return std::nullopt;
    char measured[128];
    std::snprintf(measured, sizeof measured, "rgb(%d,%d,%d) text at %.1f:1 against rgb(%d,%d,%d) behind it",
        static_cast<int>(label.textColor().r * 255 + 0.5), static_cast<int>(label.textColor().g * 255 + 0.5),
        static_cast<int>(label.textColor().b * 255 + 0.5), ratio,
        static_cast<int>(behind.r * 255 + 0.5), static_cast<int>(behind.g * 255 + 0.5),
        static_cast<int>(behind.b * 255 + 0.5));
    std::string detail = measured;
    // Name the picture a button's title is drawn on, where the fault usually lies.
    if (const auto* button = dynamic_cast<const platform::Button*>(label.superview())) {
        if (const auto art = button->currentBackgroundImage() ? button->currentBackgroundImage() : button->currentImage();
            art && !art->name().empty())
            detail += " (on " + art->name() + ")";
    }
    return PageFailure{kLowContrast, describeView(label), detail};
}

} // namespace gallery
