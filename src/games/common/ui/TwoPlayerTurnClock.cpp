#include "games/common/ui/TwoPlayerTurnClock.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "app/Util.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int64_t kBeepingSeconds = 5;

} // namespace

void TwoPlayerTurnClock::ringAt(int32_t seat, double seconds)
{
    for (int32_t each : { 0, 2 }) {
        if (auto ring = m_steps.ringOf(each)) {
            ring->stopAnimating();
            ring->setHidden(true);
            ring->setAnimationImages({});
        }
    }
    if (seat != 0 && seat != 2)
        return;
    auto ring = m_steps.ringOf(seat);
    if (!ring)
        return;
    std::vector<std::shared_ptr<const platform::Image>> frames;
    for (const auto& picture : Resources::getInstance().arrayImgCRTimer())
        frames.push_back(picture);
    ring->setAnimationImages(std::move(frames));
    ring->setAnimationDuration(seconds);
    ring->setContentMode(m_ringMode);
    ring->setAnimationRepeatCount(0);
    ring->startAnimating();
    ring->setHidden(false);
}

void TwoPlayerTurnClock::stopRings()
{
    for (int32_t seat : { 0, 2 }) {
        if (auto ring = m_steps.ringOf(seat)) {
            ring->stopAnimating();
            ring->setHidden(true);
        }
    }
}

void TwoPlayerTurnClock::tick()
{
    // One tick pending at most: a game that starts within a second of the last
    // one's end would otherwise run two clocks.
    m_calls.cancel("clock");
    if (!m_steps.running())
        return;
    // The clock keeps ticking until the server ends a late turn, but it stops
    // showing at 00:00 instead of counting into negative seconds.
    const int64_t left = m_left.fetch_sub(1) - 1;
    if (left >= 0 && left <= kBeepingSeconds)
        PlaySound::playSoundWithSource(Resources::getInstance().com_onebeep);
    const int64_t shown = std::max<int64_t>(left, 0);
    const int64_t minutes = shown / 60;
    const int64_t seconds = shown % 60;
    m_steps.show(Util::format("%02d:%02d", { static_cast<int32_t>(minutes), static_cast<int32_t>(seconds) }));
    m_calls.perform("clock", kTickSeconds, [this] { tick(); });
}
