/*
 * Turns the fields a scenario writes as text into a form that serves two ways: building a message
 * to send, and checking the payload of one received. The constructor parses and range-checks each
 * field once, so the other methods can rely on numbers that fit their kind. Both directions go
 * through the fields in the order written, and the payload carries no kinds or names, so that
 * order alone decides which bytes belong to which field.
 */
#include "WireFields.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

namespace {

struct KindInfo {
    int width; // bytes; 0 for a text
    // Both bounds are inclusive, and a text field skips the range check.
    std::int64_t low, high;
};

} // namespace

WireFields::WireFields(const std::vector<std::string>& fields)
{
    static const std::map<std::string, std::pair<Kind, KindInfo>> kinds{
        {"i8", {Kind::Byte, {1, -128, 127}}},
        {"bool", {Kind::Bool, {1, 0, 255}}},
        {"i16", {Kind::Short, {2, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()}}},
        {"i32", {Kind::Int, {4, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}}},
        {"i64", {Kind::Long, {8, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}}},
        {"utf", {Kind::Utf, {0, 0, 0}}},
    };
    for (const auto& written : fields) {
        // The first colon splits kind from value, so utf:a:b is the text "a:b".
        const auto colon = written.find(':');
        const auto kind = colon == std::string::npos ? kinds.end() : kinds.find(written.substr(0, colon));
        if (kind == kinds.end())
            throw std::invalid_argument("\"" + written + "\" is not a field (i8:, bool:, i16:, i32:, i64:, utf:)");
        Field field{kind->second.first, false, 0, written.substr(colon + 1), written};
        // This comes before the number is parsed, so * works for every kind, and utf:* stands for
        // any text instead of a lone asterisk.
        if (field.text == "*") {
            field.any = true;
        } else if (field.kind != Kind::Utf) {
            const char* begin = field.text.data();
            const char* end = begin + field.text.size();
            const auto [stop, error] = std::from_chars(begin, end, field.number);
            // The whole value has to be a number: i16:12x stops before the x and is refused, as is
            // an empty value. i8:200 parses, but lies above 127.
            if (error != std::errc() || stop != end || field.number < kind->second.second.low
                || field.number > kind->second.second.high)
                throw std::invalid_argument("\"" + written + "\" has no value of its kind");
        }
        m_fields.push_back(std::move(field));
    }
}

transport::Message WireFields::message(std::int16_t command) const
{
    transport::Message message(command);
    for (const auto& field : m_fields) {
        // A wildcard has no value to put on the wire, so it is refused here, when a message is
        // built, and not in the constructor, which cannot tell the two uses apart.
        if (field.any)
            throw std::invalid_argument("a reply cannot send \"" + field.written + "\"");
        switch (field.kind) {
        case Kind::Byte: message.writeByte(static_cast<std::int8_t>(field.number)); break;
        case Kind::Bool: message.writeBool(static_cast<int>(field.number)); break;
        case Kind::Short: message.writeShort(static_cast<std::int16_t>(field.number)); break;
        case Kind::Int: message.writeInt(static_cast<std::int32_t>(field.number)); break;
        case Kind::Long: message.writeLong(field.number); break;
        case Kind::Utf: message.writeUTF(field.text); break;
        }
    }
    return message;
}

std::optional<std::string> WireFields::mismatchIn(const std::vector<std::uint8_t>& payload) const
{
    std::size_t at = 0;
    // Reads a big-endian number at the cursor and moves past it: the bytes 01 2c give 1 * 256 + 44
    // = 300. It checks no bounds, so callers must first make sure that width bytes are left.
    const auto bigEndian = [&](int width) {
        std::uint64_t value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | payload[at + static_cast<std::size_t>(i)];
        at += static_cast<std::size_t>(width);
        return value;
    };
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        const std::string which = "field " + std::to_string(i + 1) + " (" + field.written + ")";
        if (field.kind == Kind::Utf) {
            if (payload.size() < at + 2)
                return which + ": the request ends before it";
            // The length counts bytes, not characters, and the cursor now stands on the first byte
            // of the text. It moves on even for a wildcard, or the next field would be read from
            // the wrong place.
            const std::size_t length = static_cast<std::size_t>(bigEndian(2));
            if (payload.size() < at + length)
                return which + ": the request ends inside it";
            const std::string text(payload.begin() + static_cast<std::ptrdiff_t>(at),
                payload.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
            if (!field.any && text != field.text)
                return which + ": the request has \"" + text + "\"";
            continue;
        }
        const int width = field.kind == Kind::Byte || field.kind == Kind::Bool ? 1
            : field.kind == Kind::Short                                       ? 2
            : field.kind == Kind::Int                                         ? 4
                                                                              : 8;
        if (payload.size() < at + static_cast<std::size_t>(width))
            return which + ": the request ends before it";
        const std::uint64_t raw = bigEndian(width);
        // Narrowing to the field's own width before widening restores the sign: the byte ff
        // becomes -1 for i8, while a bool goes through an unsigned type and gives 255.
        std::int64_t value = 0;
        switch (field.kind) {
        case Kind::Byte: value = static_cast<std::int8_t>(raw); break;
        case Kind::Bool: value = static_cast<std::uint8_t>(raw); break;
        case Kind::Short: value = static_cast<std::int16_t>(raw); break;
        case Kind::Int: value = static_cast<std::int32_t>(raw); break;
        default: value = static_cast<std::int64_t>(raw); break;
        }
        if (!field.any && value != field.number)
            return which + ": the request has " + std::to_string(value);
    }
    // Bytes left over after the last field are no mismatch, so a scenario may name just the
    // leading fields, or none at all.
    return std::nullopt;
}

std::string WireFields::hex(const std::vector<std::uint8_t>& payload)
{
    std::string text;
    // Two digits, a space and the terminating zero fill the four bytes exactly.
    char byte[4];
    for (const auto b : payload) {
        std::snprintf(byte, sizeof byte, "%02x ", b);
        text += byte;
    }
    // Drops the space after the last byte, so 1 and 44 give "01 2c"; an empty payload has none to
    // drop.
    if (!text.empty())
        text.pop_back();
    return text;
}
