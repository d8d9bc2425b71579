#pragma once

#include "platform/ui/Control.h"

#include <string>
#include <vector>

namespace platform {

// A row of titled segments of equal width, at most one chosen. A tap on a
// segment other than the chosen one chooses it and sends value-changed; a
// momentary control sends it on every tap and keeps nothing chosen. Choosing
// in code sends nothing.
class SegmentedControl : public Control {
public:
    static constexpr int kNoSegment = -1;

    explicit SegmentedControl(const Rect& frame = {});
    explicit SegmentedControl(std::vector<std::string> titles);

    std::string_view className() const override { return "SegmentedControl"; }

    int numberOfSegments() const { return static_cast<int>(m_segments.size()); }
    // `index` is clamped to 0..count.
    void insertSegmentWithTitle(std::string title, int index, bool animated);
    void removeSegmentAtIndex(int index, bool animated);
    void removeAllSegments();
    void setTitle(std::string title, int index);
    // "" for an index that has no segment.
    std::string titleForSegmentAtIndex(int index) const;
    void setEnabledForSegmentAtIndex(bool enabled, int index);
    bool isEnabledForSegmentAtIndex(int index) const;

    int selectedSegmentIndex() const { return m_selected; }
    // kNoSegment, or an index outside the segments, chooses none.
    void setSelectedSegmentIndex(int index);
    bool isMomentary() const { return m_momentary; }
    void setMomentary(bool momentary) { m_momentary = momentary; }

    // The segment under a point of the control, if any.
    int segmentAt(Point point) const;
    Rect segmentRect(int index) const;

    void drawRect(GraphicsContext& context, const Rect& rect) override;

protected:
    void endTracking(const Touch& touch) override;

private:
    struct Segment {
        std::string title;
        bool enabled = true;
    };

    std::vector<Segment> m_segments;
    int m_selected = kNoSegment;
    bool m_momentary = false;
};

} // namespace platform
