/*
 * Keeps a list of titled segments and the index of the chosen one, and splits the bounds into
 * equal cells for both drawing and hit testing. A lifted finger goes through segmentAt to an
 * index, then through the enabled check, and only then changes the choice and sends value-changed.
 * Inserting and removing shift the stored index so that the choice stays with its segment.
 */
#include "platform/ui/SegmentedControl.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"

#include "platform/ui/LayoutValue.h"
#include "platform/ui/TextLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

VURO_REGISTER_VIEW_CLASS(SegmentedControl)

SegmentedControl::SegmentedControl(const Rect& frame) : Control(frame)
{
    // Replaces the whole list, which also clears the choice, so a selectedSegmentIndex applied
    // before the titles does not survive.
    registerProperty<SegmentedControl>("segments", [](SegmentedControl& s, const nlohmann::json& j) {
        s.removeAllSegments();
        for (const auto& title : j)
            s.insertSegmentWithTitle(LayoutValue::text(title), s.numberOfSegments(), false);
    });
    registerProperty<SegmentedControl>("selectedSegmentIndex", [](SegmentedControl& s, const nlohmann::json& j) {
        s.setSelectedSegmentIndex(LayoutValue::integer(j));
    });
    registerProperty<SegmentedControl>("momentary", [](SegmentedControl& s, const nlohmann::json& j) {
        s.setMomentary(LayoutValue::boolean(j));
    });
}

SegmentedControl::SegmentedControl(std::vector<std::string> titles) : SegmentedControl(Rect{})
{
    for (auto& title : titles)
        m_segments.push_back({std::move(title), true});
}

void SegmentedControl::insertSegmentWithTitle(std::string title, int index, bool)
{
    index = std::clamp(index, 0, numberOfSegments());
    m_segments.insert(m_segments.begin() + index, {std::move(title), true});
    // The choice follows its segment: with 1 chosen, inserting at 0 or 1 makes it 2. With nothing
    // chosen m_selected is -1, below any clamped index, and stays put.
    if (m_selected >= index)
        ++m_selected;
    setNeedsDisplay();
}

void SegmentedControl::removeSegmentAtIndex(int index, bool)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments.erase(m_segments.begin() + index);
    // Removing the chosen segment leaves none chosen rather than passing the choice to a
    // neighbour; removing an earlier one moves the index down, so 2 becomes 1.
    if (m_selected == index)
        m_selected = kNoSegment;
    else if (m_selected > index)
        --m_selected;
    setNeedsDisplay();
}

void SegmentedControl::removeAllSegments()
{
    m_segments.clear();
    m_selected = kNoSegment;
    setNeedsDisplay();
}

void SegmentedControl::setTitle(std::string title, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[static_cast<std::size_t>(index)].title = std::move(title);
    setNeedsDisplay();
}

std::string SegmentedControl::titleForSegmentAtIndex(int index) const
{
    if (index < 0 || index >= numberOfSegments())
        return {};
    return m_segments[static_cast<std::size_t>(index)].title;
}

// A disabled segment keeps the choice if it has it, and setSelectedSegmentIndex can still choose
// it; only taps are refused.
void SegmentedControl::setEnabledForSegmentAtIndex(bool enabled, int index)
{
    if (index < 0 || index >= numberOfSegments())
        return;
    m_segments[static_cast<std::size_t>(index)].enabled = enabled;
    setNeedsDisplay();
}

bool SegmentedControl::isEnabledForSegmentAtIndex(int index) const
{
    return index >= 0 && index < numberOfSegments() && m_segments[static_cast<std::size_t>(index)].enabled;
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    if (index < 0 || index >= numberOfSegments())
        index = kNoSegment;
    if (index == m_selected)
        return;
    m_selected = index;
    setNeedsDisplay();
}

Rect SegmentedControl::segmentRect(int index) const
{
    Rect b = bounds();
    if (m_segments.empty())
        return {};
    double width = b.width() / numberOfSegments();
    return {b.minX() + width * index, b.minY(), width, b.height()};
}

int SegmentedControl::segmentAt(Point point) const
{
    Rect b = bounds();
    if (m_segments.empty() || !b.contains(point))
        return kNoSegment;
    int index = static_cast<int>(std::floor((point.x - b.minX()) / (b.width() / numberOfSegments())));
    // In a control 300 wide with three segments, x = 250 gives 2.5 and so segment 2; the clamp
    // keeps a quotient that reaches 3 on the last segment.
    return std::clamp(index, 0, numberOfSegments() - 1);
}

void SegmentedControl::endTracking(const Touch& touch)
{
    int index = segmentAt(touch.locationInView(this));
    // A finger lifted outside the control gives kNoSegment, which this check rejects too.
    if (!isEnabledForSegmentAtIndex(index))
        return;
    // Handled before the comparison with m_selected, so repeated taps on one segment each send the
    // event; the index is not stored.
    if (m_momentary) {
        sendActionsForControlEvents(ControlEvent::ValueChanged);
        return;
    }
    if (index == m_selected)
        return;
    setSelectedSegmentIndex(index);
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void SegmentedControl::drawRect(GraphicsContext& context, const Rect&)
{
    const Font font = Font::boldSystemFont(13);
    const Color tint = Color::rgb(0, 122, 255);
    for (int i = 0; i < numberOfSegments(); ++i) {
        Rect r = segmentRect(i);
        bool chosen = i == m_selected;
        context.fillRect(r, chosen ? tint : Color::white());
        context.strokeRect(r, 1, tint);
        const std::string& title = m_segments[static_cast<std::size_t>(i)].title;
        double width = TextLayout::width(title, font);
        // Disabled wins over chosen for the title colour, while the fill still shows the choice.
        Color color = !isEnabledForSegmentAtIndex(i) ? Color::lightGray() : chosen ? Color::white() : tint;
        context.drawText(title, {r.midX() - width / 2, r.midY() - font.lineHeight() / 2}, font, color);
    }
}

} // namespace platform
