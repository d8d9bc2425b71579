#pragma once

#include "platform/ui/Rect.h"

#include <memory>

namespace platform {
class RefreshTableHeaderView;
} // namespace platform

// The pull-to-refresh header of the room list and the board grid, with its
// captions in the current language.
class LobbyRefresh {
public:
    static std::shared_ptr<platform::RefreshTableHeaderView> makeHeader(const platform::Rect& frame);
};
