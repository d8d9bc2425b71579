/*
 * Sends each line to the sink when one is set, else to standard error with a local time stamp.
 * format builds its text and hands it to print, which holds the mutex for the whole output, so
 * lines do not mix and the sink cannot be swapped in mid-call. A sink must therefore not log or
 * set a sink itself: the mutex cannot be taken twice by one thread.
 */
#include "platform/foundation/Log.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::mutex& logMutex()
{
    // Made at first use, so logging also works while other statics are being set up.
    static std::mutex mutex;
    return mutex;
}

Log::Sink& currentSink()
{
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::print(std::string_view line)
{
    std::lock_guard lock(logMutex());
    if (auto& sink = currentSink()) {
        sink(line);
        return;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s.%03d vuro-online %.*s\n", stamp, static_cast<int>(millis), static_cast<int>(line.size()),
        line.data());
}

void Log::format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // Measuring uses up an argument list, so it gets a copy and the real one is left for the
    // writing.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (size > 0) {
        // vsnprintf's count leaves out the closing zero: "abc" measures 3 and needs 4.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
        text.assign(buffer.data(), static_cast<std::size_t>(size));
    }
    va_end(args);
    print(text);
}

void Log::setSink(Sink sink)
{
    std::lock_guard lock(logMutex());
    currentSink() = std::move(sink);
}

} // namespace platform
