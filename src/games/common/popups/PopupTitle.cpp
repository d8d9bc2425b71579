/*
 * Sets a popup title's colour to suit its panel, and ignores a missing label.
 */
#include "games/common/popups/PopupTitle.h"

#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

void PopupTitle::colour(const std::shared_ptr<platform::Label>& title, bool paper)
{
    if (title)
        title->setTextColor(paper ? platform::Color::rgb(90, 51, 13) : platform::Color::white());
}
