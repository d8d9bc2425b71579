/*
 * Runs a chat with one player: a table of message bubbles above a bar with a text field and a grid
 * of emoticon buttons. Sending passes the text to the lobby service, appends it to m_arrChat as
 * the user's own line and reloads the table, which reads its rows back from that list. Editing
 * lifts the bar and ending it lowers the bar by the same amount, with m_isEdit keeping the two in
 * step.
 */
#include "screens/community/ChatView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayout.h"
#include "app/ui/RowMetrics.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/SMMessageViewTableCell.h"
#include "screens/community/TextLength.h"

#include <algorithm>
#include <cmath>

VURO_REGISTER_SCREEN(ChatView)

namespace {

constexpr const char* kChatCellIdentifier = "ChatCellIdentifier";

// Used for both the lift and the drop, so the bar returns to where it was: on a phone, a bar at y
// 400 goes to 240 and back to 400.
double chatBarRise() { return Util::isPad() ? 360 : 160; }

} // namespace

ChatView::ChatView() : platform::ViewController(Util::isPad() ? "ChatView-iPad" : "ChatView") {}

const platform::InterfaceTable& ChatView::chatViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ChatView", &platform::ViewController::baseInterfaceTable())
              .outlet("txtChat", &ChatView::m_txtChat)
              .outlet("tblContent", &ChatView::m_tblContent)
              .outlet("imgAvatar", &ChatView::m_imgAvatar)
              .outlet("viewChat", &ChatView::m_viewChat)
              .outlet("btnClose", &ChatView::m_btnClose)
              .outlet("btnSend", &ChatView::m_btnSend)
              .action("sendMessage", &ChatView::sendMessage)
              .action("beginEdit", &ChatView::beginEdit)
              .action("endEditing", &ChatView::endEditing)
              .action("changedEditing", &ChatView::changedEditing)
              .action("onClose", &ChatView::onClose);
    return table;
}

void ChatView::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    if (m_tblContent) {
        m_tblContent->setDataSource(this);
        m_tblContent->setDelegate(this);
        m_tblContent->setAllowsSelection(false);
    }
    // The send button is brought to the front before the emoticons are added, so emoticon buttons
    // added later lie above it wherever they overlap.
    if (m_viewChat && m_btnSend)
        m_viewChat->bringSubviewToFront(*m_btnSend);
    buildEmoticonGrid();
    m_isEdit = false;
}

void ChatView::buildEmoticonGrid()
{
    // Each call adds a full set of buttons without removing earlier ones, so this belongs in
    // viewDidLoad and not in a method that runs at every appearance.
    if (!m_viewChat)
        return;
    const int perRow = Util::isPad() ? kTabletEmoticonsPerRow : kEmoticonsPerRow;
    const auto& emoticons = Resources::getInstance().xDictEmotion();
    const auto count = static_cast<int>(emoticons.size());
    for (int index = 0; index < count; ++index) {
        // The remainder gives the column and the quotient the row. If a row held 8, index 19 would
        // land in column 3 of row 2, both counted from 0. The gap is added between columns only;
        // rows follow each other directly.
        auto button = std::make_shared<platform::Button>(
            platform::Rect {{(index % perRow) * (kEmoticonSize + kEmoticonGap) + kEmoticonLeft,
                                (index / perRow) * kEmoticonSize + kEmoticonTop},
                {kEmoticonSize, kEmoticonSize}});
        button->setBackgroundImage(platform::Image::named(emoticons[static_cast<std::size_t>(index)].second));
        // The tag carries the index into the emoticon list, and onClickEmotion subtracts
        // kEmoticonTag to get it back, so both must read the list in the same order.
        button->setTag(kEmoticonTag + index);
        button->addTarget(*this, "onClickEmotion", [this](platform::Control& sender) { onClickEmotion(sender); },
            platform::ControlEvent::TouchUpInside);
        m_viewChat->addSubview(std::move(button));
    }
}

void ChatView::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (m_txtChat)
        m_txtChat->setPlaceholder(Resources::getInstance().textOrEmpty("VURO_chatHere"));
}

void ChatView::onClickEmotion(platform::Control& sender)
{
    const auto& emoticons = Resources::getInstance().xDictEmotion();
    const int index = sender.tag() - kEmoticonTag;
    // The index is checked against the list as it is now, so a tag outside it does nothing.
    if (!m_txtChat || index < 0 || static_cast<std::size_t>(index) >= emoticons.size())
        return;
    // The emoticon's text code goes at the end of what is typed, not at the cursor; the other half
    // of the pair is its image name.
    m_txtChat->setText(m_txtChat->text() + emoticons[static_cast<std::size_t>(index)].first);
}

void ChatView::changedEditing()
{
    // Text is written back only when it is over the limit, so ordinary typing leaves the field
    // untouched.
    if (m_txtChat && TextLength::characters(m_txtChat->text()) > kMaxLength)
        m_txtChat->setText(TextLength::firstCharacters(m_txtChat->text(), kMaxLength));
}

