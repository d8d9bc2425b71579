#pragma once

#include "platform/foundation/RunLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class View;

// The animations started together (one block, one begin/commit, or one
// key-path animation), which end together and report once.
class AnimationGroup {
public:
    std::string name;
    std::function<void(bool finished)> completion;
    std::function<void(const std::string& name, bool finished)> didStop;

    double end = 0;
    int outstanding = 0; // animations still running
    bool cut = false;    // one of them was cut short
    bool committed = false;
    bool done = false;   // reported
    RunLoop::TimerId timer = 0;
    std::vector<std::weak_ptr<View>> views;
};

} // namespace platform
