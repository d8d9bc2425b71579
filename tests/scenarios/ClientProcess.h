#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

// A program started as a process of its own, its output (both streams) going to
// a file; ended (SIGKILL) with this object if it still runs then.
class ClientProcess {
public:
    ClientProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
        const std::map<std::string, std::string>& environment, const std::filesystem::path& output);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool isRunning();
    // How it ended, once it has: "exit status N" or "killed by signal N".
    std::string howItEnded() const;
    bool endedWell() const { return m_status && WIFEXITED(*m_status) && WEXITSTATUS(*m_status) == 0; }
    // The processor time it has used so far (user and system, all threads), in
    // seconds, as the kernel counts it in /proc; nothing once it has ended.
    std::optional<double> cpuSeconds() const;
    // The same to the nanosecond (its threads that have ended included): fine
    // enough for what a few taps cost, where the 10 ms ticks of cpuSeconds()
    // are not. Nothing once it has ended.
    std::optional<double> preciseCpuSeconds() const;
    // How many times its main thread has slept and been woken so far (its
    // voluntary context switches); nothing once it has ended.
    std::optional<long long> mainThreadWakeUps() const;

    // Sends SIGTERM and waits up to `seconds` for the end; false when it still runs.
    bool terminate(double seconds);
    // Waits up to `seconds` for it to end by itself; false when it still runs.
    bool waitForEnd(double seconds);
    const std::filesystem::path& output() const { return m_output; }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::filesystem::path m_output;
};
