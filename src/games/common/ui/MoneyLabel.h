#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Label;
}

// Money as the tables write it beside a seat and on the stake: grouped by
// thousands, with the currency ("1,000 zel").
class MoneyLabel {
public:
    static std::string text(int64_t amount);
    static void show(const std::shared_ptr<platform::Label>& label, int64_t amount);
};
