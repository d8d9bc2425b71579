/*
 * Keeps one process-wide idiom in an atomic and derives screen sizes and interface file names from
 * it on each call, so a later setIdiom affects the next query but not values already handed out.
 */
#include "platform/ui/Device.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<Device::Idiom>& current()
{
    static std::atomic<Device::Idiom> idiom{Device::Idiom::Phone};
    return idiom;
}

} // namespace

Device::Idiom Device::idiom()
{
    return current().load();
}

void Device::setIdiom(Idiom idiom)
{
    current().store(idiom);
}

// Matching is exact and case-sensitive: "Tablet" is logged and becomes a phone, while a missing
// value becomes a phone without a log line.
void Device::loadIdiom(const UserDefaults& settings)
{
    const auto value = settings.stringForKey(idiomKey);
    if (value && *value != "phone" && *value != "tablet")
        Log::format("Device: unknown %s \"%s\"; using a phone", idiomKey, value->c_str());
    setIdiom(value && *value == "tablet" ? Idiom::Pad : Idiom::Phone);
}

Size Device::screenSize()
{
    return isPad() ? Size{1024, 768} : Size{480, 320};
}

Size Device::portraitScreenSize()
{
    const Size landscape = screenSize();
    return {landscape.height, landscape.width};
}

std::string Device::interfaceFileName(std::string_view base)
{
    std::string name(base);
    if (isPad())
        name += "-iPad";
    return name;
}

} // namespace platform
