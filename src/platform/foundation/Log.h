#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The program's log: one line per call, safe from any thread. Lines go to the
// standard error stream unless a sink (a test's capture) takes them.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void print(std::string_view line);
    // printf-style; the compiler checks the arguments against the format.
    static void format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // Replaces where lines go; an empty sink restores the standard error stream.
    static void setSink(Sink sink);
};

} // namespace platform
