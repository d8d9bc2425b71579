/*
 * Encodes and decodes the payload of a command. The readers share one cursor, _idx, which only
 * take moves, and only after checking that the bytes are there; the writers append to _data and
 * leave the cursor alone. Numbers are built by shifting, so the result does not depend on the
 * host's byte order. Fields carry no type tags, so they must be read in the order they were
 * written.
 */
#include "transport/Message.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Utf8.h"
#include "transport/OutOfRangeException.h"

#include <bit>
#include <cstring>

namespace transport {

namespace {

// The longest prefix of `text` of at most `limit` bytes that ends on a character boundary.
std::size_t wholeCharacterPrefix(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back until it stands on a
    // first byte. With a limit of 4 and a three-byte character at offsets 3 to 5, it goes from 4
    // to 3 and drops that character whole.
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

} // namespace

Message Message::withRawData(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 2)
        throw OutOfRangeException("raw message of " + std::to_string(bytes.size()) + " bytes has no command id");
    const auto commandId = static_cast<std::int16_t>((bytes[0] << 8) | bytes[1]);
    return Message(commandId, std::vector<std::uint8_t>(bytes.begin() + 2, bytes.end()));
}

// The zeros count as payload at once; later writes go after them.
Message Message::withCommandMaxLength(std::int16_t commandId, std::uint16_t length)
{
    return Message(commandId, std::vector<std::uint8_t>(length, 0));
}

// The result points into _data, so a later write may invalidate it.
const std::uint8_t* Message::take(std::size_t count, const char* what)
{
    // The cursor never passes the end, so this cannot wrap. Comparing with the remainder also
    // avoids an overflow that adding a huge count to the offset could cause.
    const std::size_t remaining = _data.size() - static_cast<std::size_t>(_idx);
    if (count > remaining) {
        throw OutOfRangeException(std::string(what) + ": " + std::to_string(count) + " bytes wanted at offset "
            + std::to_string(_idx) + ", " + std::to_string(remaining) + " left");
    }
    const std::uint8_t* at = _data.data() + _idx;
    _idx += static_cast<std::int32_t>(count);
    return at;
}

std::uint64_t Message::readBigEndian(std::size_t width, const char* what)
{
    const std::uint8_t* bytes = take(width, what);
    std::uint64_t value = 0;
    // The bytes 0x01 0x2C give 1, then 1 * 256 + 44 = 300.
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

void Message::appendBigEndian(std::uint64_t value, std::size_t width)
{
    // The test decrements after comparing, so the body sees width - 1 down to 0 and the unsigned
    // index ends the loop without wrapping there.
    for (std::size_t i = width; i-- > 0;)
        _data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::int8_t Message::readByte()
{
    // The 0 returned on failure looks like a real zero byte; available() tells them apart
    // beforehand.
    try {
        return static_cast<std::int8_t>(*take(1, "readByte"));
    } catch (const OutOfRangeException& error) {
        platform::Log::print(error.name());
        return 0;
    }
}

int Message::readBool()
{
    return *take(1, "readBool");
}

std::int16_t Message::readShort()
{
    return static_cast<std::int16_t>(readBigEndian(2, "readShort"));
}

std::int32_t Message::readInt()
{
    return static_cast<std::int32_t>(readBigEndian(4, "readInt"));
}

std::int64_t Message::readLong()
{
    return static_cast<std::int64_t>(readBigEndian(8, "readLong"));
}

float Message::readFloat()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(readBigEndian(4, "readFloat")));
}

std::optional<std::string> Message::readUTF()
{
    const std::int16_t count = readShort();
    // Checked before the cast to size_t, which would turn -1 into an enormous count.
    if (count < 0)
        throw OutOfRangeException("readUTF: negative count " + std::to_string(count));
    const auto* bytes = take(static_cast<std::size_t>(count), "readUTF");
    // The cursor is already past the text, so a rejected one does not disturb the next field.
    if (!platform::Utf8::isValid(bytes, static_cast<std::size_t>(count)))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

std::vector<std::uint8_t> Message::readBlock(std::int64_t length, const char* what)
{
    if (length < 0)
        throw OutOfRangeException(std::string(what) + ": negative count " + std::to_string(length));
    const auto* bytes = take(static_cast<std::size_t>(length), what);
    return std::vector<std::uint8_t>(bytes, bytes + length);
}

std::vector<std::uint8_t> Message::readDataWithLength(std::int16_t length)
{
    return readBlock(length, "readDataWithLength");
}

std::vector<std::uint8_t> Message::readDataWithIntLength(std::int32_t length)
{
    return readBlock(length, "readDataWithIntLength");
}

void Message::writeShort(std::int16_t value)
{
    appendBigEndian(static_cast<std::uint16_t>(value), 2);
}

void Message::writeInt(std::int32_t value)
{
    appendBigEndian(static_cast<std::uint32_t>(value), 4);
}

void Message::writeLong(std::int64_t value)
{
    appendBigEndian(static_cast<std::uint64_t>(value), 8);
}

void Message::writeFloat(float value)
{
    appendBigEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void Message::writeUTF(std::optional<std::string_view> text)
{
    if (!text)
        return;
    const std::size_t size = wholeCharacterPrefix(*text, kMaxUTFBytes);
    if (size < text->size())
        platform::Log::format("writeUTF: text of %zu bytes cut to %zu", text->size(), size);
    // An empty text still writes its count of 0, so it takes two bytes where an absent one takes
    // none.
    appendBigEndian(size, 2);
    _data.insert(_data.end(), text->begin(), text->begin() + static_cast<std::ptrdiff_t>(size));
}

} // namespace transport
