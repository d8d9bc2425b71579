/*
 * Lower-cases with the root locale, so the device's language does not change the result.
 */
#include "lobby/SenderName.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

std::string senderName(const std::string& name)
{
    std::string lowered;
    icu::UnicodeString::fromUTF8(name).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    return lowered;
}
