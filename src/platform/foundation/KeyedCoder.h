#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// One archived record: its fields by name. Reading a field that is missing, or
// that holds another kind of value, gives zero, off or absent, so records saved
// by an older version of the program still read.
class KeyedCoder {
public:
    KeyedCoder() = default;
    explicit KeyedCoder(nlohmann::ordered_json fields);

    void encodeInt32(std::int32_t value, const std::string& key);
    void encodeInt64(std::int64_t value, const std::string& key);
    void encodeBool(bool value, const std::string& key);
    // An absent text is not written, and reads back as absent.
    void encodeString(const std::optional<std::string>& value, const std::string& key);

    std::int32_t decodeInt32ForKey(const std::string& key) const;
    std::int64_t decodeInt64ForKey(const std::string& key) const;
    bool decodeBoolForKey(const std::string& key) const;
    std::optional<std::string> decodeStringForKey(const std::string& key) const;
    bool containsValueForKey(const std::string& key) const;

    const nlohmann::ordered_json& fields() const { return m_fields; }

private:
    nlohmann::ordered_json m_fields = nlohmann::ordered_json::object();
};

} // namespace platform
