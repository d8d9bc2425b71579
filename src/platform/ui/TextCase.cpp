/*
 * Converts UTF-8 text to upper or lower case by decoding it to ICU's UTF-16 string, applying the
 * case rules of the Vietnamese locale and encoding the result as UTF-8 again.
 */
#include "platform/ui/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

icu::UnicodeString fromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

} // namespace

std::string TextCase::uppercase(std::string_view text)
{
    std::string out;
    fromUtf8(text).toUpper(icu::Locale("vi")).toUTF8String(out);
    return out;
}

std::string TextCase::lowercase(std::string_view text)
{
    std::string out;
    fromUtf8(text).toLower(icu::Locale("vi")).toUTF8String(out);
    return out;
}

} // namespace platform
