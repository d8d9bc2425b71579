/*
 * Keeps a table's popups in a list searched by class name, and opens one by adding its root view
 * to the host before telling its controller that it appears.
 */
#include "games/common/ui/TablePopups.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

void TablePopups::make(std::initializer_list<const char*> classNames)
{
    // A null result is stored under its name too. A second call appends, and the first entry of a
    // name wins in get.
    for (const char* name : classNames)
        m_popups.emplace_back(name, ScreenRegistry::make(name));
}

const std::shared_ptr<platform::ViewController>& TablePopups::get(std::string_view className) const
{
    // A miss is returned by reference as well, so it needs an object that outlives the call.
    static const std::shared_ptr<platform::ViewController> none;
    for (const auto& [name, popup] : m_popups) {
        if (name == className)
            return popup;
    }
    return none;
}

void TablePopups::present(std::string_view className, platform::View& host, bool logsMissing) const
{
    const auto& popup = get(className);
    if (!popup && logsMissing)
        ScreenRegistry::isBuilt(className);
    open(popup, host);
}

void TablePopups::open(const std::shared_ptr<platform::ViewController>& popup, platform::View& host)
{
    if (!popup)
        return;
    host.addSubview(popup->rootView());
    popup->viewWillAppear(false);
}
