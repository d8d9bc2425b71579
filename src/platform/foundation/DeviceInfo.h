#pragma once

#include <optional>
#include <string>

namespace platform {

class UserDefaults;

// Facts about the device the program runs on, as a phone would report them.
class DeviceInfo {
public:
    // Reads and keeps its settings in `settings`; null: the program's settings
    // (looked up at each use, so a test that moves them is followed).
    explicit DeviceInfo(UserDefaults* settings = nullptr) : m_settings(settings) {}
    static DeviceInfo& currentDevice();

    static constexpr const char* systemVersionKey = "deviceSystemVersion";
    static constexpr const char* modelKey = "deviceModel";
    static constexpr const char* identifierKey = "deviceIdentifier";

    // The system version the program presents itself with: the setting, else "5.1".
    std::string systemVersion() const;
    // The setting, else "iPhone".
    std::string model() const;
    // 40 hexadecimal digits, made at the first call and kept in the settings.
    std::string uniqueIdentifier();
    // The desktop has no cellular carrier.
    std::optional<std::string> carrierName() const { return std::nullopt; }
    // From the environment's locale ("vi_VN"); "en_US" when it names none.
    static std::string localeIdentifier();
    // From TZ, /etc/timezone or /etc/localtime ("Asia/Ho_Chi_Minh"); "UTC" when none says.
    static std::string timeZoneName();

    // The number on the program's icon; nothing shows it on the desktop.
    int applicationIconBadgeNumber() const { return m_badge; }
    void setApplicationIconBadgeNumber(int value) { m_badge = value; }

private:
    UserDefaults& settings() const;

    UserDefaults* m_settings;
    int m_badge = 0;
};

} // namespace platform
