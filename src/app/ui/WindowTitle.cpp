/*
 * Reads and writes the one title label that the app delegate holds, looking it up again on each
 * call rather than keeping a pointer. While there is no delegate or label, reading gives an empty
 * string and writing does nothing.
 */
#include "app/ui/WindowTitle.h"

#include "app/Resources.h"
#include "app/VuroOnlineAppDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextCase.h"

namespace {

platform::Label* titleLabel()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    return delegate ? delegate->lblWindowTitle().get() : nullptr;
}

} // namespace

std::string WindowTitle::text()
{
    auto* label = titleLabel();
    return label ? label->text() : std::string();
}

void WindowTitle::setText(const std::string& title)
{
    if (auto* label = titleLabel())
        label->setText(title);
}

void WindowTitle::setUppercaseTextOfKey(std::string_view key) { setText(uppercaseTextOfKey(key)); }

std::string WindowTitle::uppercaseTextOfKey(std::string_view key)
{
    return platform::TextCase::uppercase(Resources::getInstance().textOrEmpty(key));
}
