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
inline constexpr const char* kTextTooSmall = "text too small";
inline constexpr const char* kPhoneProportions = "tablet page in phone proportions";
inline constexpr const char* kNoTitle = "top bar without a title";
inline constexpr const char* kOverlayCovers = "overlay covers content";
inline constexpr const char* kOutsidePanel = "outside its popup's panel";
inline constexpr const char* kBehindHeaderBand = "behind the header band";
inline constexpr const char* kMoneyFormat = "money format";

} // namespace gallery
