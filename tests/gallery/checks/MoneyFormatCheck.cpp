#include "gallery/checks/MoneyFormatCheck.h"

#include "gallery/checks/ViewDescription.h"
#include "platform/ui/Label.h"

#include <array>
#include <optional>
#include <regex>
#include <string>

namespace gallery {

namespace {

// The forms parts of the service fix for themselves: the two-player tables'
// start button shows the stake as "<amount> zel"; Poker writes chips and pots
// as "$<amount>", in thousands with a "k" from 10000 up.
const std::array<std::regex, 2> kOwnForms = {
    std::regex(R"(\d{1,3}([.,]\d{3})* zel)"), std::regex(R"(\$\d+k?)")};

const std::regex kCurrencyWord(R"((^|[^A-Za-z])([zZ][eE][lL])($|[^A-Za-z]))");
// An amount beside a currency: before "zel" or "$", or after "$".
const std::regex kAmountThenCurrency(R"((\d[\d.,]*)(\s*)([zZ][eE][lL]\b|\$))");
const std::regex kDollarThenAmount(R"(\$\s*\d)");
const std::regex kLowerCaseLetterOrDigit("[a-z0-9]");
const std::regex kGrouped(R"(\d{1,3}(([.,])\d{3})*)");

std::optional<std::string> wrongForm(const std::string& text, std::string& separator)
{
    for (const auto& form : kOwnForms) {
        if (std::regex_match(text, form))
            return std::nullopt;
    }
    // A title in capitals ("NẠP ZEL") writes the word as the rest of it; beside
    // an amount, or in a text of mixed case, the word is "Zel".
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCurrencyWord); it != std::sregex_iterator(); ++it) {
        const std::string word = (*it)[2];
        const bool titleInCapitals = word == "ZEL" && !std::regex_search(text, kLowerCaseLetterOrDigit);
        if (word != "Zel" && !titleInCapitals)
            return "the currency is written \"" + word + "\", not \"Zel\"";
    }
    if (std::regex_search(text, kDollarThenAmount))
        return "money in dollars, not Zel";
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kAmountThenCurrency); it != std::sregex_iterator();
         ++it) {
        const std::string amount = (*it)[1];
        if ((*it)[3] == "$")
            return "\"" + amount + "$\" is money in dollars, not Zel";
        std::smatch grouped;
        if (!std::regex_match(amount, grouped, kGrouped))
            return "the amount \"" + amount + "\" is not grouped by thousands";
        if ((*it)[2] != " ")
            return "the amount \"" + amount + "\" is not one space before its currency";
        if (grouped[2].matched)
            separator = grouped[2];
    }
    return std::nullopt;
}

} // namespace

std::vector<PageFailure> MoneyFormatCheck::check(const std::vector<const platform::Label*>& labels)
{
    std::vector<PageFailure> failures;
    std::string pageSeparator;
    for (const auto* label : labels) {
        std::string separator;
        if (auto wrong = wrongForm(label->text(), separator)) {
            failures.push_back({kMoneyFormat, describeView(*label), *wrong});
            continue;
        }
        if (separator.empty())
            continue;
        if (pageSeparator.empty())
            pageSeparator = separator;
        else if (separator != pageSeparator)
            failures.push_back({kMoneyFormat, describeView(*label),
                "amounts are grouped with \"" + separator + "\" here and \"" + pageSeparator + "\" elsewhere on the page"});
    }
    return failures;
}

} // namespace gallery
