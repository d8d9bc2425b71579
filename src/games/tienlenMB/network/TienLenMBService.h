#pragma once

#include "games/tienlen/network/TienLenService.h"

// The requests of the northern Tiến lên table: the southern layouts, sent by a
// service of its own.
class TienLenMBService : public TienLenService {
public:
    static TienLenMBService& getInstance();

private:
    TienLenMBService() = default;
};
