/*
 * Pins down the message form that TEA produces and accepts: a four-byte big-endian plaintext
 * length, then the zero-padded plaintext in eight-byte blocks, each enciphered on its own. Fixed
 * vectors and key-word checks tie it to exact values, while round trips and malformed bodies cover
 * the length rules. The last test works on word arrays, where word 0 is the length slot that brew
 * and unbrew leave alone.
 */
#include "transport/TEA.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

using transport::TEA;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Reads two digits per byte, so "0a2d" gives {0x0A, 0x2D}. An odd last digit is dropped, and
// std::stoi throws if a pair does not start with a hex digit.
Bytes hex(const std::string& text)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Vectors worked out by hand from the cipher's definition (not by this code).
TEST(TEATest, EnciphersKnownVectors)
{
    const auto tea = TEA::withLongkey(0x0102030405060708);
    // Two bytes fill one block, 4 + 8 = 12 bytes in all; the nine bytes below need two, giving 20.
    EXPECT_EQ(tea.encrypt(Bytes{0x00, 0xDE}), hex("000000027389a14a2d9ef5fd"));
    EXPECT_EQ(tea.encrypt(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}), hex("0000000901a5a96d3803487951c9bae0b409fa2e"));

    Bytes chat{0x03, 0xE9, 'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(TEA::withLongkey(0x0000018C6A2B3C4D).encrypt(chat), hex("0000000740a2ba053826f876"));
}

TEST(TEATest, KeyWordsAreTheHandshakeBytesTwiceReadLittleEndian)
{
    const auto tea = TEA::withLongkey(0x0102030405060708);
    // The key's bytes are laid out high byte first, 01 to 08, but each word is read low byte
    // first, so 01 02 03 04 becomes 0x04030201.
    EXPECT_THAT(tea.S(), testing::ElementsAre(0x04030201u, 0x08070605u, 0x04030201u, 0x08070605u));
    EXPECT_EQ(TEA::generateKeyWithValue(0x0102030405060708),
        (std::array<std::uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));

    // A fixed seed gives the same keys on each run, so a failure can be repeated.
    std::mt19937_64 random(42);
    for (int i = 0; i < 20; ++i) {
        const auto key = static_cast<std::int64_t>(random());
        const auto words = TEA::withLongkey(key).S();
        EXPECT_EQ(words[0], words[2]);
        EXPECT_EQ(words[1], words[3]);
        const auto bytes = TEA::generateKeyWithValue(key);
        const std::array<std::uint8_t, 4> reversed{bytes[3], bytes[2], bytes[1], bytes[0]};
        const std::array<std::uint8_t, 4> s0{std::uint8_t(words[0] >> 24), std::uint8_t(words[0] >> 16),
            std::uint8_t(words[0] >> 8), std::uint8_t(words[0])};
        EXPECT_EQ(s0, reversed);
    }
    std::array<std::uint8_t, 16> raw{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_THAT(TEA::withCharKey(raw).S(), testing::ElementsAre(1u, 2u, 3u, 0x80000000u));
}

TEST(TEATest, RoundTripsEveryLengthForAnyKey)
{
    std::mt19937_64 random(7);
    // Lengths sit on and around block boundaries; 32769 is 0x8001, which makes both low length
    // bytes nonzero.
    for (std::size_t length : {0, 2, 3, 7, 8, 9, 15, 16, 17, 32769}) {
        const auto tea = TEA::withLongkey(static_cast<std::int64_t>(random()));
        Bytes plain(length);
        for (auto& byte : plain)
            byte = static_cast<std::uint8_t>(random());
        const auto cipher = tea.encrypt(plain);
        // Rounds up to whole blocks: length 9 gives 4 + 8 * 2 = 20, and length 0 gives the header
        // alone.
        EXPECT_EQ(cipher.size(), 4 + 8 * ((length + 7) / 8)) << length;
        EXPECT_EQ(cipher[3], static_cast<std::uint8_t>(length)) << length;
        EXPECT_EQ(cipher[2], static_cast<std::uint8_t>(length >> 8)) << length;
        EXPECT_EQ(tea.decrypt(cipher), plain) << length;
    }
}

TEST(TEATest, TwoBytePlaintextIsOneBlockOfTheBytesAndZeros)
{
    const auto tea = TEA::withLongkey(-123456789);
    const auto cipher = tea.encrypt(Bytes{0xAB, 0xCD});
    ASSERT_EQ(cipher.size(), 12u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 4), (Bytes{0, 0, 0, 2}));
    // The block as two big-endian words: AB CD and two zeros in y, four zeros in z. encipherBlock
    // replaces both in place.
    std::uint32_t y = 0xABCD0000, z = 0;
    tea.encipherBlock(y, z);
    EXPECT_EQ(Bytes(cipher.begin() + 4, cipher.end()),
        (Bytes{std::uint8_t(y >> 24), std::uint8_t(y >> 16), std::uint8_t(y >> 8), std::uint8_t(y),
            std::uint8_t(z >> 24), std::uint8_t(z >> 16), std::uint8_t(z >> 8), std::uint8_t(z)}));
    EXPECT_EQ(tea.encrypt(Bytes{}), (Bytes{0, 0, 0, 0}));
    // A plaintext that exactly fills a block gets no extra padding block.
    EXPECT_EQ(tea.encrypt(Bytes(8, 1)).size(), 12u);
}

