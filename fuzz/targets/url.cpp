// The address parser that reads the variables of links the server sends.
// Libraries: app

#include "FuzzCheck.h"

#include "app/URLParser.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const URLParser parser(url);
    for (const auto& variable : parser.variables()) {
        // A variable is a non-empty part of the address without its separators.
        FUZZ_CHECK(!variable.empty() && variable.find('&') == std::string::npos);
        FUZZ_CHECK(url.find(variable) != std::string_view::npos);
        const auto equals = variable.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        // Its own name finds a value: its own, or an earlier variable's of that name.
        const auto value = parser.valueForVariable(variable.substr(0, equals));
        if (equals + 1 < variable.size())
            FUZZ_CHECK(value.has_value());
    }
    return 0;
}
