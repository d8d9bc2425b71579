#pragma once

#include <cstdint>
#include <optional>

class Player;

// The user's tap on ready: the ready to ask the server for, the opposite of the
// seat's; nothing while a game runs (the user is told), without a seat of the
// user (logged), or when the user's money does not cover the stake (told, with
// the table's words `noMoneyKey`).
class ReadyRequest {
public:
    static std::optional<bool> next(bool playing, const Player* mine, int64_t stake, const char* noMoneyKey);
};
