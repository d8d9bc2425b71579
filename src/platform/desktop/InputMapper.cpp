/*
 * Tracks one press from button down to lift or cancel, turning each step into touches for one or
 * two fingers.
 */
#include "platform/desktop/InputMapper.h"

namespace platform {

std::vector<Window::TouchInput> InputMapper::step(Touch::Phase phase, Point at)
{
    std::vector<Window::TouchInput> inputs{{primaryFinger, phase, at}};
    if (m_second)
        inputs.push_back({secondFinger, phase, mirrored(at)});
    // Lets moved drop repeats, and cancel, which gets no position, end the fingers where they last
    // were.
    m_last = at;
    return inputs;
}

std::vector<Window::TouchInput> InputMapper::buttonDown(Point at, bool withSecondFinger)
{
    if (m_down)
        return {}; // a second button while one is down adds nothing
    m_down = true;
    m_second = withSecondFinger;
    return step(Touch::Phase::Began, at);
}

std::vector<Window::TouchInput> InputMapper::moved(Point at)
{
    if (!m_down || at == m_last)
        return {};
    return step(Touch::Phase::Moved, at);
}

std::vector<Window::TouchInput> InputMapper::buttonUp(Point at)
{
    if (!m_down)
        return {};
    // Runs before the flags are cleared, because step reads m_second to lift the second finger
    // too.
    auto inputs = step(Touch::Phase::Ended, at);
    m_down = m_second = false;
    return inputs;
}

std::vector<Window::TouchInput> InputMapper::cancel()
{
    if (!m_down)
        return {};
    auto inputs = step(Touch::Phase::Cancelled, m_last);
    m_down = m_second = false;
    return inputs;
}

} // namespace platform
