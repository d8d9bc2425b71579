/*
 * Keeps a record's fields in one JSON object, which encoding writes into and decoding looks up
 * without changing it. Decoders check the stored kind before they convert, so odd data gives a
 * default rather than an exception.
 */
#include "platform/foundation/KeyedCoder.h"

#include <limits>

namespace platform {

KeyedCoder::KeyedCoder(nlohmann::ordered_json fields) : m_fields(std::move(fields))
{
    // The other methods rely on an object here; anything else is replaced by an empty one.
    if (!m_fields.is_object())
        m_fields = nlohmann::ordered_json::object();
}

void KeyedCoder::encodeInt32(std::int32_t value, const std::string& key)
{
    m_fields[key] = value;
}

void KeyedCoder::encodeInt64(std::int64_t value, const std::string& key)
{
    m_fields[key] = value;
}

void KeyedCoder::encodeBool(bool value, const std::string& key)
{
    m_fields[key] = value;
}

void KeyedCoder::encodeString(const std::optional<std::string>& value, const std::string& key)
{
    // Erasing also removes a text encoded earlier under the same key.
    if (value)
        m_fields[key] = *value;
    else
        m_fields.erase(key);
}

std::int64_t KeyedCoder::decodeInt64ForKey(const std::string& key) const
{
    auto found = m_fields.find(key);
    if (found == m_fields.end() || !found->is_number_integer())
        return 0;
    // Parsed numbers that are not negative are held as unsigned, so they may exceed the signed
    // range: 9223372036854775808 gives 0 instead of wrapping to a negative number.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? 0 : std::int64_t(value);
    }
    return found->get<std::int64_t>();
}

std::int32_t KeyedCoder::decodeInt32ForKey(const std::string& key) const
{
    // Goes through the wider type so that the range can be checked: 3000000000 gives 0, not a
    // cut-off value.
    const std::int64_t value = decodeInt64ForKey(key);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

bool KeyedCoder::decodeBoolForKey(const std::string& key) const
{
    auto found = m_fields.find(key);
    // Only a real true counts; the number 1 reads as false.
    return found != m_fields.end() && found->is_boolean() && found->get<bool>();
}

std::optional<std::string> KeyedCoder::decodeStringForKey(const std::string& key) const
{
    auto found = m_fields.find(key);
    if (found == m_fields.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool KeyedCoder::containsValueForKey(const std::string& key) const
{
    // True for a value of any kind, even one that the decoders would turn into a default.
    return m_fields.contains(key);
}

} // namespace platform
