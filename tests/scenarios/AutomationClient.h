#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

// The harness's end of the client's UI automation socket: one request line out,
// one JSON answer line back.
class AutomationClient {
public:
    AutomationClient() = default;
    ~AutomationClient();
    AutomationClient(const AutomationClient&) = delete;
    AutomationClient& operator=(const AutomationClient&) = delete;

    // Tries to connect until `seconds` have passed or `stillWorthIt` says no.
    bool connect(const std::filesystem::path& socket, double seconds, const std::function<bool()>& stillWorthIt);
    // The answer, or {"error": ...} when none comes within `seconds`.
    nlohmann::json ask(const std::string& request, double seconds = 35);

private:
    int m_fd = -1;
    std::string m_pending;
};
