#pragma once

#include <atomic>

// The application delegate. Here only its class-level store-review flag, which
// the lobby sets on the reading thread and UIController::checkApStore reads.
class VuroOnlineAppDelegate {
public:
    static bool switchOnSMS() { return flag().load(); }
    static void setSwitchOnSMS(bool on) { flag().store(on); }

private:
    static std::atomic<bool>& flag()
    {
        static std::atomic<bool> value { false };
        return value;
    }
};
