/*
 * Times encryption and decryption with transport::TEA and, for comparison, encryption with a plain
 * 32-cycle TEA defined here. Each benchmark builds its cipher and input before the loop, so only
 * the encrypt or decrypt call, including its result buffer, is timed. All three use the same long
 * key and the same generated plaintext, and report throughput in plaintext bytes, which makes
 * their figures comparable.
 */
#include "transport/TEA.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Textbook TEA (Wheeler and Needham), with the same message form around it, to
// compare the cost of our variant's cycle with the classic one.
class TextbookTEA {
public:
    explicit TextbookTEA(const transport::TEA::Key& key) : m_key(key) {}

    void encipherBlock(std::uint32_t& y, std::uint32_t& z) const
    {
        std::uint32_t sum = 0;
        for (int i = 0; i < 32; ++i) {
            // The sum grows before it is used, and z is mixed with the y just updated, so these
            // three lines can't be reordered without changing the cipher. Unsigned arithmetic
            // wraps modulo 2^32, as TEA needs.
            sum += 0x9E3779B9;
            y += ((z << 4) + m_key[0]) ^ (z + sum) ^ ((z >> 5) + m_key[1]);
            z += ((y << 4) + m_key[2]) ^ (y + sum) ^ ((y >> 5) + m_key[3]);
        }
    }

    // Output is a four-byte big-endian plaintext length, then the enciphered blocks. Nine bytes
    // round up to two blocks and give 4 + 16 = 20 bytes; empty input gives just the four length
    // bytes.
    std::vector<std::uint8_t> encrypt(const std::vector<std::uint8_t>& plaintext) const
    {
        const std::size_t blocks = (plaintext.size() + 7) / 8;
        std::vector<std::uint8_t> out(4 + 8 * blocks);
        put(out.data(), static_cast<std::uint32_t>(plaintext.size()));
        for (std::size_t b = 0; b < blocks; ++b) {
            std::uint32_t y = word(plaintext, 2 * b);
            std::uint32_t z = word(plaintext, 2 * b + 1);
            encipherBlock(y, z);
            put(out.data() + 4 + 8 * b, y);
            put(out.data() + 8 + 8 * b, z);
        }
        return out;
    }

private:
    static std::uint32_t word(const std::vector<std::uint8_t>& bytes, std::size_t index)
    {
        std::uint32_t value = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const std::size_t at = index * 4 + j;
            // Positions past the end read as zero, which pads the last block: with five bytes,
            // word 1 is the fifth byte followed by three zeros.
            value = value << 8 | (at < bytes.size() ? bytes[at] : 0u);
        }
        return value;
    }
    static void put(std::uint8_t* bytes, std::uint32_t value)
    {
        bytes[0] = static_cast<std::uint8_t>(value >> 24);
        bytes[1] = static_cast<std::uint8_t>(value >> 16);
        bytes[2] = static_cast<std::uint8_t>(value >> 8);
        bytes[3] = static_cast<std::uint8_t>(value);
    }

    transport::TEA::Key m_key;
};

std::vector<std::uint8_t> plaintextOf(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

void BM_Encrypt(benchmark::State& state)
{
    const auto tea = transport::TEA::withLongkey(0x0000018C6A2B3C4D);
    const auto plaintext = plaintextOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tea.encrypt(plaintext));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_Decrypt(benchmark::State& state)
{
    const auto tea = transport::TEA::withLongkey(0x0000018C6A2B3C4D);
    // Enciphered once, outside the timed loop, so that the figure holds decryption alone.
    const auto ciphertext = tea.encrypt(plaintextOf(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(tea.decrypt(ciphertext));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_TextbookTEAEncrypt(benchmark::State& state)
{
    const TextbookTEA tea(transport::TEA::withLongkey(0x0000018C6A2B3C4D).S());
    const auto plaintext = plaintextOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tea.encrypt(plaintext));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// A typical request (64 bytes) and a picture (32 KiB).
BENCHMARK(BM_Encrypt)->Arg(64)->Arg(32768);
BENCHMARK(BM_Decrypt)->Arg(64)->Arg(32768);
BENCHMARK(BM_TextbookTEAEncrypt)->Arg(64)->Arg(32768);

} // namespace
