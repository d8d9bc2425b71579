#pragma once

// Told by the lobby, once, when the server has accepted the client after a
// connect; `onConnectFail` when the connection failed instead.
class ConnectOKListener {
public:
    virtual ~ConnectOKListener() = default;
    virtual void onConnectOK() = 0;
    virtual void onConnectFail() {}
};
