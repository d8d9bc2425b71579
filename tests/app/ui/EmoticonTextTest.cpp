#include "app/ui/EmoticonText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Piece = EmoticonText::Piece;
using Table = Resources::EmotionTable;

Piece word(std::string text) { return {Piece::Kind::Word, std::move(text)}; }
Piece picture(std::string name) { return {Piece::Kind::Picture, std::move(name)}; }

const Table& table()
{
    static const Table t = {{">:)", "devil.png"}, {":)", "smile.png"}, {":(", "sad.png"}, {":D", "laugh.png"}};
    return t;
}

// The splitting as written: the first code that occurs splits the text at its
// first occurrence, and both sides go through the same steps again.
void splitAsWritten(const std::string& text, const Table& t, std::vector<Piece>& out)
{
    for (const auto& [code, name] : t) {
        auto at = text.find(code);
        if (at == std::string::npos)
            continue;
        splitAsWritten(text.substr(0, at), t, out);
        out.push_back(picture(name));
        splitAsWritten(text.substr(at + code.size()), t, out);
        return;
    }
    if (!text.empty())
        out.push_back(word(text));
}

// The counting as written: remove the first occurrence while there is one.
int countAsWritten(std::string text, const Table& t)
{
    int n = 0;
    for (const auto& [code, name] : t) {
        for (auto at = text.find(code); at != std::string::npos; at = text.find(code)) {
            text.erase(at, code.size());
            ++n;
        }
    }
    return n;
}

TEST(EmoticonTextTest, SplitsIntoWordsAndPictures)
{
    struct Case {
        std::string text;
        std::vector<Piece> pieces;
        int count;
    };
    const std::vector<Case> cases = {
        {":)", {picture("smile.png")}, 1},
        {":):):)", {picture("smile.png"), picture("smile.png"), picture("smile.png")}, 3},
        {"hello there", {word("hello there")}, 0},
        {"", {}, 0},
        {"hi :) bye", {word("hi "), picture("smile.png"), word(" bye")}, 1},
        // The longer code comes first in the table, so it is not read as ">" and ":)".
        {"so >:) ok", {word("so "), picture("devil.png"), word(" ok")}, 1},
        // Codes are tried in table order, not by position in the text.
        {":D then :(", {picture("laugh.png"), word(" then "), picture("sad.png")}, 2},
        {"xin chào :( bạn", {word("xin chào "), picture("sad.png"), word(" bạn")}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EmoticonText::split(c.text, table()), c.pieces) << c.text;
        EXPECT_EQ(EmoticonText::count(c.text, table()), c.count) << c.text;
    }
}

TEST(EmoticonTextTest, RemovingACodeCanJoinANewOneThatCountsButIsNotDrawn)
{
    // Removing the inner ":)" joins ":" and ")" into a second one.
    EXPECT_EQ(EmoticonText::count("::))", table()), 2);
    EXPECT_EQ(EmoticonText::split("::))", table()), (std::vector<Piece>{word(":"), picture("smile.png"), word(")")}));
}

TEST(EmoticonTextTest, WithoutATableTheTextIsOneWord)
{
    EXPECT_EQ(EmoticonText::split("a :) b", {}), (std::vector<Piece>{word("a :) b")}));
    EXPECT_EQ(EmoticonText::count("a :) b", {}), 0);
}

TEST(EmoticonTextTest, AgreesWithTheStepByStepRulesOnRandomTexts)
{
    const Table t = {{"aba", "1"}, {"ab", "2"}, {"b", "3"}, {"ca", "4"}};
    std::mt19937 random(7);
    const std::string alphabet = "abcx";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        std::vector<Piece> expected;
        splitAsWritten(text, t, expected);
        EXPECT_EQ(EmoticonText::split(text, t), expected) << text;
        EXPECT_EQ(EmoticonText::count(text, t), countAsWritten(text, t)) << text;
    }
}

TEST(EmoticonTextTest, ALongTextFullOfCodesIsHandledInOnePass)
{
    // A chat line from the server may hold tens of thousands of codes.
    std::string text;
    for (int i = 0; i < 15000; ++i)
        text += ":)x";
    EXPECT_EQ(EmoticonText::count(text, table()), 15000);
    EXPECT_EQ(EmoticonText::split(text, table()).size(), 30000u);
}

TEST(EmoticonTextTest, TheShippedTableTakesLongerCodesBeforeTheShorterOnesInside)
{
    const auto& shipped = Resources::getInstance().xDictEmotion();
    ASSERT_FALSE(shipped.empty());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        for (std::size_t j = i + 1; j < shipped.size(); ++j)
            EXPECT_EQ(shipped[j].first.find(shipped[i].first), std::string::npos)
                << shipped[j].first << " would never be seen after " << shipped[i].first;
    }
}

} // namespace
