#include "lobby/PendingReceipts.h"

#include "platform/foundation/UserDefaults.h"

#include <algorithm>

std::string PendingReceipts::entryText(
    const std::string& userName, const std::string& info, const std::string& receipt, const std::string& date)
{
    return userName + ";" + info + ";" + receipt + ";" + date;
}

std::optional<TransactionMoneyInfo> PendingReceipts::parse(const std::string& entry)
{
    const std::size_t first = entry.find(';');
    const std::size_t last = entry.rfind(';');
    if (first == std::string::npos || last == first)
        return std::nullopt;
    const std::size_t beforeLast = entry.rfind(';', last - 1);
    if (beforeLast == first)
        return std::nullopt;
    TransactionMoneyInfo info;
    info.setUserName(entry.substr(0, first));
    info.setInfo(entry.substr(first + 1, beforeLast - first - 1));
    info.setReceiptContent(entry.substr(beforeLast + 1, last - beforeLast - 1));
    info.setDateString(entry.substr(last + 1));
    return info;
}

std::vector<std::string> PendingReceipts::all()
{
    return platform::UserDefaults::standardUserDefaults().stringArrayForKey(settingsKey).value_or(
        std::vector<std::string> {});
}

void PendingReceipts::add(const std::string& entry)
{
    auto& settings = platform::UserDefaults::standardUserDefaults();
    auto entries = all();
    entries.push_back(entry);
    settings.setStringArray(entries, settingsKey);
    settings.synchronize();
}

std::vector<TransactionMoneyInfo> PendingReceipts::entriesOfUser(const std::string& userName)
{
    std::vector<TransactionMoneyInfo> mine;
    for (const auto& entry : all()) {
        auto info = parse(entry);
        if (info && info->userName() == userName)
            mine.push_back(std::move(*info));
    }
    return mine;
}

int PendingReceipts::removeAccepted(const std::string& userName, const std::string& receipt)
{
    auto entries = all();
    const auto accepted = [&](const std::string& entry) {
        auto info = parse(entry);
        return info && info->userName() == userName && info->receiptContent() == receipt;
    };
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(), accepted), entries.end());
    const int removed = static_cast<int>(before - entries.size());
    if (removed > 0) {
        auto& settings = platform::UserDefaults::standardUserDefaults();
        settings.setStringArray(entries, settingsKey);
        settings.synchronize();
    }
    return removed;
}
