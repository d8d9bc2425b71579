#pragma once

#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextStyle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CustomLabel;

namespace platform {
class ImageView;
}

// The chat bubbles of a table: the lines waiting for each bubble, joined with
// commas, shown together for a while, then the lines that came meanwhile, then
// nothing. Where a bubble stands and how it looks is the table's.
class ChatBubbles {
public:
    using BubbleOf = std::function<std::shared_ptr<platform::ImageView>(int32_t bubble)>;
    // Draws `text` in the bubble, shows it, and says for how many seconds.
    using Draw = std::function<double(int32_t bubble, const std::string& text)>;

    struct Options {
        BubbleOf bubbleOf;
        Draw draw;
        // A bubble drawn again while it shows drops the step still pending.
        bool restartsItsTime = false;
    };

    ChatBubbles(int32_t count, Options options);

    int32_t count() const { return static_cast<int32_t>(m_pending.size()); }
    const std::vector<std::string>& pending() const { return m_pending; }
    void clearPending();

    // A line for the bubble: shown now if the bubble is free, else after the
    // lines it shows.
    void add(int32_t bubble, const std::string& line);
    // Shows the waiting lines, or hides the bubble when none wait.
    void showNext(int32_t bubble);
    // The line takes the bubble at once, in place of what it shows and holds.
    void replace(int32_t bubble, const std::string& line);
    void hide(int32_t bubble);

    struct LabelStyle {
        platform::Font font;
        platform::TextAlignment alignment;
        bool blackText;
        bool centredContent;
    };
    // The label inside a bubble, made the first time.
    static std::shared_ptr<CustomLabel> labelOf(platform::ImageView& bubble, const LabelStyle& style);

private:
    Options m_options;
    std::vector<std::string> m_pending;
    platform::DelayedCalls m_calls;
};
