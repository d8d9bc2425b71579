#pragma once

#include "games/tienlen/network/TienLenMessageHandler.h"

// Reads the commands of a northern Tiến lên table (game 12): the southern
// layouts, handed to the northern logic handler.
class TienLenMBMessageHandler : public TienLenMessageHandler {
public:
    static std::shared_ptr<TienLenMBMessageHandler> getInstance();
    static void registerWithGameController();

    static constexpr int8_t kGameId = 12;

private:
    TienLenMBMessageHandler();
};
