#pragma once

#include <string>
#include <sys/types.h>

// A virtual X server (Xvfb) of its own, on a display number it picks itself, so
// that several runs can each have one at the same time. Ended with the object.
class VirtualDisplay {
public:
    // Throws std::runtime_error when Xvfb cannot be started.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N"
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};
