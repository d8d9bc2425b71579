/*
 * Builds the three parts of a message cell once, in the constructor, and gives them their fixed
 * looks. The texts, the bubble picture and the frames of bubble and text are left to the code that
 * fills the cell through the accessors.
 */
#include "screens/community/SMMessageViewTableCell.h"

#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

SMMessageViewTableCell::SMMessageViewTableCell(std::string reuseIdentifier)
    : platform::TableViewCell(platform::TableViewCellStyle::Default, std::move(reuseIdentifier))
{
    m_senderAndTimeLabel = std::make_shared<platform::Label>(
        platform::Rect {{10, 10}, {Util::isPad() ? 700.0 : 380.0, 16}});
    m_senderAndTimeLabel->setBackgroundColor(platform::Color::clear());
    m_senderAndTimeLabel->setFont(platform::Font::systemFont(11));
    m_senderAndTimeLabel->setTextColor(platform::Color::lightGray());
    // Bubble and text start with empty frames, and nothing here sizes them, so both need a frame
    // before they can show.
    m_bgImageView = std::make_shared<platform::ImageView>(platform::Rect {});
    m_messageContentView = std::make_shared<CustomLabel>(platform::Rect {});
    m_messageContentView->setFont(platform::Font::systemFont(13));
    m_messageContentView->setBackgroundColor(platform::Color::clear());
    m_messageContentView->setTextAlignment(platform::TextAlignment::Center);
    // The bubble lies under the text.
    contentView().addSubview(m_senderAndTimeLabel);
    contentView().addSubview(m_bgImageView);
    contentView().addSubview(m_messageContentView);
}