TEST(TEATest, RefusesBodiesNotInTheMessageForm)
{
    const auto tea = TEA::withLongkey(99);
    // Less the four-byte header, 8, 10 and 16 leave 4, 6 and 12 bytes, not whole blocks; 0 and 3
    // cannot hold the header.
    for (std::size_t size : {8, 10, 16, 0, 3})
        EXPECT_EQ(tea.decrypt(Bytes(size, 0)), std::nullopt) << size;

    // One block carries at most 8 bytes, so a claimed length of 9 is refused.
    Bytes nine(12, 0);
    nine[3] = 9;
    EXPECT_EQ(tea.decrypt(nine), std::nullopt);

    // A zero length yields an empty plaintext, not nullopt, whether or not a block follows.
    EXPECT_EQ(tea.decrypt(Bytes(12, 0)), Bytes{});
    EXPECT_EQ(tea.decrypt(Bytes(4, 0)), Bytes{});

    // With its top bit set the length is negative as a signed 32-bit value, and decrypt gives an
    // empty result instead of refusing it.
    Bytes negative(12, 0x11);
    negative[0] = 0x80;
    EXPECT_EQ(tea.decrypt(negative), Bytes{});
}

TEST(TEATest, BytesAfterThePlaintextInTheLastBlockAreIgnored)
{
    const auto tea = TEA::withLongkey(5);
    // Word 0 is the length 3; the byte 0x12 and the whole last word are nonzero filler, which
    // encrypt itself would have left as zeros.
    std::vector<std::uint32_t> w{3, 0xABCDEF12, 0x3456789A};
    tea.brew(w);
    Bytes cipher{0, 0, 0, 3};
    // Starts at 1 because the header bytes are already in cipher.
    for (std::size_t i = 1; i < 3; ++i)
        for (int shift = 24; shift >= 0; shift -= 8)
            cipher.push_back(std::uint8_t(w[i] >> shift));
    EXPECT_EQ(tea.decrypt(cipher), (Bytes{0xAB, 0xCD, 0xEF}));
}

TEST(TEATest, ChangingOneByteGarblesOnlyItsOwnBlock)
{
    const auto tea = TEA::withLongkey(0x1122334455667788);
    Bytes plain(24);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i);
    auto cipher = tea.encrypt(plain);
    // Index 15: past the header and the first block, at the fourth byte of the second.
    cipher[4 + 8 + 3] ^= 0x01; // inside the second block
    const auto back = tea.decrypt(cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(Bytes(back->begin(), back->begin() + 8), Bytes(plain.begin(), plain.begin() + 8));
    EXPECT_EQ(Bytes(back->begin() + 16, back->end()), Bytes(plain.begin() + 16, plain.end()));
    int changed = 0;
    for (std::size_t i = 8; i < 16; ++i)
        changed += (*back)[i] != plain[i];
    // Not 8, because a garbled byte can happen to equal the original.
    EXPECT_GE(changed, 6);
}

TEST(TEATest, WordArrayOperations)
{
    const auto tea = TEA::withLongkey(77);
    std::vector<std::uint32_t> words(3);
    // Packing starts at word 1, high byte first, so the lone fifth byte lands at the top of word
    // 2.
    TEA::pack(Bytes{1, 2, 3, 4, 5}, words, 1);
    EXPECT_THAT(words, testing::ElementsAre(0u, 0x01020304u, 0x05000000u));

    // After word 0 only one word is left, not a full pair, so brew changes nothing.
    auto even = std::vector<std::uint32_t>{1, 2};
    tea.brew(even);
    EXPECT_THAT(even, testing::ElementsAre(1u, 2u));

    auto copy = words;
    tea.brew(copy);
    EXPECT_NE(copy, words);
    tea.unbrew(copy);
    EXPECT_EQ(copy, words);

    EXPECT_EQ(TEA::unpack(words, 1, 5), (Bytes{1, 2, 3, 4, 5}));
    // Two words follow word 0, which is 8 bytes, so asking for 9 fails.
    EXPECT_EQ(TEA::unpack(words, 1, 9), std::nullopt);
}

} // namespace
