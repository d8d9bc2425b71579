/*
 * Maps a view to the window rectangle its content takes up, or to nothing when it has none. The
 * view's concrete type decides, with the special cases tested before the general one; filledArea
 * takes the whole box of a few scrolling kinds and leaves the rest to inWindow.
 */
#include "gallery/checks/ContentBox.h"

#include "gallery/checks/TextBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <string_view>

namespace gallery {

std::optional<platform::Rect> ContentBox::inWindow(const platform::View& view)
{
    if (const auto* label = dynamic_cast<const platform::Label*>(&view))
        return TextBox::inWindow(*label);
    if (const auto* image = dynamic_cast<const platform::ImageView*>(&view); image && !image->image())
        return std::nullopt;
    // A button with neither picture nor title has to be turned away here, because it is also a
    // Control and the test below would let it through.
    if (const auto* button = dynamic_cast<const platform::Button*>(&view);
        button && !button->currentImage() && !button->currentBackgroundImage() && !button->currentTitle())
        return std::nullopt;
    if (!dynamic_cast<const platform::ImageView*>(&view) && !dynamic_cast<const platform::Control*>(&view))
        return std::nullopt;
    return view.convertRectTo(view.bounds(), nullptr);
}

std::optional<platform::Rect> ContentBox::filledArea(const platform::View& view)
{
    const std::string_view kind = view.className();
    if (kind == "TableView" || kind == "TextView" || kind == "WebView")
        return view.convertRectTo(view.bounds(), nullptr);
    return inWindow(view);
}

} // namespace gallery
