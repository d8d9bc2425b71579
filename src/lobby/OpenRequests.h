#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

// What each request of one kind asked for, oldest first, for replies that do not
// repeat it: the server answers requests of a kind in the order they were sent.
// The sending thread adds, the reading thread takes.
template <class Value>
class OpenRequests {
public:
    // A server that never answers must not make the list grow without end: past
    // this many open requests the oldest is forgotten.
    static constexpr std::size_t kMaxOpen = 64;

    void push(Value value)
    {
        std::lock_guard lock(m_mutex);
        if (m_values.size() == kMaxOpen)
            m_values.pop_front();
        m_values.push_back(std::move(value));
    }

    // What the oldest request still unanswered asked for; nothing when none is.
    std::optional<Value> take()
    {
        std::lock_guard lock(m_mutex);
        if (m_values.empty())
            return std::nullopt;
        Value value = std::move(m_values.front());
        m_values.pop_front();
        return value;
    }

    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_values.clear();
    }

private:
    std::mutex m_mutex;
    std::deque<Value> m_values;
};
