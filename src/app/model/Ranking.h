#pragma once

#include "app/model/Property.h"

#include <cstdint>
#include <string>

// One ranking category: the game it ranks and its title.
class Ranking {
    VURO_VALUE(int8_t, gameId, setGameId, 0)
    VURO_OBJECT(std::string, info, setInfo)
};
