#pragma once

#include "app/GameTables.h"

// The game tables as the dialog handler reaches them: each game's one table
// screen, made at that game's first join and kept for the run. No game's table
// is built yet, so no table is ever open and every question about one answers
// that there is none; the games fill this in as their tables land.
class GameControllerTables final : public GameTables {
public:
    std::optional<OpenTable> openTable(int) override { return std::nullopt; }

    bool pokerIsZoom() override { return false; }
    void pokerHideTimer() override { }
    void doSendObserver(int8_t, int8_t, int8_t) override { }

    void setForceMove3Bich(int, bool) override { }
    void skipWithRoomId(int, int8_t, int8_t) override { }

    void answerDrawWithRoomId(int, int8_t, int8_t, bool) override { }
    void setIsLosing(int, bool) override { }
    void requestLoseWithRoomId(int, int8_t, int8_t) override { }
    void setResignButtonTitle(int, const std::string&) override { }
};
