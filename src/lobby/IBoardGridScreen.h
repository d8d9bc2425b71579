#pragma once

#include "app/model/Board.h"
#include "app/model/RoomInfo.h"
#include "lobby/ILobbyScreen.h"

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

// The board grid, as the lobby fills it when reply 7 arrives while it is on top,
// and releases its tap guard when the server refuses the money at a board.
class IBoardGridScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "BoardView";

    // The board kind of the current game, which decides when a board has no free
    // seat. Each game's message handler sets it, on the reading thread, when its
    // game becomes current (onPostSetupGameType); it lives here, beside the lobby,
    // because the games know the lobby and not the lobby's screens.
    static constexpr int32_t kTwoPlayers = 0;
    static constexpr int32_t kFourSeats = 1;
    static constexpr int32_t kPoker = 3;
    static int32_t type() { return boardKind().load(); }
    static void setType(int32_t kind) { boardKind().store(kind); }

    virtual void setListBoard(std::vector<Board> boards) = 0;
    // Rebuilds the tiles from the list.
    virtual void reloadData() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual bool reloading() const = 0;
    virtual void dataSourceDidFinishLoadingNewData() = 0;
    // The class-level count of touches on the grid's tiles; 0 lets the user tap again.
    virtual void setnumOfTouchUp(int count) = 0;
    // The room whose boards the grid shows. A table left while the grid lies
    // beneath it sets it again, to the table's room or to the grid's own room
    // record's, by the game; a join from elsewhere (the board number, "play
    // now") may have opened a table of another room.
    virtual void setRoomId(int8_t roomId) = 0;
    // The record of the room chosen in the room list.
    virtual const RoomInfo& roomInfo() const = 0;

private:
    static std::atomic<int32_t>& boardKind()
    {
        static std::atomic<int32_t> kind { kTwoPlayers };
        return kind;
    }
};
