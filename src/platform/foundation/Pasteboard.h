#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The general pasteboard. The desktop layer passes what is set on to the
// system's clipboard through the change handler.
class Pasteboard {
public:
    static Pasteboard& generalPasteboard();

    void setString(const std::string& text);
    std::optional<std::string> string() const;

    void setChangeHandler(std::function<void(const std::string&)> handler);

private:
    mutable std::mutex m_mutex;
    std::optional<std::string> m_text;
    std::function<void(const std::string&)> m_changed;
};

} // namespace platform
