#pragma once

#include "platform/foundation/HttpClient.h"
#include "platform/foundation/HttpResponse.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A GET that runs on a worker thread and reports on the main thread, so the
// window keeps drawing while a page or list loads. The outcome is the answer,
// or nothing when the request failed or did not end within the time-out. The
// time-out runs on the main loop's clock, so it holds for the user whatever the
// network does (and tests move it by hand).
//
// Made, cancelled and destroyed on the main thread. The completion runs at
// most once; never after cancel() or the fetch's destruction, which also make
// the worker give up the transfer.
class HttpFetch {
public:
    using Completion = std::function<void(std::optional<HttpResponse>)>;

    HttpFetch(std::string url, double timeoutSeconds, Completion completion);
    ~HttpFetch();
    HttpFetch(const HttpFetch&) = delete;
    HttpFetch& operator=(const HttpFetch&) = delete;

    // Whether the completion is still to come.
    bool isRunning() const;
    void cancel();

    // Waits for every worker still running to end. Tests only, between cases.
    static void joinWorkersForTesting();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace platform
