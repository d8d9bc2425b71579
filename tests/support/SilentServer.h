#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// An address on 127.0.0.1 where a connection neither opens nor fails: the
// listener's queue of waiting connections is full, so the system drops every
// further attempt's first packet and the attempt keeps waiting.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    std::uint16_t port() const { return m_port; }

private:
    void closeAll();
    [[noreturn]] void fail(const char* what);

    int m_listener = -1;
    int m_queued = -1; // the one connection that fills the queue
    std::uint16_t m_port = 0;
};

} // namespace testing_support
