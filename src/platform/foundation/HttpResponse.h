#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The answer to an HTTP request: any status the server sent (404 included) and
// the body's bytes.
struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;

    std::string bodyString() const { return std::string(body.begin(), body.end()); }
    // The body as text when it is valid UTF-8; nothing otherwise.
    std::optional<std::string> utf8Text() const;
};

} // namespace platform
