#include "app/ui/SideMenuLayout.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <limits>

namespace {

// The backdrop's rounded corners and rim stay whole when it stretches.
constexpr int kBackdropCap = 24;

} // namespace

platform::View* SideMenuLayout::backdrop(platform::View& menu)
{
    const auto& entries = menu.subviews();
    if (entries.empty())
        return nullptr;
    auto* picture = dynamic_cast<platform::ImageView*>(entries.front().get());
    const platform::Rect all = menu.bounds();
    if (!picture || picture->frame().width() < all.width() || picture->frame().height() < all.height())
        return nullptr;
    return picture;
}

void SideMenuLayout::widen(platform::View& menu, double width)
{
    platform::Rect frame = menu.frame();
    const double added = width - frame.width();
    if (added <= 0)
        return;
    auto* behind = backdrop(menu);
    frame.size.width = width;
    menu.setFrame(frame);
    // The entries across the menu (buttons, captions) grow; the small pictures
    // beside them (an entry's icon) keep their size and place.
    const double across = (width - added) / 2;
    for (const auto& entry : menu.subviews()) {
        platform::Rect place = entry->frame();
        if (place.width() < across)
            continue;
        place.size.width += added;
        entry->setFrame(place);
    }
    if (behind)
        behind->setFrame({0, 0, width, frame.height()});
}

void SideMenuLayout::fitToEntries(platform::View& menu, double margin)
{
    auto* behind = backdrop(menu);
    double top = std::numeric_limits<double>::max();
    double bottom = 0;
    for (const auto& entry : menu.subviews()) {
        if (entry.get() == behind || entry->isHidden())
            continue;
        top = std::min(top, entry->frame().minY());
        bottom = std::max(bottom, entry->frame().maxY());
    }
    if (bottom <= 0)
        return;
    // The first entry sits `margin` below the top, whether the layout put it
    // lower or flush with the top (the lottery's); a menu as tall as the room
    // below the top bar shares out what room is left above and below.
    platform::Rect frame = menu.frame();
    const double room = frame.size.height;
    margin = std::max(0.0, std::min(margin, (room - (bottom - top)) / 2));
    const double lift = top - margin;
    for (const auto& entry : menu.subviews()) {
        if (entry.get() != behind)
            entry->setFrame(entry->frame().offsetBy(0, -lift));
    }
    // Never taller than the layout file made it.
    frame.size.height = std::min(room, bottom - lift + margin);
    menu.setFrame(frame);
    if (auto* picture = dynamic_cast<platform::ImageView*>(behind)) {
        picture->setFrame({0, 0, frame.width(), frame.height()});
        if (auto image = picture->image(); image && image->leftCapWidth() == 0)
            picture->setImage(image->stretchable(kBackdropCap, kBackdropCap));
    }
}
