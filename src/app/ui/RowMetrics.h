#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

// The sizes of the rows, tiles and columns that screens build in code rather
// than load from a layout file. A screen writes its phone numbers; the set of
// the device shown turns them into that device's, so a tablet list is as full
// and as readable as the phone's instead of a phone list in a big window.
class RowMetrics {
public:
    static const RowMetrics kPhone;
    static const RowMetrics kTablet;
    // The set of the device the client is shown on.
    static const RowMetrics& forDevice();

    constexpr explicit RowMetrics(double scale) : m_scale(scale) {}

    constexpr double scale() const { return m_scale; }
    // A phone length on this device.
    constexpr double operator()(double phoneLength) const { return phoneLength * m_scale; }
    platform::Rect rect(double x, double y, double width, double height) const;
    platform::Font systemFont(double phonePointSize) const;
    platform::Font boldSystemFont(double phonePointSize) const;

private:
    double m_scale;
};

// The tablet's window is 2.13 times the phone's across and 2.4 times down.
inline constexpr RowMetrics RowMetrics::kPhone {1.0};
inline constexpr RowMetrics RowMetrics::kTablet {2.0};
