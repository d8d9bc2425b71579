/*
 * Splits the frame of a stake button in two, giving the upper part to a new caption label and
 * shrinking the button into the rest. Each call cuts the frame the button has at that moment, so a
 * second call without a new layout would shrink it again.
 */
#include "games/common/ui/StakeCaption.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

void StakeCaption::addOver(const std::shared_ptr<platform::Button>& stakeButton, platform::View& host)
{
    if (!stakeButton)
        return;
    const platform::Rect whole = stakeButton->frame();
    // For a button 40 high the caption takes 18 and the button keeps 22, moved down by 18.
    const double captionHeight = whole.height() * kShareOfButton;
    auto caption = std::make_shared<platform::Label>(
        platform::Rect { whole.minX(), whole.minY(), whole.width(), captionHeight });
    caption->setText(Resources::getInstance().textOrEmpty("VURO_stake"));
    caption->setFont(platform::Font::systemFont(Util::isPad() ? kFontTablet : kFontPhone));
    caption->setTextColor(platform::Color::white(0.85));
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setBackgroundColor(platform::Color::clear());
    caption->setUserInteractionEnabled(false);
    stakeButton->setFrame({ whole.minX(), whole.minY() + captionHeight, whole.width(), whole.height() - captionHeight });
    // Index 0 puts the caption beneath the host's other subviews.
    host.insertSubview(caption, 0);
}
