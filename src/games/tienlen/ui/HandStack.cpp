/*
 * Shows a number of cards as one or two overlapping card backs with a round counter on top. create
 * builds the three views hidden and adds them to the host; show then places and reveals them, and
 * hide conceals them without removing them. Until create has run, show and hide change nothing
 * visible and frame is empty.
 */
#include "games/tienlen/ui/HandStack.h"

#include "app/Util.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <string>

namespace {

// The back under the front one shows by this much, up and to the side.
constexpr double kUnderOffsetPhone = 3;
constexpr double kUnderOffsetTablet = 5;
// The count's disc over the middle of the front back.
constexpr double kCountPhone = 20;
constexpr double kCountTablet = 34;
constexpr double kCountFontPhone = 12;
constexpr double kCountFontTablet = 19;

} // namespace

void HandStack::create(platform::View& host)
{
    const auto back = platform::Image::namedOrStandIn("baiti.png");
    // The back underneath is added first, then the front one, and the counter last, so that each
    // covers the one before.
    for (auto* card : { &m_under, &m_front }) {
        *card = std::make_shared<platform::ImageView>(back);
        (*card)->setHidden(true);
        (*card)->setUserInteractionEnabled(false);
        host.addSubview(*card);
    }
    const bool pad = Util::isPad();
    const double side = pad ? kCountTablet : kCountPhone;
    m_count = std::make_shared<platform::Label>(platform::Rect { 0, 0, side, side });
    m_count->setFont(platform::Font::boldSystemFont(pad ? kCountFontTablet : kCountFontPhone));
    m_count->setTextColor(platform::Color::white());
    m_count->setTextAlignment(platform::TextAlignment::Center);
    m_count->setBackgroundColor(platform::Color::rgb(20, 40, 28, 0.85));
    // Half the side as radius turns the square label into a disc: 10 for a side of 20, 17 for 34.
    m_count->setCornerRadius(side / 2);
    m_count->setBorderWidth(pad ? 2 : 1);
    m_count->setBorderColor(platform::Color::rgb(255, 226, 122));
    m_count->setHidden(true);
    m_count->setUserInteractionEnabled(false);
    host.addSubview(m_count);
}

void HandStack::show(const platform::Rect& front, int32_t count)
{
    // Checking one view is enough, since create makes all three together.
    if (!m_front || count <= 0) {
        hide();
        return;
    }
    // With y growing downwards, a front at (100, 200) on a phone puts the other back at (103,
    // 197).
    const double offset = Util::isPad() ? kUnderOffsetTablet : kUnderOffsetPhone;
    // A single card shows no second back under it.
    m_under->setFrame(front.offsetBy(offset, -offset));
    m_under->setHidden(count < 2);
    m_front->setFrame(front);
    m_front->setHidden(false);
    m_shown = count;
    m_count->setText(std::to_string(count));
    m_count->setCenter({ front.midX(), front.midY() });
    m_count->setHidden(false);
    // Raising all three in this order lifts the stack above its sibling views and keeps the
    // counter on top.
    if (auto* host = m_front->superview()) {
        host->bringSubviewToFront(*m_under);
        host->bringSubviewToFront(*m_front);
        host->bringSubviewToFront(*m_count);
    }
}

void HandStack::hide()
{
    for (const std::shared_ptr<platform::View>& part : { std::shared_ptr<platform::View>(m_under),
             std::shared_ptr<platform::View>(m_front), std::shared_ptr<platform::View>(m_count) }) {
        if (part)
            part->setHidden(true);
    }
}

bool HandStack::isShown() const { return m_front && !m_front->isHidden(); }

platform::Rect HandStack::frame() const
{
    if (!m_front)
        return {};
    // A hidden second back is left out, so a single card gives the front's frame alone. After hide
    // this is still the front's last place.
    return m_under && !m_under->isHidden() ? m_front->frame().unionWith(m_under->frame()) : m_front->frame();
}
