#pragma once

#include "platform/foundation/HttpResponse.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Plain GET requests over http or https. A request that cannot connect within the
// connect time-out, or is not complete within the total time-out, fails, so no
// caller waits forever. Blocking: call it from a worker thread, or accept that the
// caller waits up to the total time-out.
class HttpClient {
public:
    struct Timeouts {
        double connectSeconds = 10;
        double totalSeconds = 20;
    };
    // Bodies larger than this fail rather than fill the memory.
    static constexpr std::size_t maxBodyBytes = 16 * 1024 * 1024;

    HttpClient() : HttpClient(Timeouts{}) {}
    explicit HttpClient(Timeouts timeouts) : m_timeouts(timeouts) {}

    const Timeouts& timeouts() const { return m_timeouts; }

    // The server's answer whatever its status; absent when no answer came
    // (refused, unknown host, time-out, bad address, body too large). Failures are logged.
    // When `abandoned` turns true the request stops within about a second and
    // gives nothing, so a worker whose answer nobody waits for ends soon.
    std::optional<HttpResponse> get(const std::string& url, const std::atomic<bool>* abandoned = nullptr) const;

private:
    Timeouts m_timeouts;
};

} // namespace platform
