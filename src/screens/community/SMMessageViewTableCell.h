#pragma once

#include "platform/ui/TableViewCell.h"

#include <memory>

class CustomLabel;

namespace platform {
class ImageView;
class Label;
} // namespace platform

// One speech bubble of a private conversation: who said it above, the bubble
// picture, and the text (with its emoticons) on the bubble.
class SMMessageViewTableCell : public platform::TableViewCell {
public:
    explicit SMMessageViewTableCell(std::string reuseIdentifier);

    const std::shared_ptr<platform::Label>& senderAndTimeLabel() const { return m_senderAndTimeLabel; }
    const std::shared_ptr<CustomLabel>& messageContentView() const { return m_messageContentView; }
    const std::shared_ptr<platform::ImageView>& bgImageView() const { return m_bgImageView; }

private:
    std::shared_ptr<platform::Label> m_senderAndTimeLabel;
    std::shared_ptr<platform::ImageView> m_bgImageView;
    std::shared_ptr<CustomLabel> m_messageContentView;
};
