/*
 * Turns a plaintext into the enciphered message form and back, and derives the cipher key from a
 * 64-bit value. A key is built from its bytes first, and the resulting object then works block by
 * block on pairs of 32-bit words. Outside the key words everything is big-endian, so the results
 * don't depend on the byte order of the machine. The block functions work in unsigned 32-bit
 * arithmetic, where wrapping round is part of the cipher.
 */
#include "transport/TEA.h"

namespace transport {

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr int kCycles = 32;
// Deciphering starts from the value that the running sum has reached after the last enciphering
// cycle.
constexpr std::uint32_t kDecipherSum = kDelta * kCycles; // 0xC6EF3720 modulo 2^32

std::uint32_t littleEndianWord(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

std::uint32_t bigEndianWord(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8
        | std::uint32_t(bytes[3]);
}

void putBigEndianWord(std::uint8_t* bytes, std::uint32_t word)
{
    bytes[0] = static_cast<std::uint8_t>(word >> 24);
    bytes[1] = static_cast<std::uint8_t>(word >> 16);
    bytes[2] = static_cast<std::uint8_t>(word >> 8);
    bytes[3] = static_cast<std::uint8_t>(word);
}

// Big-endian word `index` of `bytes`, with missing bytes read as zero.
std::uint32_t paddedBigEndianWord(std::span<const std::uint8_t> bytes, std::size_t index)
{
    const std::size_t at = index * 4;
    if (at + 4 <= bytes.size())
        return bigEndianWord(bytes.data() + at);
    // The word runs past the end, so it is built byte by byte. With five bytes 01 02 03 04 05,
    // index 1 gives 0x05000000; an index wholly past the end gives 0.
    std::uint32_t word = 0;
    for (std::size_t j = 0; j < 4; ++j)
        word = word << 8 | (at + j < bytes.size() ? bytes[at + j] : 0u);
    return word;
}

} // namespace

std::array<std::uint8_t, 16> TEA::generateKeyWithValue(std::int64_t key)
{
    std::array<std::uint8_t, 16> bytes{};
    const auto value = static_cast<std::uint64_t>(key);
    // For the value 0x0102030405060708 the shifts 56, 48, ... 0 give the bytes 01 to 08, and the
    // second half repeats them. The key words are then 0x04030201, 0x08070605 and the same two
    // again.
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
        bytes[i + 8] = bytes[i];
    }
    return bytes;
}

TEA TEA::withLongkey(std::int64_t key)
{
    const auto bytes = generateKeyWithValue(key);
    return withCharKey(bytes);
}

TEA TEA::withCharKey(std::span<const std::uint8_t, 16> key)
{
    return TEA(Key{littleEndianWord(&key[0]), littleEndianWord(&key[4]), littleEndianWord(&key[8]),
        littleEndianWord(&key[12])});
}

void TEA::encipherBlock(std::uint32_t& y, std::uint32_t& z) const
{
    const auto [s0, s1, s2, s3] = m_key;
    std::uint32_t sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        sum += kDelta;
        // y changes first, from the old z, and z then changes from the new y. Deciphering depends
        // on this order.
        y += (((z << 4) + s0) ^ z) + (sum ^ (z >> 5)) + s1;
        z += (((y << 4) + s2) ^ y) + (sum ^ (y >> 5)) + s3;
    }
}

void TEA::decipherBlock(std::uint32_t& y, std::uint32_t& z) const
{
    const auto [s0, s1, s2, s3] = m_key;
    std::uint32_t sum = kDecipherSum;
    for (int i = 0; i < kCycles; ++i) {
        // Undoes one enciphering cycle backwards: z while y still has its new value, then y from
        // the restored z, and the sum last.
        z -= (((y << 4) + s2) ^ y) + (sum ^ (y >> 5)) + s3;
        y -= (((z << 4) + s0) ^ z) + (sum ^ (z >> 5)) + s1;
        sum -= kDelta;
    }
}

