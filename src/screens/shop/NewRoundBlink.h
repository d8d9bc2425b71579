#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class View;
}

// The lottery's new-round signal: the views blink, seven fades of one second
// each, one after the other, to fully shown, hidden, shown, hidden, shown, hidden
// and shown. `atSixth` runs as the sixth fade starts. The chain stops when the
// views are gone.
class NewRoundBlink {
public:
    static constexpr int kSteps = 7;
    static constexpr double kStepSeconds = 1.0;

    static void run(std::vector<std::weak_ptr<platform::View>> views, std::function<void()> atSixth);

private:
    static void step(std::vector<std::weak_ptr<platform::View>> views, std::function<void()> atSixth, int index);
};
