/*
 * Puts an amount on the host as a label, slides it between seat and table by animation, and takes
 * it down with a delayed call timed to match. The list of labels in flight links the methods:
 * fly() adds to it, the delayed call removes from it, and the other two read it.
 */
#include "games/common/ui/MoneyFlyText.h"

#include "app/Util.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <algorithm>

void MoneyFlyText::fly(platform::View& host, int32_t amount, platform::Point seat, platform::Point table)
{
    auto label = std::make_shared<platform::Label>(platform::Rect { 0, 0, 160, 20 });
    label->setText(amount > 0 ? Util::format("+%d", { amount }) : Util::format("%d", { amount }));
    label->setFont(platform::Font::boldSystemFont(15));
    label->setTextColor(platform::Color::yellow());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setBackgroundColor(platform::Color::clear());
    // The start point must be set before the animation block opens, so that only the second
    // setCenter is animated. An amount of -500 starts at the seat; 500, like 0, starts at the
    // table.
    label->setCenter(amount < 0 ? seat : table);
    host.addSubview(label);
    m_labels.push_back(label);
    platform::View::beginAnimations("flytext");
    platform::View::setAnimationDuration(1.0);
    label->setCenter(amount < 0 ? table : seat);
    platform::View::commitAnimations();
    m_calls.perform("flytext", 1.0, [this, label] {
        label->removeFromSuperview();
        std::erase(m_labels, label);
    });
}

bool MoneyFlyText::isFlying(const std::shared_ptr<platform::Label>& label) const
{
    return std::find(m_labels.begin(), m_labels.end(), label) != m_labels.end();
}

void MoneyFlyText::raise(platform::View& host) const
{
    for (const auto& label : m_labels) {
        // Labels flying over another host are left alone.
        if (label->superview() == &host)
            host.bringSubviewToFront(*label);
    }
}