void ChatView::beginEdit()
{
    m_isEdit = true;
    if (m_viewChat) {
        platform::View::beginAnimations("chat");
        platform::View::setAnimationDuration(0.5);
        auto frame = m_viewChat->frame();
        frame.origin.y -= chatBarRise();
        m_viewChat->setFrame(frame);
        platform::View::commitAnimations();
    }
    if (m_btnClose)
        m_btnClose->setTitle("cancel");
}

void ChatView::endEditing()
{
    // Only a bar that beginEdit raised is lowered, so a second call without a new edit does not
    // push it further down.
    if (m_isEdit) {
        if (m_viewChat) {
            auto frame = m_viewChat->frame();
            frame.origin.y += chatBarRise();
            m_viewChat->setFrame(frame);
        }
        m_isEdit = false;
    }
    if (m_txtChat)
        m_txtChat->resignFirstResponder();
    // Ending the edit also sends what was typed; an empty field sends nothing.
    sendMessage();
}

void ChatView::sendMessage()
{
    if (!m_txtChat)
        return;
    // The text is copied before the field is cleared, as everything below works from the copy.
    const std::string text = m_txtChat->text();
    m_txtChat->setText("");
    if (text.empty())
        return;
    GlobalService::getInstance().chatToWithIDDB(m_player.IDDB(), text);
    // The user's own line is added at once, without waiting for an answer from the service. If
    // there is no user info the line simply has no name.
    Chat line;
    auto me = UIController::myInfo();
    line.setName(me ? me->name() : std::string());
    line.setContent(text);
    line.setIsMe(1);
    m_arrChat.push_back(std::move(line));
    reloadChats();
}

void ChatView::reloadChats()
{
    if (!m_tblContent)
        return;
    // Every row has the same height, so the content height is a plain product. If the rows came to
    // 500 points and the table showed 300, the offset would be 200 plus kPadding, bringing the
    // newest line into view. A list that fits is not scrolled.
    const double height = static_cast<double>(m_arrChat.size()) * kRowHeight;
    const double shown = m_tblContent->frame().size.height;
    if (shown < height)
        m_tblContent->setContentOffset({0, height - shown + kPadding}, true);
    m_tblContent->reloadData();
}

void ChatView::hideView() { view().setHidden(true); }

void ChatView::onClose()
{
    // The parent is told after the view has left the screen, and finds this chat by the player's
    // name.
    view().removeFromSuperview();
    if (m_parentViewController)
        m_parentViewController->removeViewOfUsername(m_player.name());
}

int ChatView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(m_arrChat.size()); }

std::optional<double> ChatView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

std::shared_ptr<platform::TableViewCell> ChatView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // The cast gives null both when no cell is free and when the free one is of another type;
    // either way a new cell is made.
    auto cell = std::dynamic_pointer_cast<SMMessageViewTableCell>(table.dequeueReusableCellWithIdentifier(kChatCellIdentifier));
    if (!cell)
        cell = std::make_shared<SMMessageViewTableCell>(kChatCellIdentifier);
    // A row outside the list still gets a cell, as the table needs one, but its contents are not
    // set here.
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_arrChat.size())
        return cell;
    const Chat& line = m_arrChat[static_cast<std::size_t>(path.row)];
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->setUserInteractionEnabled(false);
    cell->senderAndTimeLabel()->setText(line.name());
    cell->messageContentView()->setText(line.content());
    auto size = CommunityRow::bubbleSize(line.content(), {360, 24}, *cell->messageContentView(), RowMetrics::kPhone);
    const double width = size.width;
    platform::Rect textFrame;
    const char* bubble = nullptr;
    // A reused cell may last have shown the other side's line, so both branches set the alignment,
    // the frame and the bubble image.
    if (line.isMe()) {
        bubble = "me_chat.png";
        cell->senderAndTimeLabel()->setTextAlignment(platform::TextAlignment::Right);
        const double right = Util::isPad() ? kTabletOwnLineEnd : kOwnLineEnd;
        // The text is placed back from the right end by its own width, so longer lines grow
        // leftwards. With an end of 300, a width of 100 and a padding of 10, it would run from 190
        // to 290.
        textFrame = {{right - width - kPadding, kTextTop}, {width, size.height + kPadding}};
    } else {
        bubble = "friend_chat.png";
        cell->senderAndTimeLabel()->setTextAlignment(platform::TextAlignment::Left);
        textFrame = {{kPadding, kTextTop}, {width, size.height + kPadding}};
    }
    cell->messageContentView()->setFrame(textFrame);
    if (auto image = platform::Image::named(bubble))
        cell->bgImageView()->setImage(image->stretchable(CommunityRow::kBubbleLeftCap, CommunityRow::kBubbleTopCap));
    // On whole points: the stretched bubble's pieces then meet with no gap, where
    // a fractional edge left a column of the list showing through the bubble.
    cell->bgImageView()->setFrame({{std::round(textFrame.origin.x - kPadding), textFrame.origin.y},
        {std::round(width + kPadding), std::round(size.height + kPadding)}});
    return cell;
}
