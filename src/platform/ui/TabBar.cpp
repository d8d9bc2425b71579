/*
 * Shows a row of equal cells and turns a press and release on the same cell into a selection.
 * Drawing and hit testing divide the width by the item count in the same way, so what is seen is
 * what is hit. The selected item is held by shared ownership, while the pressed one is a bare
 * pointer that lives only from touch down to touch up.
 */
#include "platform/ui/TabBar.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/TabBarDelegate.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TabBar)

TabBar::TabBar(const Rect& frame) : View(frame) { setBackgroundColor(kBarColor); }

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool)
{
    m_items = std::move(items);
    if (m_selected && std::find(m_items.begin(), m_items.end(), m_selected) == m_items.end())
        m_selected.reset();
    // The pressed item may go away with the old list, so a touch in progress is forgotten and its
    // release selects nothing.
    m_pressed = nullptr;
    setNeedsDisplay();
}

void TabBar::setSelectedItem(TabBarItem* item)
{
    // Looked up in the list to get the shared pointer that owns the item.
    auto it = std::find_if(m_items.begin(), m_items.end(), [item](const auto& i) { return i.get() == item; });
    std::shared_ptr<TabBarItem> chosen = item && it != m_items.end() ? *it : nullptr;
    if (chosen == m_selected)
        return;
    m_selected = std::move(chosen);
    setNeedsDisplay();
}

Rect TabBar::itemRect(std::size_t index) const
{
    Rect b = bounds();
    if (m_items.empty() || index >= m_items.size())
        return {};
    // A bar 320 wide with 4 items gives cells of 80, so index 2 starts 160 from the left.
    double width = b.width() / static_cast<double>(m_items.size());
    return {b.minX() + width * static_cast<double>(index), b.minY(), width, b.height()};
}

TabBarItem* TabBar::itemAt(Point point) const
{
    Rect b = bounds();
    if (m_items.empty() || !b.contains(point))
        return nullptr;
    auto index = static_cast<std::size_t>(std::floor((point.x - b.minX()) / (b.width() / static_cast<double>(m_items.size()))));
    // The minimum keeps a point at the far right edge on the last item if the division rounds up
    // to the item count.
    return m_items[std::min(index, m_items.size() - 1)].get();
}

void TabBar::touchesBegan(const Touches& touches, const Event&)
{
    if (!touches.empty())
        m_pressed = itemAt(touches.front()->locationInView(this));
}

void TabBar::touchesEnded(const Touches& touches, const Event&)
{
    TabBarItem* pressed = m_pressed;
    // Cleared before anything else, so every way out of here ends the press.
    m_pressed = nullptr;
    if (touches.empty() || !pressed || itemAt(touches.front()->locationInView(this)) != pressed || !pressed->isEnabled())
        return;
    // Held while the delegate runs: it may replace the items.
    auto item = *std::find_if(m_items.begin(), m_items.end(), [pressed](const auto& i) { return i.get() == pressed; });
    // The search above cannot miss, because itemAt() has just returned this item from the same
    // list. Selecting comes before the delegate call, so the delegate already sees the new
    // selection.
    setSelectedItem(pressed);
    if (m_delegate)
        m_delegate->tabBarDidSelectItem(*this, *item);
}

void TabBar::drawRect(GraphicsContext& context, const Rect&)
{
    // The titles grow with a taller bar, from 12 points on a 20-point one.
    const Font font = Font::boldSystemFont(std::clamp(bounds().height() * 0.6, 12.0, 24.0));
    // One point on a bar 20 high, two on one 44 high.
    const double rule = std::max(1.0, std::round(bounds().height() / 20));
    // A lighter upper half, as if the bar were lit from above.
    context.fillRect({0, 0, bounds().width(), bounds().height() / 2}, kShineColor);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const TabBarItem& item = *m_items[i];
        Rect r = itemRect(i);
        bool chosen = m_items[i] == m_selected;
        // The tint is painted first, so the separator, picture and title lie on top of it.
        if (chosen) {
            context.fillRect(r, kChosenColor);
            context.fillRect({r.minX(), r.maxY() - 2 * rule, r.width(), 2 * rule}, kRuleColor);
        }
        if (i > 0)
            context.fillRect({r.minX(), r.minY() + r.height() * 0.2, 1, r.height() * 0.6}, kSeparatorColor);
        double textTop = r.midY() - font.lineHeight() / 2;
        if (const auto& image = item.image()) {
            Size s = image->size();
            // Picture and title are centred as one block; a block taller than the cell starts at
            // its top edge instead of above it.
            double top = r.minY() + std::max(0.0, (r.height() - s.height - font.lineHeight()) / 2);
            context.drawImage(*image, {r.midX() - s.width / 2, top, s.width, s.height});
            textTop = top + s.height;
        }
        double width = TextLayout::width(item.title(), font);
        // Being disabled outweighs being chosen.
        Color color = !item.isEnabled() ? Color::darkGray() : chosen ? kChosenTitleColor : Color::lightGray();
        context.drawText(item.title(), {r.midX() - width / 2, textTop}, font, color);
    }
    // The gold rule along the top that parts the bar from the page.
    context.fillRect({0, 0, bounds().width(), rule}, kRuleColor);
}

} // namespace platform
