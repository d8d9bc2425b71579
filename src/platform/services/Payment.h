#pragma once

#include <string>

namespace platform {

// A request to buy `quantity` units of a store product.
struct Payment {
    std::string productIdentifier;
    int quantity = 1;
};

} // namespace platform
