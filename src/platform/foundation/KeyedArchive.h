#pragma once

#include "platform/foundation/KeyedCoder.h"

#include <cstdint>
#include <vector>

namespace platform {

// A list of records kept as bytes (for UserDefaults): a JSON list of objects,
// each keyed by its record's field names, in the list's order.
//
// A record type T archives with `void encodeWithCoder(KeyedCoder&) const` and
// reads back through a constructor `T(const KeyedCoder&)`.
class KeyedArchive {
public:
    using Bytes = std::vector<std::uint8_t>;

    static Bytes archivedDataWithRecords(const std::vector<KeyedCoder>& records);
    // Data that is not an archive of records reads as an empty list (and is logged).
    static std::vector<KeyedCoder> recordsWithData(const Bytes& data);

    template <class T>
    static Bytes archivedDataWithRootObject(const std::vector<T>& list)
    {
        std::vector<KeyedCoder> records(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i].encodeWithCoder(records[i]);
        return archivedDataWithRecords(records);
    }

    template <class T>
    static std::vector<T> unarchiveObjectWithData(const Bytes& data)
    {
        std::vector<T> list;
        for (const auto& record : recordsWithData(data))
            list.emplace_back(record);
        return list;
    }
};

} // namespace platform
