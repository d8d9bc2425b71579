#pragma once

#include <string>
#include <vector>

namespace platform {

// An address-book entry as the contact picker hands it over.
struct Person {
    std::string name;
    std::vector<std::string> phoneNumbers;
};

} // namespace platform
