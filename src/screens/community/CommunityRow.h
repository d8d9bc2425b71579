#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>

class CustomLabel;
class RowMetrics;

namespace platform {
class ImageView;
class Label;
class TableViewCell;
class View;
} // namespace platform

// The parts the community lists build their rows from: plain labels on a clear
// background, the avatar picture, the online mark, the speech bubble behind a
// status or a message, and the separator line.
class CommunityRow {
public:
    static std::shared_ptr<platform::Label> label(const platform::Rect& frame, const platform::Font& font,
        const platform::Color& colour, platform::TextAlignment alignment, std::string text);
    static std::shared_ptr<platform::ImageView> avatar(const platform::Rect& frame, int32_t avatarId);
    static std::shared_ptr<platform::ImageView> picture(const platform::Rect& frame, const char* name);
    // "friend_chat.png" or "me_chat.png", stretched by its middle.
    static std::shared_ptr<platform::ImageView> bubble(const platform::Rect& frame, const char* name);
    // "online.png" or "upline.png" as the row's accessory.
    static void setOnlineAccessory(platform::TableViewCell& cell, bool online);
    // "<money grouped by thousands> <currency word>"
    static std::string moneyText(int64_t money);
    // The size of `text` in the bold system font of 13 within `limit`, widened
    // by 20 and by 8 per emoticon the label found: the bubble behind it. The
    // numbers are the phone's, in proportion where `metrics` are a tablet's.
    static platform::Size bubbleSize(
        const std::string& text, const platform::Size& limit, const CustomLabel& label, const RowMetrics& metrics);
    // Takes every subview out of the row, so it can be built again.
    static void clear(platform::TableViewCell& cell);

    static constexpr int kBubbleLeftCap = 24;
    static constexpr int kBubbleTopCap = 15;
};
