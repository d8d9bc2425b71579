/*
 * Runs one blocking GET through a libcurl that is bound at run time, so every call goes through
 * the table that loadCurl returns. Each request has its own handle and its own Download, which
 * curl fills through appendToBody while stopWhenAbandoned can end the transfer. Failures become an
 * absent response and a log line, except that an abandoned request ends silently. An HTTP error
 * status is still an answer, because curl is not told to fail on it.
 */
#include "platform/foundation/HttpClient.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/SharedLibrary.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

namespace platform {

namespace {

// libcurl and the TLS libraries under it are opened by the first request.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
};

// Null when libcurl cannot be opened; the log says why, once.
const Curl* loadCurl()
{
    // A static's initializer runs once even when several threads make their first request
    // together, and a failed load is remembered too, so later requests do not try again.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        SharedLibrary library("libcurl.so.4");
        Curl curl;
        if (!library.bind(curl.global_init, "curl_global_init") || !library.bind(curl.easy_init, "curl_easy_init")
            || !library.bind(curl.easy_setopt, "curl_easy_setopt")
            || !library.bind(curl.easy_perform, "curl_easy_perform")
            || !library.bind(curl.easy_getinfo, "curl_easy_getinfo")
            || !library.bind(curl.easy_strerror, "curl_easy_strerror")
            || !library.bind(curl.easy_cleanup, "curl_easy_cleanup")) {
            Log::format("HTTP: %s", library.error().c_str());
            return std::nullopt;
        }
        // Must come before any easy handle is made; here it is done before another thread can see
        // the table.
        curl.global_init(CURL_GLOBAL_DEFAULT);
        return curl;
    }();
    return loaded ? &*loaded : nullptr;
}

// What the write callback gathers; tooLarge lets get() tell its own refusal from other write
// errors.
struct Download {
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
};

// curl calls this for each piece of the body. A body of exactly 16777216 bytes passes; with
// 16777000 held, a piece of 1000 would make 16778000 and is refused whole.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* context)
{
    auto& download = *static_cast<Download*>(context);
    const std::size_t bytes = size * count;
    if (download.body.size() + bytes > HttpClient::maxBodyBytes) {
        download.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    download.body.insert(download.body.end(), data, data + bytes);
    return bytes;
}

// curl calls this during the transfer, also while no data comes in; any value but 0 ends it. The
// flag is atomic because another thread sets it.
int stopWhenAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(abandoned)->load() ? 1 : 0;
}

// Rounds to the nearest millisecond: 0.0126 s gives 12.6 + 0.5, cut to 13. Zero or less becomes 1,
// because curl takes 0 as "use the default", which for the whole transfer means no limit.
long millisecondsOf(double seconds)
{
    return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000 + 0.5);
}

} // namespace

std::optional<HttpResponse> HttpClient::get(const std::string& url, const std::atomic<bool>* abandoned) const
{
    const Curl* api = loadCurl();
    if (!api) {
        Log::format("HTTP GET %s failed: no HTTP library", url.c_str());
        return std::nullopt;
    }
    // The unique_ptr frees the handle on every way out below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(api->easy_init(), api->easy_cleanup);
    if (!curl) {
        Log::print("HTTP: could not start a request");
        return std::nullopt;
    }
    Download download;
    char errorText[CURL_ERROR_SIZE] = "";
    CURL* handle = curl.get();
    api->easy_setopt(handle, CURLOPT_URL, url.c_str());
    api->easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for time-outs, which does not suit a program with several
    // threads.
    api->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own list, so a server cannot send the request on to a file or another
    // kind of address.
    api->easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    api->easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, millisecondsOf(m_timeouts.connectSeconds));
    api->easy_setopt(handle, CURLOPT_TIMEOUT_MS, millisecondsOf(m_timeouts.totalSeconds));
    api->easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    api->easy_setopt(handle, CURLOPT_USERAGENT, "vuro-online");
    api->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToBody);
    api->easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    api->easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    if (abandoned) {
        api->easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenAbandoned);
        // curl wants a plain void pointer; the callback only reads the flag.
        api->easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abandoned));
        // curl leaves the progress callback uncalled unless this is switched off.
        api->easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode result = api->easy_perform(handle);
    if (result != CURLE_OK) {
        if (abandoned && abandoned->load())
            return std::nullopt;
        // The size limit comes first because curl would only report a write error; the handle's
        // own text is next, being more exact than the general one for the code.
        const char* reason = download.tooLarge ? "the answer is too large"
            : *errorText                       ? errorText
                                               : api->easy_strerror(result);
        Log::format("HTTP GET %s failed: %s", url.c_str(), reason);
        return std::nullopt;
    }
    HttpResponse response;
    api->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(download.body);
    return response;
}

} // namespace platform
