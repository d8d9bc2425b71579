#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the variables of the query part of an address: "a/b?x=1&y=2" has the
// variables "x=1" and "y=2".
class URLParser {
public:
    explicit URLParser(std::string_view url);

    const std::vector<std::string>& variables() const { return m_variables; }
    // The value after "name=" of the first variable that has one; nothing when
    // none has (a variable with an empty value never matches).
    std::optional<std::string> valueForVariable(std::string_view name) const;

private:
    std::vector<std::string> m_variables;
};
