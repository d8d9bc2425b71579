/*
 * Shows text in each bubble for a time, then whatever gathered meanwhile, or hides the bubble.
 * add() appends to the bubble's pending text and starts a hidden bubble; showNext() draws that
 * text, empties it and schedules itself again, so the chain ends at the first call that finds
 * nothing pending. replace() breaks into this chain with a line of its own.
 */
#include "games/common/ui/ChatBubbles.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageView.h"

#include <utility>

ChatBubbles::ChatBubbles(int32_t count, Options options)
    : m_options(std::move(options)), m_pending(static_cast<size_t>(count))
{
}

void ChatBubbles::clearPending()
{
    // Bubbles on show stay up and their scheduled calls remain; those calls then find nothing
    // pending and hide them.
    for (auto& line : m_pending)
        line.clear();
}

void ChatBubbles::add(int32_t bubble, const std::string& line)
{
    if (bubble < 0 || bubble >= count()) {
        platform::Log::format("chat for bubble %d ignored", bubble);
        return;
    }
    std::string& pending = m_pending[static_cast<size_t>(bubble)];
    // Lines that arrive while a bubble is shown are joined: if "a" is on show when "b" and "c"
    // come, the next text is "b, c".
    pending = pending.empty() ? line : Util::format("%@, %@", { pending, line });
    auto chat = m_options.bubbleOf(bubble);
    if (chat && chat->isHidden())
        showNext(bubble);
}

void ChatBubbles::showNext(int32_t bubble)
{
    if (bubble < 0 || bubble >= count())
        return;
    auto chat = m_options.bubbleOf(bubble);
    if (!chat)
        return;
    std::string& pending = m_pending[static_cast<size_t>(bubble)];
    if (pending.empty()) {
        hide(bubble);
        return;
    }
    const double seconds = m_options.draw(bubble, pending);
    pending.clear();
    // The bubble's number is part of the name, so cancelling one bubble's call leaves the others
    // running.
    const std::string step = "bubble" + std::to_string(bubble);
    if (m_options.restartsItsTime)
        m_calls.cancel(step);
    m_calls.perform(step, seconds, [this, bubble] { showNext(bubble); });
}

void ChatBubbles::replace(int32_t bubble, const std::string& line)
{
    if (bubble < 0 || bubble >= count()) {
        platform::Log::format("result for bubble %d ignored", bubble);
        return;
    }
    // The call due for the old text is dropped first, or it could end the new line early. Chat
    // still waiting for this bubble is overwritten, not joined.
    m_calls.cancel("bubble" + std::to_string(bubble));
    m_pending[static_cast<size_t>(bubble)] = line;
    showNext(bubble);
}

void ChatBubbles::hide(int32_t bubble)
{
    if (auto chat = m_options.bubbleOf(bubble))
        chat->setHidden(true);
}

std::shared_ptr<CustomLabel> ChatBubbles::labelOf(platform::ImageView& bubble, const LabelStyle& style)
{
    std::shared_ptr<CustomLabel> label;
    // The label added by an earlier call is found again as the front subview. The style is applied
    // only on creation, so a later call with another style leaves an existing label as it is.
    if (!bubble.subviews().empty())
        label = std::dynamic_pointer_cast<CustomLabel>(bubble.subviews().front());
    if (label)
        return label;
    label = std::make_shared<CustomLabel>();
    label->setFont(style.font);
    if (style.blackText)
        label->setTextColor(platform::Color::black());
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(style.alignment);
    if (style.centredContent)
        label->setContentMode(platform::ContentMode::Center);
    bubble.addSubview(label);
    return label;
}
