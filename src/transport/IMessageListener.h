#pragma once

namespace transport {

class Message;

// What the connection reports, each on the thread that noticed it (see
// MobileClient). Exactly one of onConnectionFail and onDisconnected follows
// every connection attempt that started, unless it was closed silently.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;

    // The handshake is out and both connection threads run. On a start-up thread.
    virtual void onConnectionOK() = 0;
    // The attempt ended before the connection was up.
    virtual void onConnectionFail() = 0;
    // An established connection (or one closed with disconnect) ended.
    virtual void onDisconnected() = 0;
    // One message from the server, on the reading thread, in arrival order. The
    // message belongs to the connection and lives until this returns.
    virtual void onMessage(Message& message) = 0;
    // Part of the interface the lobby implements; the connection never calls it.
    virtual void didWriteDataWithTag(long tag) { (void)tag; }
};

} // namespace transport
