/*
 * Computes contrast from channels in the 0 to 1 range: each is made linear, weighted into a
 * luminance, and two luminances give the ratio. Luminance ignores alpha, so a translucent colour
 * has to go through over() first.
 */
#include "gallery/checks/Contrast.h"

#include <algorithm>
#include <cmath>

namespace gallery {

namespace {

double linear(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double Contrast::luminance(const platform::Color& c)
{
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast::ratio(const platform::Color& a, const platform::Color& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the larger on top makes the argument order irrelevant; white and black give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

platform::Color Contrast::over(const platform::Color& front, const platform::Color& back)
{
    const double a = std::clamp(front.a, 0.0, 1.0);
    return {front.r * a + back.r * (1 - a), front.g * a + back.g * (1 - a), front.b * a + back.b * (1 - a), 1};
}

} // namespace gallery
