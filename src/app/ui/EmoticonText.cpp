#include "app/ui/EmoticonText.h"

#include <cstddef>

namespace {

using Pieces = std::vector<EmoticonText::Piece>;

void addWord(Pieces& pieces, std::string_view word)
{
    if (!word.empty())
        pieces.push_back({EmoticonText::Piece::Kind::Word, std::string(word)});
}

// Splitting at a code's first occurrence and then splitting what follows the same
// way comes down to cutting at every occurrence of that code, left to right: no
// code before it in the table occurs anywhere in the text, and the part before
// its first occurrence cannot hold it. Each part between two cuts then only
// holds codes further down the table. This keeps the depth at the table's length
// whatever the text.
void splitFrom(std::string_view text, const Resources::EmotionTable& table, std::size_t firstCode, Pieces& pieces)
{
    for (std::size_t i = firstCode; i < table.size(); ++i) {
        const std::string& code = table[i].first;
        if (code.empty())
            continue;
        std::size_t at = text.find(code);
        if (at == std::string_view::npos)
            continue;
        std::size_t from = 0;
        while (at != std::string_view::npos) {
            splitFrom(text.substr(from, at - from), table, i + 1, pieces);
            pieces.push_back({EmoticonText::Piece::Kind::Picture, table[i].second});
            from = at + code.size();
            at = text.find(code, from);
        }
        splitFrom(text.substr(from), table, i + 1, pieces);
        return;
    }
    addWord(pieces, text);
}

// Removes the first occurrence of `code` from `text` until none is left and
// returns how many went. Scanning once with a stack of matcher states finds the
// same occurrences in the same order as searching from the start after each
// removal (every occurrence has the same length, so the first to start is the
// first to end), without going over the text again for each one.
int removeRepeatedly(std::string& text, const std::string& code)
{
    const std::size_t m = code.size();
    std::vector<std::size_t> fail(m, 0);
    for (std::size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && code[i] != code[k])
            k = fail[k - 1];
        if (code[i] == code[k])
            ++k;
        fail[i] = k;
    }

    std::string kept;
    kept.reserve(text.size());
    std::vector<std::size_t> states; // matched length after each kept character
    states.reserve(text.size());
    int removed = 0;
    for (char c : text) {
        std::size_t k = states.empty() ? 0 : states.back();
        while (k > 0 && c != code[k])
            k = fail[k - 1];
        if (c == code[k])
            ++k;
        kept.push_back(c);
        states.push_back(k);
        if (k == m) {
            kept.resize(kept.size() - m);
            states.resize(states.size() - m);
            ++removed;
        }
    }
    text = std::move(kept);
    return removed;
}

} // namespace

std::vector<EmoticonText::Piece> EmoticonText::split(std::string_view text, const Resources::EmotionTable& table)
{
    Pieces pieces;
    splitFrom(text, table, 0, pieces);
    return pieces;
}

int EmoticonText::count(std::string_view text, const Resources::EmotionTable& table)
{
    std::string working(text);
    int total = 0;
    for (const auto& [code, picture] : table) {
        if (!code.empty())
            total += removeRepeatedly(working, code);
    }
    return total;
}
