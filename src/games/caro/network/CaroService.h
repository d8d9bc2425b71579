#pragma once

#include "games/common/ui/BoardGameService.h"

// Writes the requests of a Caro table: a move to a cell (column, row), a draw
// offer or the answer to one, and a resignation. The start and the other table
// requests are the lobby's.
class CaroService : public BoardGameService {
public:
    static CaroService& getInstance();

private:
    CaroService();
};
