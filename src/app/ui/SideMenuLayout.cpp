#include "app/ui/SideMenuLayout.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <vector>

namespace {

// The backdrop's rounded corners and rim stay whole when it stretches.
constexpr int kBackdropCap = 24;

constexpr double kSingleEntryMarginFactor = 1.75;

// Gives the menu its new frame and lays the backdrop over the whole of it.
void resize(platform::View& menu, platform::View* behind, const platform::Rect& frame)
{
    menu.setFrame(frame);
    if (auto* picture = dynamic_cast<platform::ImageView*>(behind)) {
        picture->setFrame({0, 0, frame.width(), frame.height()});
        if (auto image = picture->image(); image && image->leftCapWidth() == 0)
            picture->setImage(image->stretchable(kBackdropCap, kBackdropCap));
    }
}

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

void SideMenuLayout::spread(platform::View& menu, double by)
{
    auto* behind = backdrop(menu);
    const double across = menu.bounds().width() / 2;
    for (const auto& entry : menu.subviews()) {
        platform::Rect place = entry->frame();
        if (entry.get() == behind || place.width() < across)
            continue;
        place.origin.x -= by;
        place.size.width += 2 * by;
        entry->setFrame(place);
    }
}

void SideMenuLayout::fitToEntries(platform::View& menu, double margin, double above)
{
    auto* behind = backdrop(menu);
    // The entries in rows from the top: an entry that begins inside the row
    // above belongs to it (an entry's icon and caption lie on its button).
    std::vector<platform::View*> entries;
    for (const auto& entry : menu.subviews()) {
        if (entry.get() != behind && !entry->isHidden())
            entries.push_back(entry.get());
    }
    if (entries.empty()) {
        // Only the room kept at the top is filled (the lottery entry): a small
        // panel around it.
        if (above > 0) {
            platform::Rect frame = menu.frame();
            frame.size.height = std::min(frame.height(), above + margin * kSingleEntryMarginFactor);
            resize(menu, behind, frame);
        }
        return;
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const platform::View* a, const platform::View* b) { return a->frame().minY() < b->frame().minY(); });
    struct Row {
        double top;
        double bottom;
    };
    std::vector<Row> rows;
    for (const auto* entry : entries) {
        const platform::Rect place = entry->frame();
        if (rows.empty() || place.minY() >= rows.back().bottom)
            rows.push_back({place.minY(), place.maxY()});
        else
            rows.back().bottom = std::max(rows.back().bottom, place.maxY());
    }
    // A menu of one entry is a small panel: more air around its entry, so it
    // does not read as a strip with the entry against its rim.
    if (rows.size() == 1)
        margin *= kSingleEntryMarginFactor;
    const double top = rows.front().top;
    const double lastTop = rows.back().top;
    const double lastHeight = rows.back().bottom - lastTop;
    double bottom = 0;
    for (const Row& row : rows)
        bottom = std::max(bottom, row.bottom);
    // The first entry sits `margin` below the room kept at the top, whether the
    // layout put it lower or higher. The menu hangs from the top bar and ends
    // `margin` above the window's bottom edge: where its rows do not fit that
    // room, the gaps between them close up (the entries keep their size).
    platform::Rect frame = menu.frame();
    const double room = frame.size.height - margin - above;
    double squeeze = 1;
    if (bottom - top + 2 * margin > room && lastTop > top) {
        double tightest = 0;
        for (std::size_t i = 1; i < rows.size(); ++i)
            tightest = std::max(tightest, (rows[i - 1].bottom - rows[i - 1].top) / (rows[i].top - rows[i - 1].top));
        squeeze = std::clamp((room - 2 * margin - lastHeight) / (lastTop - top), tightest, 1.0);
    }
    const double height = (lastTop - top) * squeeze + lastHeight;
    margin = std::max(0.0, std::min(margin, (room - height) / 2));
    for (const auto& entry : menu.subviews()) {
        if (entry.get() == behind)
            continue;
        platform::Rect place = entry->frame();
        // The row the entry lies in moves; the entry keeps its place in it.
        double rowTop = rows.front().top;
        for (const Row& row : rows) {
            if (row.top <= place.minY())
                rowTop = row.top;
        }
        place.origin.y = above + margin + (rowTop - top) * squeeze + (place.minY() - rowTop);
        entry->setFrame(place);
    }
    // Never taller than the layout file made it.
    frame.size.height = above + std::min(room, height + 2 * margin);
    resize(menu, behind, frame);
}
