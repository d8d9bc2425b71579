/*
 * Builds an address that leaves callers waiting, by listening with the smallest queue and then
 * filling it with a connection of its own. Both descriptors must stay open for the object's
 * lifetime, or the queue would have room again.
 */
#include "support/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

SilentServer::SilentServer()
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A backlog of 0 leaves room for one connection, which is never accepted.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        fail("SilentServer: cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
    m_queued = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_queued < 0 || ::connect(m_queued, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        fail("SilentServer: cannot fill the queue");
}

SilentServer::~SilentServer() { closeAll(); }

void SilentServer::closeAll()
{
    if (m_queued >= 0)
        ::close(m_queued);
    if (m_listener >= 0)
        ::close(m_listener);
    m_queued = m_listener = -1;
}

void SilentServer::fail(const char* what)
{
    // The destructor doesn't run when the constructor throws, so the descriptors opened so far are
    // closed here.
    closeAll();
    throw std::runtime_error(what);
}

} // namespace testing_support
