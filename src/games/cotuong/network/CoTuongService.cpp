/*
 * Creates the one request writer on first use, on top of the shared MobileClient.
 */
#include "games/cotuong/network/CoTuongService.h"

#include "transport/MobileClient.h"

CoTuongService& CoTuongService::getInstance()
{
    static CoTuongService instance;
    return instance;
}

CoTuongService::CoTuongService() : BoardGameService(transport::MobileClient::getInstance()) { }