void TEA::brew(std::span<std::uint32_t> words) const
{
    // Word 0 plus whole pairs makes an odd count. An empty span counts as even and returns here
    // too.
    if (words.size() % 2 == 0)
        return;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2)
        encipherBlock(words[i], words[i + 1]);
}

void TEA::unbrew(std::span<std::uint32_t> words) const
{
    if (words.size() % 2 == 0)
        return;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2)
        decipherBlock(words[i], words[i + 1]);
}

void TEA::pack(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> dest, std::size_t destOffset)
{
    const std::size_t words = (bytes.size() + 3) / 4;
    for (std::size_t k = 0; k < words; ++k)
        dest[destOffset + k] = paddedBigEndianWord(bytes, k);
}

std::optional<std::vector<std::uint8_t>> TEA::unpack(
    std::span<const std::uint32_t> src, std::size_t srcOffset, std::size_t destLength)
{
    // The offset is checked first, because the unsigned subtraction after it would otherwise wrap
    // to a huge size.
    if (srcOffset > src.size() || destLength > (src.size() - srcOffset) * 4)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(destLength);
    // Byte 5, for example, comes from the second word after the offset, shifted right by 16.
    for (std::size_t i = 0; i < destLength; ++i)
        bytes[i] = static_cast<std::uint8_t>(src[srcOffset + i / 4] >> (24 - 8 * (i % 4)));
    return bytes;
}

// One pass over the plaintext: each block is read straight from the bytes
// (zero padded at the end), enciphered and written out.
std::vector<std::uint8_t> TEA::encrypt(std::span<const std::uint8_t> plaintext) const
{
    // Rounds up to whole blocks: 9 bytes take 2 blocks and give 20 bytes of output, while an empty
    // plaintext gives just the 4 length bytes.
    const std::size_t blocks = (plaintext.size() + 7) / 8;
    std::vector<std::uint8_t> out(4 + 8 * blocks);
    putBigEndianWord(out.data(), static_cast<std::uint32_t>(plaintext.size()));
    for (std::size_t b = 0; b < blocks; ++b) {
        std::uint32_t y = paddedBigEndianWord(plaintext, 2 * b);
        std::uint32_t z = paddedBigEndianWord(plaintext, 2 * b + 1);
        encipherBlock(y, z);
        putBigEndianWord(out.data() + 4 + 8 * b, y);
        putBigEndianWord(out.data() + 8 + 8 * b, z);
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> TEA::decrypt(std::span<const std::uint8_t> ciphertext) const
{
    const std::size_t size = ciphertext.size();
    // The body must be a length word plus whole blocks, so an odd number of words: 12 bytes pass,
    // 8 don't. Empty input counts as zero words and is refused as well, so the length can be read
    // below.
    if (size % 4 != 0 || (size / 4) % 2 == 0)
        return std::nullopt;
    const auto length = static_cast<std::int32_t>(bigEndianWord(ciphertext.data()));
    if (length < 0)
        return std::vector<std::uint8_t>{};
    // Since size - 4 is a multiple of 8 here, a length that fits also fits when rounded up to
    // whole blocks, and the loop stays inside the input. Blocks beyond the stated length are
    // ignored.
    if (static_cast<std::size_t>(length) > size - 4)
        return std::nullopt;
    const std::size_t blocks = (static_cast<std::size_t>(length) + 7) / 8;
    std::vector<std::uint8_t> out(blocks * 8);
    for (std::size_t b = 0; b < blocks; ++b) {
        std::uint32_t y = bigEndianWord(ciphertext.data() + 4 + 8 * b);
        std::uint32_t z = bigEndianWord(ciphertext.data() + 8 + 8 * b);
        decipherBlock(y, z);
        putBigEndianWord(out.data() + 8 * b, y);
        putBigEndianWord(out.data() + 8 * b + 4, z);
    }
    // Cuts the padding off the last block.
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace transport
