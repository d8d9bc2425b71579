#include "platform/ui/TabBar.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/TabBarDelegate.h"

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(TabBar)

TabBar::TabBar(const Rect& frame) : View(frame) { setBackgroundColor(Color::black()); }

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items, bool)
{
    m_items = std::move(items);
    if (m_selected && std::find(m_items.begin(), m_items.end(), m_selected) == m_items.end())
        m_selected.reset();
    m_pressed = nullptr;
    setNeedsDisplay();
}

void TabBar::setSelectedItem(TabBarItem* item)
{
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
    double width = b.width() / static_cast<double>(m_items.size());
    return {b.minX() + width * static_cast<double>(index), b.minY(), width, b.height()};
}

TabBarItem* TabBar::itemAt(Point point) const
{
    Rect b = bounds();
    if (m_items.empty() || !b.contains(point))
        return nullptr;
    auto index = static_cast<std::size_t>(std::floor((point.x - b.minX()) / (b.width() / static_cast<double>(m_items.size()))));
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
    m_pressed = nullptr;
    if (touches.empty() || !pressed || itemAt(touches.front()->locationInView(this)) != pressed || !pressed->isEnabled())
        return;
    // Held while the delegate runs: it may replace the items.
    auto item = *std::find_if(m_items.begin(), m_items.end(), [pressed](const auto& i) { return i.get() == pressed; });
    setSelectedItem(pressed);
    if (m_delegate)
        m_delegate->tabBarDidSelectItem(*this, *item);
}

} // namespace platform
