#pragma once

#include <string>

namespace gallery {

// One thing a page breaks: which view (its class and text, or where it is) and
// which rule, with what was measured.
struct PageFailure {
    std::string rule;
    std::string view;
    std::string detail;
};

// The rules, as failures and exceptions name them.
inline constexpr const char* kTextCut = "text cut";
inline constexpr const char* kControlCovered = "control covered";
inline constexpr const char* kLeavesWindow = "leaves the window";
inline constexpr const char* kLowContrast = "low contrast";

} // namespace gallery
