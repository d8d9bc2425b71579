#pragma once

#include "app/model/TransactionMoneyInfo.h"

#include <optional>
#include <string>
#include <vector>

// The receipts of paid store purchases that the server has not yet accepted, kept
// in the user settings (one list shared by every user of the device) so that a
// receipt survives a restart and can be sent again. Each is stored as a record of
// its four fields, so no field can spill into another. Lists written by earlier
// versions, as texts "user;purchase name;receipt;date", are read once and written
// back as records. Main thread.
class PendingReceipts {
public:
    static constexpr const char* settingsKey = "VURO_DATA_TRANSACTION_LIST_";

    static TransactionMoneyInfo entry(
        const std::string& userName, const std::string& info, const std::string& receipt, const std::string& date);
    // The four fields of an entry in the earlier text form. A purchase name may
    // itself hold ";": the user name ends at the first ";", the receipt and the
    // date are the last two fields, and the name is what lies between. Nothing for
    // a text of fewer fields.
    static std::optional<TransactionMoneyInfo> parse(const std::string& text);

    // Appends an entry and writes the settings through.
    static void add(const TransactionMoneyInfo& entry);
    static std::vector<TransactionMoneyInfo> all();
    // The entries of that user, in recording order.
    static std::vector<TransactionMoneyInfo> entriesOfUser(const std::string& userName);
    // Removes every entry of that user with that receipt; returns how many went.
    static int removeAccepted(const std::string& userName, const std::string& receipt);

private:
    static void store(const std::vector<TransactionMoneyInfo>& entries);
};
