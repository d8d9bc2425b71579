#pragma once

#include <string>
#include <string_view>

// The title in the top bar, which every full screen writes as it appears and
// which the page screen reads to know which page it was opened for.
class WindowTitle {
public:
    static std::string text();
    static void setText(const std::string& title);
    // The text of `key` in the current language, in upper case.
    static void setUppercaseTextOfKey(std::string_view key);
    static std::string uppercaseTextOfKey(std::string_view key);
};
