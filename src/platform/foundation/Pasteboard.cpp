/*
 * Stores the last text set, with no value before the first, and passes each new text to an
 * optional handler.
 */
#include "platform/foundation/Pasteboard.h"

namespace platform {

Pasteboard& Pasteboard::generalPasteboard()
{
    static Pasteboard pasteboard;
    return pasteboard;
}

void Pasteboard::setString(const std::string& text)
{
    std::function<void(const std::string&)> changed;
    {
        std::lock_guard lock(m_mutex);
        m_text = text;
        // Copied so that the call below runs with the mutex free and the handler may use this
        // pasteboard.
        changed = m_changed;
    }
    if (changed)
        changed(text);
}

std::optional<std::string> Pasteboard::string() const
{
    std::lock_guard lock(m_mutex);
    return m_text;
}

void Pasteboard::setChangeHandler(std::function<void(const std::string&)> handler)
{
    std::lock_guard lock(m_mutex);
    m_changed = std::move(handler);
}

} // namespace platform
