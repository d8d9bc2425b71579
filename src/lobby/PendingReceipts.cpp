/*
 * Keeps no list in memory: each operation loads the whole list from the settings, works on that
 * copy and, if it changed something, writes the whole list back. Reading goes through all() and
 * writing through store(), so add and removeAccepted are a load followed by a save. Any call that
 * loads a list still holding text entries also rewrites it as records.
 */
#include "lobby/PendingReceipts.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* kUserName = "userName";
constexpr const char* kInfo = "info";
constexpr const char* kReceipt = "receiptContent";
constexpr const char* kDate = "dateString";

std::optional<TransactionMoneyInfo> pendingReceiptFromRecord(const nlohmann::json& record)
{
    // All four fields are checked before any is used, because operator[] on a const record must
    // not meet a missing key and get<std::string> throws on another type.
    for (const char* field : {kUserName, kInfo, kReceipt, kDate}) {
        auto found = record.find(field);
        if (found == record.end() || !found->is_string())
            return std::nullopt;
    }
    return PendingReceipts::entry(record[kUserName].get<std::string>(), record[kInfo].get<std::string>(),
        record[kReceipt].get<std::string>(), record[kDate].get<std::string>());
}

} // namespace

TransactionMoneyInfo PendingReceipts::entry(
    const std::string& userName, const std::string& info, const std::string& receipt, const std::string& date)
{
    TransactionMoneyInfo record;
    record.setUserName(userName);
    record.setInfo(info);
    record.setReceiptContent(receipt);
    record.setDateString(date);
    return record;
}

std::optional<TransactionMoneyInfo> PendingReceipts::parse(const std::string& text)
{
    const std::size_t first = text.find(';');
    const std::size_t last = text.rfind(';');
    // No separator or a single one means too few fields. Past this test last is at least 1, so
    // last - 1 below cannot wrap.
    if (first == std::string::npos || last == first)
        return std::nullopt;
    const std::size_t beforeLast = text.rfind(';', last - 1);
    if (beforeLast == first)
        return std::nullopt;
    // For "u;a;b;r;d" first is 1, beforeLast 5 and last 7, which gives user "u", name "a;b",
    // receipt "r" and date "d".
    return entry(text.substr(0, first), text.substr(first + 1, beforeLast - first - 1),
        text.substr(beforeLast + 1, last - beforeLast - 1), text.substr(last + 1));
}

std::vector<TransactionMoneyInfo> PendingReceipts::all()
{
    auto stored = platform::UserDefaults::standardUserDefaults().arrayForKey(settingsKey);
    std::vector<TransactionMoneyInfo> entries;
    if (!stored)
        return entries;
    bool earlierForm = false;
    for (const auto& element : *stored) {
        std::optional<TransactionMoneyInfo> read;
        if (element.is_string()) {
            earlierForm = true;
            read = parse(element.get<std::string>());
        } else if (element.is_object()) {
            read = pendingReceiptFromRecord(element);
        }
        if (read)
            entries.push_back(std::move(*read));
        else
            platform::Log::print("Pending receipt unreadable, left out");
    }
    // This rewrite also drops the entries that could not be read. In a list without text entries
    // they stay stored until an add or a removal saves the list.
    if (earlierForm)
        store(entries);
    return entries;
}

void PendingReceipts::store(const std::vector<TransactionMoneyInfo>& entries)
{
    auto records = nlohmann::json::array();
    for (const auto& pending : entries) {
        // The JSON library turns a braced list of pairs that each begin with a string into an
        // object, so each entry becomes a record keyed by field name.
        records.push_back({{kUserName, pending.userName()}, {kInfo, pending.info()},
            {kReceipt, pending.receiptContent()}, {kDate, pending.dateString()}});
    }
    auto& settings = platform::UserDefaults::standardUserDefaults();
    settings.setObject(records, settingsKey);
    settings.synchronize();
}

void PendingReceipts::add(const TransactionMoneyInfo& pending)
{
    auto entries = all();
    entries.push_back(pending);
    store(entries);
}

std::vector<TransactionMoneyInfo> PendingReceipts::entriesOfUser(const std::string& userName)
{
    auto mine = all();
    std::erase_if(mine, [&](const TransactionMoneyInfo& pending) { return pending.userName() != userName; });
    return mine;
}

int PendingReceipts::removeAccepted(const std::string& userName, const std::string& receipt)
{
    auto entries = all();
    const auto removed = std::erase_if(entries, [&](const TransactionMoneyInfo& pending) {
        return pending.userName() == userName && pending.receiptContent() == receipt;
    });
    // Without a match there is nothing to save.
    if (removed > 0)
        store(entries);
    return static_cast<int>(removed);
}
