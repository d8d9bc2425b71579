#include "platform/foundation/HttpClient.h"

#include "platform/foundation/Log.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {

namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
};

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

int stopWhenAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(abandoned)->load() ? 1 : 0;
}

long milliseconds(double seconds)
{
    return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000 + 0.5);
}

} // namespace

std::optional<HttpResponse> HttpClient::get(const std::string& url, const std::atomic<bool>* abandoned) const
{
    initialiseCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        Log::print("HTTP: could not start a request");
        return std::nullopt;
    }
    Download download;
    char errorText[CURL_ERROR_SIZE] = "";
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(m_timeouts.connectSeconds));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds(m_timeouts.totalSeconds));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "vuro-online");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    if (abandoned) {
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &stopWhenAbandoned);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abandoned));
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        if (abandoned && abandoned->load())
            return std::nullopt;
        const char* reason = download.tooLarge ? "the answer is too large"
            : *errorText                       ? errorText
                                               : curl_easy_strerror(result);
        Log::format("HTTP GET %s failed: %s", url.c_str(), reason);
        return std::nullopt;
    }
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(download.body);
    return response;
}

} // namespace platform
