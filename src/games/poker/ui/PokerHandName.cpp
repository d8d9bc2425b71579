/*
 * Turns the server's name for a hand into the player's language: the name is brought to one
 * canonical spelling, looked up in a fixed table of text keys, and replaced by the text found
 * there.
 */
#include "games/poker/ui/PokerHandName.h"

#include "app/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// The server's names (either spelling of the flushes) and the text of each.
constexpr std::array<std::pair<const char*, const char*>, 13> kNames { {
    { "HIGH CARD", "VURO_pokerHighCard" },
    { "PAIR", "VURO_pokerPair" },
    { "ONE PAIR", "VURO_pokerPair" },
    { "TWO PAIR", "VURO_pokerTwoPair" },
    { "TWO PAIRS", "VURO_pokerTwoPair" },
    { "THREE OF A KIND", "VURO_pokerThreeOfAKind" },
    { "STRAIGHT", "VURO_pokerStraight" },
    { "FLUS", "VURO_pokerFlush" },
    { "FLUSH", "VURO_pokerFlush" },
    { "FULL HOUSE", "VURO_pokerFullHouse" },
    { "FOUR OF A KIND", "VURO_pokerFourOfAKind" },
    { "STRAIGHT FLUS", "VURO_pokerStraightFlush" },
    { "ROYAL FLUS", "VURO_pokerRoyalFlush" },
} };

// Upper-cases the name, trims spaces at both ends and drops a final H after a longer FLUSH name,
// so " Straight Flush " becomes "STRAIGHT FLUS". Plain "FLUSH" stays whole, as the table has a row
// for it.
std::string canonical(const std::string& name)
{
    std::string upper;
    // The cast matters: std::toupper is undefined for negative char values.
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = upper.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    upper = upper.substr(first, upper.find_last_not_of(' ') - first + 1);
    // "STRAIGHT FLUSH" and "ROYAL FLUSH" read as the server's shorter spelling.
    if (upper.size() > 1 && upper.ends_with("FLUSH") && upper != "FLUSH")
        upper.pop_back();
    return upper;
}

} // namespace

std::string PokerHandName::shown(const std::string& serverName)
{
    const std::string name = canonical(serverName);
    const auto known = std::find_if(kNames.begin(), kNames.end(), [&](const auto& entry) { return name == entry.first; });
    if (known == kNames.end())
        return serverName;
    const std::string text = Resources::getInstance().textOrEmpty(known->second);
    // A known name whose text is missing also falls back to the server's wording.
    return text.empty() ? serverName : text;
}
