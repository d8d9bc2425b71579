#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace transport {

// The frame cipher: a variant of the Tiny Encryption Algorithm (64-bit blocks,
// 128-bit key, 32 cycles) with cycle steps of its own, so a textbook TEA does
// not interoperate with it. Its message form is the plaintext length (big-endian,
// in the clear) followed by the plaintext packed into big-endian words, zero
// padded to whole blocks and enciphered block by block.
//
// The key is the 64-bit value the client sends in clear in the handshake, so
// this hides nothing from anyone who sees the connection: treat the frames as
// plaintext.
//
// Keeps no state besides its key: one object may encipher and decipher on
// different threads at once.
class TEA {
public:
    using Key = std::array<std::uint32_t, 4>;

    // Key words from the 64-bit key value: its eight big-endian bytes, twice,
    // read as four little-endian words.
    static TEA withLongkey(std::int64_t key);
    // Key words from 16 bytes, read as four little-endian words.
    static TEA withCharKey(std::span<const std::uint8_t, 16> key);
    // The 16 key bytes for a key value: its big-endian bytes, twice.
    static std::array<std::uint8_t, 16> generateKeyWithValue(std::int64_t key);

    const Key& S() const { return m_key; }

    // The message form of `plaintext`: 4 + 8 * ceil(p / 8) bytes.
    std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plaintext) const;
    // The plaintext of a body in the message form, or nothing when it is not in
    // that form. A negative length gives an empty plaintext.
    std::optional<std::vector<std::uint8_t>> decrypt(std::span<const std::uint8_t> ciphertext) const;

    // Encipher / decipher the word pairs (1, 2), (3, 4), ... in place; word 0 is
    // left alone. Do nothing unless the count is odd.
    void brew(std::span<std::uint32_t> words) const;
    void unbrew(std::span<std::uint32_t> words) const;

    // Packs bytes big-endian into words from `destOffset` on (bits no byte fills
    // are zero); the words must have room.
    static void pack(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> dest, std::size_t destOffset);
    // The first `destLength` bytes of the words from `srcOffset` on, big-endian;
    // nothing if the words hold fewer bytes.
    static std::optional<std::vector<std::uint8_t>> unpack(
        std::span<const std::uint32_t> src, std::size_t srcOffset, std::size_t destLength);

    void encipherBlock(std::uint32_t& y, std::uint32_t& z) const;
    void decipherBlock(std::uint32_t& y, std::uint32_t& z) const;

private:
    explicit TEA(const Key& key) : m_key(key) {}

    Key m_key;
};

} // namespace transport
