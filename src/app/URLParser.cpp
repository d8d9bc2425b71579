#include "app/URLParser.h"

namespace {

bool isSeparator(char c) { return c == '&' || c == '?'; }

} // namespace

URLParser::URLParser(std::string_view url)
{
    // A scanner that skips "&" and "?" before each step: first up to the first
    // "?", then one variable per run up to the next "&".
    std::size_t at = 0;
    auto skipSeparators = [&] {
        while (at < url.size() && isSeparator(url[at]))
            ++at;
    };
    skipSeparators();
    at = std::min(url.find('?', at), url.size());
    while (true) {
        skipSeparators();
        if (at >= url.size())
            break;
        std::size_t end = std::min(url.find('&', at), url.size());
        m_variables.emplace_back(url.substr(at, end - at));
        at = end;
    }
}

std::optional<std::string> URLParser::valueForVariable(std::string_view name) const
{
    for (const auto& variable : m_variables) {
        if (variable.size() > name.size() + 1 && variable.compare(0, name.size(), name) == 0
            && variable[name.size()] == '=')
            return variable.substr(name.size() + 1);
    }
    return std::nullopt;
}
