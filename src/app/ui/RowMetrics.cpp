/*
 * Scales phone coordinates and font sizes by one factor per device. On the tablet, with factor 2,
 * a rect at (10, 5) of 50 x 20 becomes (20, 10) of 100 x 40.
 */
#include "app/ui/RowMetrics.h"

#include "platform/ui/Device.h"

const RowMetrics& RowMetrics::forDevice()
{
    return platform::Device::isPad() ? kTablet : kPhone;
}

platform::Rect RowMetrics::rect(double x, double y, double width, double height) const
{
    return {{x * m_scale, y * m_scale}, {width * m_scale, height * m_scale}};
}

platform::Font RowMetrics::systemFont(double phonePointSize) const
{
    return platform::Font::systemFont(phonePointSize * m_scale);
}

platform::Font RowMetrics::boldSystemFont(double phonePointSize) const
{
    return platform::Font::boldSystemFont(phonePointSize * m_scale);
}
