#pragma once

#include "platform/services/Payment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One payment's way through the store. The queue changes it (on the main
// thread) and hands it to its observers as it goes.
class PaymentTransaction {
public:
    enum State { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3 };

    struct Error {
        // The store's code; paymentCancelled when the user cancelled.
        int code = 0;
        std::string localizedDescription;
    };
    static constexpr int paymentCancelled = 2;

    PaymentTransaction(Payment payment, std::string identifier)
        : m_payment(std::move(payment)), m_identifier(std::move(identifier))
    {
    }

    const Payment& payment() const { return m_payment; }
    const std::string& transactionIdentifier() const { return m_identifier; }
    State transactionState() const { return m_state; }
    // The store's proof of purchase, once purchased or restored.
    const std::vector<std::uint8_t>& transactionReceipt() const { return m_receipt; }
    // Seconds since 1970, set when the store settled it.
    double transactionDate() const { return m_date; }
    const std::optional<Error>& error() const { return m_error; }

    void settle(State state, std::vector<std::uint8_t> receipt, double date, std::optional<Error> error)
    {
        m_state = state;
        m_receipt = std::move(receipt);
        m_date = date;
        m_error = std::move(error);
    }

private:
    Payment m_payment;
    std::string m_identifier;
    State m_state = Purchasing;
    std::vector<std::uint8_t> m_receipt;
    double m_date = 0;
    std::optional<Error> m_error;
};

} // namespace platform
