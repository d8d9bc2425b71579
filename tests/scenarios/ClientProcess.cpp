/*
 * Starts a program with posix_spawn, watches it, and measures what it costs from the kernel's own
 * figures. The end of the process is noticed only when isRunning() polls for it; the status stored
 * in m_status then answers later questions. waitForEnd(), terminate() and the destructor go
 * through isRunning(), while howItEnded() and the measuring methods only read m_status, so they
 * know of an end after one of the others has seen it.
 */
#include "ClientProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <unistd.h>

extern char** environ;

ClientProcess::ClientProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
    const std::map<std::string, std::string>& environment, const std::filesystem::path& output)
    : m_output(output)
{
    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Split at the first equals sign, so a value may hold more of them: A=b=c gives A and b=c.
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    // Given variables replace inherited ones of the same name; the map keeps one entry for each
    // name.
    for (const auto& [name, value] : environment)
        variables[name] = value;
    std::vector<std::string> environmentTexts;
    for (const auto& [name, value] : variables)
        environmentTexts.push_back(name + "=" + value);

    // Both arrays point into the strings above, so those vectors must not change until posix_spawn
    // has returned. The null at the end of each marks where it stops.
    std::vector<char*> argv, envp;
    for (auto& text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    for (auto& text : environmentTexts)
        envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the file, emptied first, and standard error a
    // duplicate of it, so both streams share one position and do not overwrite each other. The
    // order counts: the duplicate is taken from the descriptor just opened.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // posix_spawn returns its error number and does not report through errno.
    const int failed = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(failed));
}

ClientProcess::~ClientProcess()
{
    if (isRunning()) {
        ::kill(m_pid, SIGKILL);
        // Waiting after the kill collects the process, which would otherwise stay as a zombie.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

bool ClientProcess::isRunning()
{
    // A collected process is not asked for again: its id may by now belong to another one.
    if (m_status)
        return false;
    int status = 0;
    const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
    if (ended == m_pid) {
        m_status = status;
        return false;
    }
    return true;
}

std::string ClientProcess::howItEnded() const
{
    if (!m_status)
        return "still running";
    if (WIFEXITED(*m_status))
        return "exit status " + std::to_string(WEXITSTATUS(*m_status));
    if (WIFSIGNALED(*m_status))
        return "killed by signal " + std::to_string(WTERMSIG(*m_status));
    return "ended";
}

bool ClientProcess::waitForEnd(double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The end is looked for before the clock, so zero seconds still gives one look.
    while (isRunning()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ClientProcess::terminate(double seconds)
{
    if (!isRunning())
        return true;
    ::kill(m_pid, SIGTERM);
    return waitForEnd(seconds);
}

std::optional<double> ClientProcess::cpuSeconds() const
{
    if (m_status)
        return std::nullopt;
    std::ifstream in("/proc/" + std::to_string(m_pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The program's name, in parentheses, may hold spaces: the fields after it
    // are counted from its closing parenthesis. utime and stime are the 14th
    // and 15th fields of the line, the 12th and 13th after the name.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Skips fields 3 to 13 of the line, eleven of them, so the next two read are utime and stime.
    for (int i = 0; i < 11 && fields >> field; ++i) { }
    unsigned long long user = 0, system = 0;
    if (!(fields >> user >> system))
        return std::nullopt;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    // Ticks over ticks per second: 150 user and 50 system ticks at 100 a second give 2.0 seconds.
    return ticks > 0 ? static_cast<double>(user + system) / static_cast<double>(ticks) : std::optional<double>{};
}

std::optional<double> ClientProcess::preciseCpuSeconds() const
{
    if (m_status)
        return std::nullopt;
    // The kernel's processor clock of the whole process: every thread's time
    // to the nanosecond, those that have ended included (a sum over
    // /proc/<pid>/task/*/schedstat would lose theirs).
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(m_pid, &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

std::optional<long long> ClientProcess::mainThreadWakeUps() const
{
    if (m_status)
        return std::nullopt;
    // The process's own status is its first thread's, the one that runs main().
    std::ifstream in("/proc/" + std::to_string(m_pid) + "/status");
    const std::string key = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(in, line);) {
        // The status file also has a nonvoluntary_ctxt_switches line that contains this key, so
        // the line must start with it.
        if (line.starts_with(key))
            return std::stoll(line.substr(key.size()));
    }
    return std::nullopt;
}
