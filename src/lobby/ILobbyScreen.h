#pragma once

// Base of every screen interface the lobby hands replies to. A screen on the
// navigation stack that takes lobby replies implements one of them; the lobby
// asks which it is only of the screen on top.
class ILobbyScreen {
public:
    virtual ~ILobbyScreen() = default;
};
