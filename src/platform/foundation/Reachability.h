#pragma once

#include <filesystem>

namespace platform {

// Whether the machine is on a local Wi-Fi network. The desktop has no cellular
// network, so the answer is Wi-Fi or not reachable.
class Reachability {
public:
    enum NetworkStatus { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };

    // Looks at the network interfaces the kernel lists under `interfaces`.
    explicit Reachability(std::filesystem::path interfaces = "/sys/class/net") : m_interfaces(std::move(interfaces)) {}

    static Reachability reachabilityForLocalWiFi() { return Reachability(); }

    // Wi-Fi when a wireless interface is up.
    NetworkStatus currentReachabilityStatus() const;
    // Changes are never observed by the program, so there is nothing to start.
    bool startNotifier() { return true; }

private:
    std::filesystem::path m_interfaces;
};

} // namespace platform
