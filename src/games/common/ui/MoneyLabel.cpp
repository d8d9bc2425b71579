/*
 * Builds money text from the grouped number and the currency word in the resources; a null label
 * is skipped.
 */
#include "games/common/ui/MoneyLabel.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "platform/ui/Label.h"

std::string MoneyLabel::text(int64_t amount)
{
    return Util::format("%@ %@", { Util::formatNumber(amount), Resources::getInstance().textOrEmpty("VURO_zel") });
}

void MoneyLabel::show(const std::shared_ptr<platform::Label>& label, int64_t amount)
{
    if (label)
        label->setText(text(amount));
}
