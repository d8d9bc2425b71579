#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace transport {

// One command of the game protocol: a 16-bit command id and a payload of
// big-endian fields. A request is built with the writers and handed to the
// connection; a received message is read field by field with the readers, in
// the order of the command's layout. Used by one thread at a time.
//
// Every reader but readByte raises OutOfRangeException when fewer bytes remain
// than it needs, and leaves the cursor where the read started (readUTF: just
// past the count).
class Message {
public:
    // Largest UTF-8 byte count the text form carries (its count is read as signed).
    static constexpr std::size_t kMaxUTFBytes = 32767;

    Message() = default;
    explicit Message(std::int16_t commandId) : _commandId(commandId) {}
    Message(std::int16_t commandId, std::vector<std::uint8_t> data) : _commandId(commandId), _data(std::move(data)) {}

    // A received frame's plaintext: the big-endian command id, then the payload.
    // Fewer than two bytes raise OutOfRangeException.
    static Message withRawData(std::span<const std::uint8_t> bytes);
    // A payload of `length` zero bytes.
    static Message withCommandMaxLength(std::int16_t commandId, std::uint16_t length);

    std::int16_t commandId() const { return _commandId; }
    const std::vector<std::uint8_t>& data() const { return _data; }
    std::int32_t idx() const { return _idx; }

    // Past the end it logs the error's name and returns 0 without moving the cursor.
    std::int8_t readByte();
    // The byte's unsigned value (0 to 255).
    int readBool();
    std::int16_t readShort();
    std::int32_t readInt();
    std::int64_t readLong();
    float readFloat();
    // A 16-bit signed count, then that many bytes of UTF-8. Bytes that are not
    // valid UTF-8 give an absent text.
    std::optional<std::string> readUTF();
    std::vector<std::uint8_t> readDataWithLength(std::int16_t length);
    std::vector<std::uint8_t> readDataWithIntLength(std::int32_t length);
    // Whether unread payload bytes remain.
    bool available() const { return static_cast<std::size_t>(_idx) < _data.size(); }

    void writeByte(std::int8_t value) { _data.push_back(static_cast<std::uint8_t>(value)); }
    void writeBool(int flag) { _data.push_back(static_cast<std::uint8_t>(flag)); }
    void writeShort(std::int16_t value);
    void writeInt(std::int32_t value);
    void writeLong(std::int64_t value);
    void writeFloat(float value);
    // An absent text writes nothing at all. A text longer than kMaxUTFBytes is
    // cut at the last whole character that fits, so the count always matches
    // the bytes that follow it.
    void writeUTF(std::optional<std::string_view> text);

private:
    // The next `count` bytes, after checking that they exist; advances the cursor.
    const std::uint8_t* take(std::size_t count, const char* what);
    std::uint64_t readBigEndian(std::size_t width, const char* what);
    void appendBigEndian(std::uint64_t value, std::size_t width);
    std::vector<std::uint8_t> readBlock(std::int64_t length, const char* what);

    std::int16_t _commandId = 0;
    std::vector<std::uint8_t> _data;
    std::int32_t _idx = 0;
};

} // namespace transport
