/*
 * Converts between bytes and Base64 text. Encoding takes three bytes at a time into four symbols;
 * decoding feeds six bits per symbol into an accumulator and takes a byte out whenever eight are
 * there.
 */
#include "platform/foundation/Base64.h"

#include <cstring>

namespace platform {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero: the single byte 0x4D gives group 0x4D0000, indices 19 and
        // 16, and so "TQ==".
        const std::uint32_t group = (std::uint32_t { bytes[i] } << 16)
            | (left > 1 ? std::uint32_t { bytes[i + 1] } << 8 : 0) | (left > 2 ? std::uint32_t { bytes[i + 2] } : 0);
        text += alphabet[(group >> 18) & 0x3F];
        text += alphabet[(group >> 12) & 0x3F];
        text += left > 1 ? alphabet[(group >> 6) & 0x3F] : '=';
        text += left > 2 ? alphabet[group & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            // Padding may stand only in the last two places, so "T===" is refused.
            if (i + 2 < text.size())
                return std::nullopt;
            ++padding;
            continue;
        }
        if (padding)
            return std::nullopt;
        // strchr also finds the terminating zero, which would pass as index 64.
        const char* at = c == '\0' ? nullptr : std::strchr(alphabet, c);
        if (!at)
            return std::nullopt;
        // Old bits shift out of the top harmlessly; at most six unread ones are still needed here.
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(at - alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((accumulator >> bits) & 0xff));
        }
    }
    return out;
}

} // namespace platform
