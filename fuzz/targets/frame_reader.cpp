// The connection's frame reader, fed the input as the byte stream a server sends
// after the handshake, over a real loopback connection.
//
// The cipher is keyed by the client's clock, so the input could never aim at a
// plaintext. Each frame body is therefore taken as the cipher's message form
// with its words in the clear, and this server enciphers every whole block with
// the session key before sending: what the client deciphers is what the input
// holds. The stream is otherwise sent as it stands, lengths and all.
// Libraries: transport

#include "FuzzCheck.h"

#include "platform/foundation/RunLoop.h"
#include "transport/IMessageListener.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"
#include "transport/TEA.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

using transport::Message;
using transport::MobileClient;
using transport::TEA;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Delivered = std::pair<std::int16_t, Bytes>;

constexpr double kTimeout = 10.0;

std::uint32_t wordAt(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void putWord(std::uint8_t* bytes, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
}

class Recorder : public transport::IMessageListener {
public:
    // Each event also wakes the main loop, which waits for it.
    void onConnectionOK() override { ++connected, wake(); }
    void onConnectionFail() override { ++failed, wake(); }
    void onDisconnected() override { ++disconnected, wake(); }
    void onMessage(Message& message) override
    {
        std::lock_guard lock(mutex);
        messages.emplace_back(message.commandId(), message.data());
    }

    static void wake()
    {
        platform::RunLoop::main().post([] {});
    }

    std::atomic<int> connected{0}, failed{0}, disconnected{0};
    std::mutex mutex;
    std::vector<Delivered> messages;
};

// The stream as sent, with each body's whole blocks enciphered, and the messages
// the client must deliver from it, in order.
struct Script {
    Bytes stream;
    std::vector<Delivered> expected;
};

Script scriptFrom(const std::uint8_t* data, std::size_t size, const TEA& tea)
{
    Script script{Bytes(data, data + size), {}};
    std::size_t at = 0;
    while (at + 4 <= size) {
        const auto length = static_cast<std::int32_t>(wordAt(data + at));
        at += 4;
        if (length < 1)
            continue; // logged and skipped by the reader
        if (length > MobileClient::kMaxFrameLength || at + static_cast<std::size_t>(length) > size)
            break; // the connection closes
        const std::size_t body = at + 1;
        const std::size_t bodySize = static_cast<std::size_t>(length) - 1;
        at += static_cast<std::size_t>(length);
        if (bodySize == 0)
            continue;
        for (std::size_t block = body + 4; block + 8 <= body + bodySize; block += 8) {
            std::uint32_t y = wordAt(data + block), z = wordAt(data + block + 4);
            tea.encipherBlock(y, z);
            putWord(script.stream.data() + block, y);
            putWord(script.stream.data() + block + 4, z);
        }
        // The message form: a length, then that many bytes in whole blocks.
        if (bodySize % 4 != 0 || (bodySize / 4) % 2 == 0)
            continue;
        const auto plainLength = static_cast<std::int32_t>(wordAt(data + body));
        if (plainLength < 2 || static_cast<std::size_t>(plainLength) > bodySize - 4)
            continue; // nothing, or no command id
        const std::uint8_t* plain = data + body + 4;
        script.expected.emplace_back(static_cast<std::int16_t>(plain[0] << 8 | plain[1]), Bytes(plain + 2, plain + plainLength));
    }
    return script;
}

class LoopbackServer {
public:
    LoopbackServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        FUZZ_CHECK(m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0
            && ::listen(m_fd, 8) == 0 && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        m_port = ntohs(address.sin_port);
        ::fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }

    std::uint16_t port() const { return m_port; }

    // Runs the main loop (which drives the client's handshake) until a client has
    // connected and sent its 9 handshake bytes; answers the accepted socket and the key.
    std::optional<std::pair<int, std::int64_t>> acceptHandshake()
    {
        int client = -1;
        std::array<std::uint8_t, 9> handshake{};
        std::size_t got = 0;
        const bool done = platform::RunLoop::main().waitUntil(
            [&] {
                if (client < 0) {
                    client = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                    if (client < 0)
                        return false;
                }
                // The handshake comes from a thread of the client: wait for it
                // here a moment rather than for the main loop's next turn.
                pollfd readable{client, POLLIN, 0};
                ::poll(&readable, 1, 2);
                const ssize_t n = ::read(client, handshake.data() + got, handshake.size() - got);
                if (n > 0)
                    got += static_cast<std::size_t>(n);
                return got == handshake.size();
            },
            kTimeout);
        if (!done) {
            if (client >= 0)
                ::close(client);
            return std::nullopt;
        }
        std::int64_t key = 0;
        for (std::size_t i = 1; i < handshake.size(); ++i)
            key = static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << 8 | handshake[i]);
        ::fcntl(client, F_SETFL, 0);
        return std::pair{client, key};
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

LoopbackServer* server;

void writeAll(int fd, const Bytes& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the client closed first: what it read is checked all the same
        written += static_cast<std::size_t>(n);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::RunLoop::main().bindToCurrentThread();
    server = new LoopbackServer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Recorder recorder;
    auto& client = MobileClient::getInstance();
    client.setDelegate(&recorder);
    FUZZ_CHECK(client.connectToHost("127.0.0.1", server->port()));
    const auto accepted = server->acceptHandshake();
    FUZZ_CHECK(accepted);
    const auto [socket, key] = *accepted;
    FUZZ_CHECK(platform::RunLoop::main().waitUntil([&] { return recorder.connected == 1; }, kTimeout));

    const Script script = scriptFrom(data, size, TEA::withLongkey(key));
    writeAll(socket, script.stream);
    ::shutdown(socket, SHUT_WR);

    // Whatever the stream holds, the connection ends once the server has gone,
    // and reports it exactly once.
    FUZZ_CHECK(platform::RunLoop::main().waitUntil([&] { return recorder.disconnected + recorder.failed > 0; }, kTimeout));
    ::close(socket);
    FUZZ_CHECK(client.countOfGetSize() <= static_cast<std::int64_t>(size));
    MobileClient::resetForTesting();
    platform::RunLoop::main().runUntilIdle();
    FUZZ_CHECK(recorder.disconnected == 1 && recorder.failed == 0);

    // Every whole frame before the end is delivered, in order, and nothing else.
    std::lock_guard lock(recorder.mutex);
    FUZZ_CHECK(recorder.messages == script.expected);
    return 0;
}
