/*
 * Reports Wi-Fi at the first wireless interface whose operstate reads "up", and not reachable when
 * the scan finds none.
 */
#include "platform/foundation/Reachability.h"

#include <fstream>
#include <string>

namespace platform {

namespace fs = std::filesystem;

Reachability::NetworkStatus Reachability::currentReachabilityStatus() const
{
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries, hence NotReachable,
    // instead of an exception.
    for (const auto& interface : fs::directory_iterator(m_interfaces, error)) {
        const fs::path path = interface.path();
        if (!fs::exists(path / "wireless", error) && !fs::exists(path / "phy80211", error))
            continue;
        std::ifstream stateFile(path / "operstate");
        std::string state;
        if (std::getline(stateFile, state) && state == "up")
            return ReachableViaWiFi;
    }
    return NotReachable;
}

} // namespace platform
