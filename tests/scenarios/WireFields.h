#pragma once

#include "transport/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fields of a request or reply as a scenario writes them, each a kind and
// a value: i8:-1 (a byte), bool:1, i16:300, i32:17, i64:5000, utf:"an" (a
// 16-bit length and UTF-8). In an expectation a value of * matches any value
// of its kind.
class WireFields {
public:
    // Throws std::invalid_argument naming the field that cannot be read.
    explicit WireFields(const std::vector<std::string>& fields);

    // The message `command` carrying the fields in order.
    transport::Message message(std::int16_t command) const;
    // Whether `payload` starts with the fields; otherwise says where it differs.
    std::optional<std::string> mismatchIn(const std::vector<std::uint8_t>& payload) const;

    // The payload as the fields it is read as: hex bytes, for messages.
    static std::string hex(const std::vector<std::uint8_t>& payload);

private:
    enum class Kind { Byte, Bool, Short, Int, Long, Utf };
    struct Field {
        Kind kind;
        bool any = false;
        std::int64_t number = 0;
        std::string text;
        std::string written;
    };

    std::vector<Field> m_fields;
};
