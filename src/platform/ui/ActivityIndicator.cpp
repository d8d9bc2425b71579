/*
 * Draws a twelve-spoke wheel and keeps its visibility in step with two flags, one for animating
 * and one for hiding when stopped. The JSON properties registered by the constructor go through
 * the same setters that code uses, so both ways in follow the same rules. A drawing depends only
 * on the rect and the style, not on time.
 */
#include "platform/ui/ActivityIndicator.h"

#include "platform/ui/InterfaceLoader.h"

#include "platform/ui/GraphicsContext.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace platform {

VURO_REGISTER_VIEW_CLASS(ActivityIndicator)

namespace {

Size naturalSize(ActivityIndicator::Style style)
{
    return style == ActivityIndicator::Style::WhiteLarge ? Size{37, 37} : Size{20, 20};
}

} // namespace

ActivityIndicator::ActivityIndicator(Style style) : ActivityIndicator(Rect{{0, 0}, naturalSize(style)}, style) {}

// Starts hidden to match the flags' defaults: not animating, and hiding when stopped.
ActivityIndicator::ActivityIndicator(const Rect& frame, Style style) : View(frame), m_style(style)
{
    setUserInteractionEnabled(false);
    setHidden(true);
    registerActivityIndicatorProperties();
}

void ActivityIndicator::registerActivityIndicatorProperties()
{
    registerProperty<ActivityIndicator>("style", [](ActivityIndicator& v, const nlohmann::json& j) {
        std::string style = j.get<std::string>();
        // An unknown style name falls back to White rather than failing.
        v.setStyle(style == "whiteLarge" ? Style::WhiteLarge : style == "gray" ? Style::Gray : Style::White);
    });
    registerProperty<ActivityIndicator>("hidesWhenStopped", [](ActivityIndicator& v, const nlohmann::json& j) {
        v.setHidesWhenStopped(j.get<bool>());
    });
    registerProperty<ActivityIndicator>("animating", [](ActivityIndicator& v, const nlohmann::json& j) {
        if (j.get<bool>())
            v.startAnimating();
        else
            v.stopAnimating();
    });
}

void ActivityIndicator::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    // Only a redraw is asked for: the frame keeps its size even when sizeThatFits now gives 37
    // instead of 20.
    setNeedsDisplay();
}

Size ActivityIndicator::sizeThatFits(Size) const { return naturalSize(m_style); }

void ActivityIndicator::startAnimating()
{
    if (m_animating)
        return;
    m_animating = true;
    setHidden(false);
    setNeedsDisplay();
}

void ActivityIndicator::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    if (m_hidesWhenStopped)
        setHidden(true);
    setNeedsDisplay();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    if (hides == m_hidesWhenStopped)
        return;
    m_hidesWhenStopped = hides;
    // Takes effect at once: on a stopped wheel true hides it and false shows it, while an
    // animating wheel stays visible either way.
    setHidden(hides && !m_animating);
}

void ActivityIndicator::drawRect(GraphicsContext& context, const Rect& rect)
{
    // Twelve spokes, fading round the wheel.
    const double radius = std::min(rect.width(), rect.height()) / 2;
    const Point centre = rect.center();
    const Color base = m_style == Style::Gray ? Color::gray() : Color::white();
    for (int i = 0; i < 12; ++i) {
        double angle = i * std::numbers::pi / 6;
        // Spoke 0 points straight up, (0, -1); y grows downwards, so spoke 3, at a quarter turn,
        // points right, (1, 0), and the order is clockwise.
        Point direction{std::sin(angle), -std::cos(angle)};
        Color color = base;
        // Alpha falls from 1 at spoke 0 to 1 - 11/14, about 0.21, at spoke 11, so the last spoke
        // still shows.
        color.a = 1.0 - i / 14.0;
        context.strokeLine(centre + direction * (radius * 0.45), centre + direction * radius, radius / 6, color);
    }
}

} // namespace platform
