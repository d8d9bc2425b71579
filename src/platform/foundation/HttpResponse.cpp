/*
 * Checks the raw bytes first and copies them into a string only when they pass.
 */
#include "platform/foundation/HttpResponse.h"

#include "platform/foundation/Utf8.h"

namespace platform {

std::optional<std::string> HttpResponse::utf8Text() const
{
    if (!Utf8::isValid(body.data(), body.size()))
        return std::nullopt;
    return bodyString();
}

} // namespace platform
