/*
 * Runs an X server as a child process for as long as the object lives. The constructor spawns it
 * with the write end of a pipe and blocks until the chosen display number comes back, from which
 * it builds the name. The destructor ends and reaps the child, so users of the display must finish
 * first.
 */
#include "VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

VirtualDisplay::VirtualDisplay(int width, int height)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
    // The server writes the display number it chose to the descriptor named by -displayfd.
    std::vector<std::string> words{"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not change or grow before the spawn.
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns its error number instead of setting errno.
    if (failed != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(failed));
    }
    std::string number;
    // Reads byte by byte up to the newline, so "99\n" gives ":99". With the parent's write end
    // closed, a server that dies ends the loop by end of file; silence ends it after 30 seconds.
    for (;;) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (::poll(&fd, 1, 30000) <= 0)
            break;
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (number.empty()) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        throw std::runtime_error("Xvfb did not say which display it took");
    }
    m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
}
