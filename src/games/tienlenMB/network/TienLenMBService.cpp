/*
 * Holds the one northern service, built on first use.
 */
#include "games/tienlenMB/network/TienLenMBService.h"

TienLenMBService& TienLenMBService::getInstance()
{
    static TienLenMBService instance;
    return instance;
}
