#pragma once

#include <memory>

namespace platform {
class Label;
}

// The title of a table popup, in white on the blue panels and in dark brown on
// the Caro table's paper ones.
struct PopupTitle {
    static void colour(const std::shared_ptr<platform::Label>& title, bool paper);
};
