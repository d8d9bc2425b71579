#pragma once

#include "app/model/Property.h"

#include <string>

// One entry of the server list: the name shown, the host and the port as text.
class Server {
    VURO_OBJECT(std::string, sNAME, setSNAME)
    VURO_OBJECT(std::string, sIP, setSIP)
    VURO_OBJECT(std::string, sPORT, setSPORT)
};
