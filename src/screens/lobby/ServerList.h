#pragma once

#include "app/model/Server.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class HttpFetch;
}

// The list of game servers as the list server publishes it, and its copy in the
// user settings ("serverdata") that the server list and the registration screen
// share.
//
// The text: entries separated by ";", each a name, "|", a host, ":" and a port,
// with nothing trimmed. The name runs to the entry's first "|", the host from
// there to its first ":", the port is the rest of the entry. Reading stops at
// the first entry without a "|", without a ":" or with its ":" before its "|"
// (the empty entry after a trailing ";" and an empty text included); the
// servers before it are kept.
class ServerList {
public:
    struct Reading {
        std::vector<Server> servers;
        // The name of what stopped the reading, when something did.
        std::optional<std::string> failure;
    };
    // What a fetch gives: no text at all (no answer, an error status, bytes that
    // are not UTF-8), or the text read.
    struct Fetched {
        bool gotText = false;
        Reading reading;
    };
    using FetchCompletion = std::function<void(Fetched)>;

    static constexpr const char* kMalformedEntry = "MalformedServerEntry";
    // The user waits no longer than this for the list server.
    static constexpr double kFetchTimeoutSeconds = 10;

    static Reading read(std::string_view text);
    // The port as a decimal number: leading spaces skipped, an optional sign,
    // digits up to the first other character; no digits give 0.
    static int32_t portNumber(std::string_view port);

    // The stored text, when there is one other than "".
    static std::optional<std::string> cachedText();
    // Fetches the text from the configured address ("LinkServer") on a worker
    // thread, stores it (written through) when it names at least one server,
    // and reports on the main thread. Destroying the returned fetch drops the
    // report.
    static std::unique_ptr<platform::HttpFetch> fetch(FetchCompletion completion);
};
