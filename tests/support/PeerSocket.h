#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace testing_support {

// The far end of a test connection, driven step by step with time-outs.
class PeerSocket {
public:
    explicit PeerSocket(int fd = -1) : m_fd(fd) {}
    ~PeerSocket();
    PeerSocket(PeerSocket&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    PeerSocket& operator=(PeerSocket&& other) noexcept;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // Exactly `count` bytes, or nothing when they do not all arrive in time or
    // the connection ends first.
    std::optional<std::vector<std::uint8_t>> readExactly(std::size_t count, double timeoutSeconds);
    // Whether the other side closed (end of stream or reset) within the time-out;
    // bytes that arrive meanwhile are discarded.
    bool waitForEnd(double timeoutSeconds);
    bool writeAll(std::span<const std::uint8_t> bytes);
    void close();

private:
    int m_fd;
};

} // namespace testing_support
