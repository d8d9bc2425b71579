/*
 * Answers questions about the device from settings, environment variables and system files, with a
 * fixed fallback where nothing usable is found. The identifier is the exception: it is generated
 * at random, stored in the settings and returned from there afterwards, so it stays the same for
 * as long as that entry is kept.
 */
#include "platform/foundation/DeviceInfo.h"

#include "platform/foundation/UserDefaults.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

namespace platform {

namespace {

// Accepts the form newIdentifier() makes; uppercase digits are refused.
bool isHexIdentifier(const std::string& text)
{
    return text.size() == 40 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string newIdentifier()
{
    std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::string identifier;
    for (int i = 0; i < 40; ++i)
        identifier += digits[random() % 16];
    return identifier;
}

std::string firstNonEmptyEnvironment(std::initializer_list<const char*> names)
{
    // Order is precedence, and a variable set to nothing counts as unset.
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

} // namespace

DeviceInfo& DeviceInfo::currentDevice()
{
    static DeviceInfo device;
    return device;
}

UserDefaults& DeviceInfo::settings() const
{
    return m_settings ? *m_settings : UserDefaults::standardUserDefaults();
}

std::string DeviceInfo::systemVersion() const
{
    auto version = settings().stringForKey(systemVersionKey);
    return version && !version->empty() ? *version : "5.1";
}

std::string DeviceInfo::model() const
{
    auto model = settings().stringForKey(modelKey);
    return model && !model->empty() ? *model : "iPhone";
}

std::string DeviceInfo::uniqueIdentifier()
{
    // Both threads may ask first; one identifier must win and be kept.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // A kept value of the wrong form is replaced, not returned.
    if (auto kept = settings().stringForKey(identifierKey); kept && isHexIdentifier(*kept))
        return *kept;
    const std::string identifier = newIdentifier();
    settings().setString(identifier, identifierKey);
    return identifier;
}

std::string DeviceInfo::localeIdentifier()
{
    std::string locale = firstNonEmptyEnvironment({"LC_ALL", "LC_MESSAGES", "LANG"});
    // "de_DE.UTF-8@euro" becomes "de_DE"; with neither mark, find_first_of gives npos and the
    // whole string stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the cut, so "C.UTF-8" also counts as "C".
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return "en_US";
    return locale;
}

std::string DeviceInfo::timeZoneName()
{
    std::string zone = firstNonEmptyEnvironment({"TZ"});
    if (!zone.empty() && zone[0] == ':')
        zone.erase(0, 1);
    // Nine is the length of "zoneinfo/": "/usr/share/zoneinfo/Europe/Paris" leaves "Europe/Paris".
    if (const auto at = zone.find("zoneinfo/"); at != std::string::npos)
        zone.erase(0, at + 9);
    if (!zone.empty())
        return zone;
    std::ifstream file("/etc/timezone");
    if (std::getline(file, zone) && !zone.empty())
        return zone;
    std::error_code error;
    // The error_code overload returns an empty path instead of throwing when the link cannot be
    // read.
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    if (const auto at = target.find("zoneinfo/"); !error && at != std::string::npos)
        return target.substr(at + 9);
    return "UTC";
}

} // namespace platform
