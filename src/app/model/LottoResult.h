#pragma once

#include <cstdint>
#include <string>

// One past lottery draw: its winning number and the server's text about it.
struct LottoResult {
    int32_t number = 0;
    std::string text;
};
