#pragma once

#include "platform/ui/InterfaceTable.h"

#include <memory>
#include <string_view>

namespace platform {

class View;

// Something a layout file can be loaded for: it names the outlets and actions
// the file may use (see InterfaceTable), and hears of each outlet bound.
class InterfaceOwner {
public:
    virtual ~InterfaceOwner() = default;

    virtual const InterfaceTable& interfaceTable() const = 0;
    virtual void didBindOutlet(std::string_view name, const std::shared_ptr<View>& view)
    {
        (void)name;
        (void)view;
    }
};

} // namespace platform
