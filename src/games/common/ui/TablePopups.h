#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class View;
class ViewController;
} // namespace platform

// The popups a table opens over itself (stake, password, invitation, chat,
// player menu, gifts...), made once by class name when the table loads. A
// class not built in this client gives no popup, and its button does nothing.
class TablePopups {
public:
    void make(std::initializer_list<const char*> classNames);
    // The popup of that class; null when it is not made.
    const std::shared_ptr<platform::ViewController>& get(std::string_view className) const;
    // Lays the popup over `host` and lets it slide in. A class that is not built
    // is named in the log when `logsMissing`.
    void present(std::string_view className, platform::View& host, bool logsMissing = false) const;
    static void open(const std::shared_ptr<platform::ViewController>& popup, platform::View& host);

private:
    std::vector<std::pair<std::string, std::shared_ptr<platform::ViewController>>> m_popups;
};
