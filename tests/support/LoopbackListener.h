#pragma once

#include <cstdint>

namespace testing_support {

// A TCP listener on 127.0.0.1 with a port the system picks.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::uint16_t port() const { return m_port; }
    int fd() const { return m_fd; }

    // The next incoming connection (a blocking descriptor the caller owns), or
    // -1 when none arrives within the time-out.
    int accept(double timeoutSeconds);

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

} // namespace testing_support
