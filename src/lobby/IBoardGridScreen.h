#pragma once

#include "app/model/Board.h"
#include "lobby/ILobbyScreen.h"

#include <string_view>
#include <vector>

// The board grid, as the lobby fills it when reply 7 arrives while it is on top,
// and releases its tap guard when the server refuses the money at a board.
class IBoardGridScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "BoardView";

    virtual void setListBoard(std::vector<Board> boards) = 0;
    // Rebuilds the tiles from the list.
    virtual void reloadData() = 0;
    virtual void hideLoadingScreen() = 0;
    virtual bool reloading() const = 0;
    virtual void dataSourceDidFinishLoadingNewData() = 0;
    // The class-level count of touches on the grid's tiles; 0 lets the user tap again.
    virtual void setnumOfTouchUp(int count) = 0;
};
