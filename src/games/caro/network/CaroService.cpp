/*
 * Creates the one Caro service on first use, writing through the shared MobileClient.
 */
#include "games/caro/network/CaroService.h"

#include "transport/MobileClient.h"

CaroService& CaroService::getInstance()
{
    static CaroService instance;
    return instance;
}

CaroService::CaroService() : BoardGameService(transport::MobileClient::getInstance()) { }
