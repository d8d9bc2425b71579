/*
 * Splits the server list text into servers and moves that text between the list server and the
 * user settings. A fetch reads the text, stores it if it named a server, and then reports. The
 * settings hold the raw text, not the servers, so whoever takes the cached copy must pass it
 * through read() again.
 */
#include "screens/lobby/ServerList.h"

#include "app/Resources.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"

#include <cctype>
#include <limits>

namespace {

constexpr const char* kCacheKey = "serverdata";

} // namespace

ServerList::Reading ServerList::read(std::string_view text)
{
    // For "A|h:5;" the first round keeps server A with host h and port 5; the second meets the
    // empty entry after the ";" and returns that one server together with the failure.
    Reading reading;
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = text.find(';', start);
        const std::string_view entry
            = text.substr(start, separator == std::string_view::npos ? std::string_view::npos : separator - start);
        const std::size_t bar = entry.find('|');
        const std::size_t colon = entry.find(':');
        // The order check also protects the host's length below, colon - bar - 1, which would wrap
        // around to a huge number if the ":" came first.
        if (bar == std::string_view::npos || colon == std::string_view::npos || colon < bar) {
            reading.failure = kMalformedEntry;
            return reading;
        }
        Server server;
        server.setSNAME(std::string(entry.substr(0, bar)));
        server.setSIP(std::string(entry.substr(bar + 1, colon - bar - 1)));
        server.setSPORT(std::string(entry.substr(colon + 1)));
        reading.servers.push_back(std::move(server));
        if (separator == std::string_view::npos)
            return reading;
        start = separator + 1;
    }
}

int32_t ServerList::portNumber(std::string_view port)
{
    std::size_t at = 0;
    // The cast matters: isspace and isdigit are undefined for negative char values, which bytes
    // above 127 can be.
    while (at < port.size() && std::isspace(static_cast<unsigned char>(port[at])))
        ++at;
    bool negative = false;
    if (at < port.size() && (port[at] == '+' || port[at] == '-'))
        negative = port[at++] == '-';
    // Far past the range of a port, the value stops growing instead of overflowing.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    // Held at 2147483648, one past the largest int32, because the smallest int32 has that size: a
    // negated value still fits, and a positive one is cut to 2147483647 on return.
    int64_t value = 0;
    for (; at < port.size() && std::isdigit(static_cast<unsigned char>(port[at])); ++at)
        value = std::min(value * 10 + (port[at] - '0'), kLimit);
    if (negative)
        return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

std::optional<std::string> ServerList::cachedText()
{
    auto text = platform::UserDefaults::standardUserDefaults().stringForKey(kCacheKey);
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

std::unique_ptr<platform::HttpFetch> ServerList::fetch(FetchCompletion completion)
{
    const std::string address = Resources::getInstance().configText("LinkServer").value_or("");
    return std::make_unique<platform::HttpFetch>(address, kFetchTimeoutSeconds,
        [completion = std::move(completion)](std::optional<platform::HttpResponse> response) {
            // Stays without text or servers when the fetch brought nothing usable. The completion
            // runs even then, so the caller can end its waiting state.
            Fetched fetched;
            std::optional<std::string> text;
            if (response && response->status >= 200 && response->status < 300)
                text = response->utf8Text();
            else if (response)
                platform::Log::format("server list: the list server answered %ld", response->status);
            if (text) {
                fetched.gotText = true;
                fetched.reading = read(*text);
                // A text that names no server is not kept: the next showing asks
                // again instead of showing an empty list for good.
                if (!fetched.reading.servers.empty()) {
                    auto& settings = platform::UserDefaults::standardUserDefaults();
                    settings.setString(*text, kCacheKey);
                    settings.synchronize();
                }
            }
            completion(std::move(fetched));
        });
}
