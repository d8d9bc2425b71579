/*
 * Turns records into one compact JSON array and back, each record's fields becoming one item in
 * the same order. Reading is all or nothing.
 */
#include "platform/foundation/KeyedArchive.h"

#include "platform/foundation/Log.h"

namespace platform {

using nlohmann::ordered_json;

KeyedArchive::Bytes KeyedArchive::archivedDataWithRecords(const std::vector<KeyedCoder>& records)
{
    ordered_json list = ordered_json::array();
    for (const auto& record : records)
        list.push_back(record.fields());
    // Text that is not valid UTF-8 would make dump throw; its bad bytes are written as the
    // replacement character instead.
    const std::string text = list.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    return Bytes(text.begin(), text.end());
}

std::vector<KeyedCoder> KeyedArchive::recordsWithData(const Bytes& data)
{
    // The last argument turns exceptions off: bad JSON gives a discarded value.
    ordered_json list = ordered_json::parse(data.begin(), data.end(), nullptr, false);
    bool readable = !list.is_discarded() && list.is_array();
    if (readable) {
        // One item of another kind spoils the list: [{}, 3] reads as empty.
        for (const auto& item : list)
            readable = readable && item.is_object();
    }
    if (!readable) {
        Log::format("Archive of %zu bytes is unreadable; read as an empty list", data.size());
        return {};
    }
    std::vector<KeyedCoder> records;
    records.reserve(list.size());
    for (auto& item : list)
        records.emplace_back(std::move(item));
    return records;
}

} // namespace platform
