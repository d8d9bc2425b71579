#include "platform/foundation/HttpFetch.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

struct HttpFetch::State {
    std::string url;
    // Shared with the worker's record, so that the program's end can stop it too.
    std::shared_ptr<std::atomic<bool>> abandoned = std::make_shared<std::atomic<bool>>(false);
    // Main thread only.
    Completion completion;
    RunLoop::TimerId timeout = 0;

    // Hands the outcome over once; later outcomes (the worker after a time-out,
    // the time-out after the worker) find nothing to call.
    void finish(std::optional<HttpResponse> outcome)
    {
        if (!completion)
            return;
        auto done = std::move(completion);
        completion = nullptr;
        abandoned->store(true);
        RunLoop::main().cancel(timeout);
        done(std::move(outcome));
    }
};

namespace {

// The workers, joined once they have ended (at the next start) and all together,
// told to give up, when the program ends, so none outlives the run loop it
// reports to.
class Workers {
public:
    ~Workers() { joinAll(); }

    void start(std::function<void()> body, std::shared_ptr<std::atomic<bool>> abandoned)
    {
        joinFinished();
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard lock(m_mutex);
        m_threads.push_back({std::thread([body = std::move(body), finished] {
            body();
            finished->store(true);
        }),
            finished, std::move(abandoned)});
    }

    void joinAll()
    {
        std::list<Worker> all;
        {
            std::lock_guard lock(m_mutex);
            all.swap(m_threads);
        }
        for (auto& worker : all)
            worker.abandoned->store(true);
        for (auto& worker : all)
            worker.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
        std::shared_ptr<std::atomic<bool>> abandoned;
    };

    void joinFinished()
    {
        std::list<Worker> done;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                auto next = std::next(it);
                if (it->finished->load())
                    done.splice(done.end(), m_threads, it);
                it = next;
            }
        }
        for (auto& worker : done)
            worker.thread.join();
    }

    std::mutex m_mutex;
    std::list<Worker> m_threads;
};

Workers& workers()
{
    static Workers instance;
    return instance;
}

// The worker's own limits only end a transfer that nobody abandons; the
// caller's time-out decides what the user sees.
constexpr HttpClient::Timeouts kWorkerTimeouts{20, 60};

} // namespace

HttpFetch::HttpFetch(std::string url, double timeoutSeconds, Completion completion)
    : m_state(std::make_shared<State>())
{
    m_state->url = std::move(url);
    m_state->completion = std::move(completion);
    std::weak_ptr<State> weak = m_state;
    m_state->timeout = RunLoop::main().schedule(timeoutSeconds, [weak] {
        if (auto state = weak.lock()) {
            Log::format("HTTP GET %s: no answer in time", state->url.c_str());
            state->finish(std::nullopt);
        }
    });
    try {
        workers().start(
            [url = m_state->url, abandoned = m_state->abandoned, weak] {
                auto response = HttpClient(kWorkerTimeouts).get(url, abandoned.get());
                if (abandoned->load())
                    return;
                dispatchToMain([weak, response = std::move(response)]() mutable {
                    if (auto state = weak.lock())
                        state->finish(std::move(response));
                });
            },
            m_state->abandoned);
    } catch (const std::system_error& error) {
        Log::format("HTTP GET %s: cannot start a worker: %s", m_state->url.c_str(), error.what());
        // Reported on a later turn, as an answer would be.
        dispatchToMain([weak] {
            if (auto state = weak.lock())
                state->finish(std::nullopt);
        });
    }
}

HttpFetch::~HttpFetch() { cancel(); }

bool HttpFetch::isRunning() const { return static_cast<bool>(m_state->completion); }

void HttpFetch::cancel()
{
    m_state->completion = nullptr;
    m_state->abandoned->store(true);
    RunLoop::main().cancel(m_state->timeout);
}

void HttpFetch::joinWorkersForTesting() { workers().joinAll(); }

} // namespace platform
