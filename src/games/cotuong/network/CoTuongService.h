#pragma once

#include "games/common/ui/BoardGameService.h"

// Writes the requests of a Cờ tướng table: a move (squares as one-byte codes in
// the first mover's frame), a draw offer or the answer to one, and a
// resignation. The other table requests are the lobby's.
class CoTuongService : public BoardGameService {
public:
    static CoTuongService& getInstance();

private:
    CoTuongService();
};
