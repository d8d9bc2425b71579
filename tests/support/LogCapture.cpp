/*
 * Collects log lines by installing a sink that appends to a shared list, with one mutex guarding
 * the list against threads that log while a test reads it.
 */
#include "support/LogCapture.h"

#include "platform/foundation/Log.h"

namespace testing_support {

LogCapture::LogCapture()
{
    platform::Log::setSink([this](std::string_view line) {
        std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    });
}

LogCapture::~LogCapture()
{
    // The sink holds this object's address, so it must be gone before the members are destroyed.
    platform::Log::setSink({});
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard lock(m_mutex);
    // A copy, so the caller can walk it unlocked while logging goes on.
    return m_lines;
}

bool LogCapture::contains(const std::string& text) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

void LogCapture::clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

} // namespace testing_support
