/*
 * Shows the current page as one lit dot in a row and steps through the pages on taps. The setters
 * limit their values and request a redraw when something changes; endTracking() goes through
 * setCurrentPage() and compares before and after to decide whether to send an event.
 */
#include "platform/ui/PageControl.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"

#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

VURO_REGISTER_VIEW_CLASS(PageControl)

PageControl::PageControl(const Rect& frame) : Control(frame)
{
    registerProperty<PageControl>("numberOfPages", [](PageControl& p, const nlohmann::json& j) { p.setNumberOfPages(LayoutValue::integer(j)); });
    registerProperty<PageControl>("currentPage", [](PageControl& p, const nlohmann::json& j) { p.setCurrentPage(LayoutValue::integer(j)); });
    registerProperty<PageControl>("hidesForSinglePage", [](PageControl& p, const nlohmann::json& j) { p.setHidesForSinglePage(LayoutValue::boolean(j)); });
}

void PageControl::setNumberOfPages(int pages)
{
    pages = std::max(pages, 0);
    if (pages == m_pages)
        return;
    m_pages = pages;
    // Limits the page again under the new count: on page 4 of 5, a change to 3 pages moves to page
    // 2.
    setCurrentPage(m_current);
    setNeedsDisplay();
}

void PageControl::setCurrentPage(int page)
{
    // The inner max keeps the upper bound at 0 or more, as std::clamp requires. With no pages set,
    // any page becomes 0, so set the count first.
    page = std::clamp(page, 0, std::max(m_pages - 1, 0));
    if (page == m_current)
        return;
    m_current = page;
    setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool hides)
{
    if (hides == m_hidesForSinglePage)
        return;
    m_hidesForSinglePage = hides;
    setNeedsDisplay();
}

void PageControl::endTracking(const Touch& touch)
{
    Point at = touch.locationInView(this);
    if (!isTouchInside(at))
        return;
    int before = m_current;
    setCurrentPage(at.x < bounds().midX() ? m_current - 1 : m_current + 1);
    // A tap beyond either end changes nothing and sends nothing.
    if (m_current != before)
        sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void PageControl::drawRect(GraphicsContext& context, const Rect& rect)
{
    if (!showsDots() || m_pages == 0)
        return;
    constexpr double kDot = 7, kPitch = 16;
    // Three dots span 16 * 2 + 7 = 39, so around a middle of 100 they start at 80.5, 96.5 and
    // 112.5.
    double left = rect.midX() - (kPitch * (m_pages - 1) + kDot) / 2;
    for (int i = 0; i < m_pages; ++i) {
        Color color = Color::white(1, i == m_current ? 1.0 : 0.3);
        context.fillRect({left + kPitch * i, rect.midY() - kDot / 2, kDot, kDot}, color);
    }
}

} // namespace platform
