#include "games/common/popups/boardChat.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/cellChat.h"
#include "games/common/popups/CurrentTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Device.h"
#include "platform/ui/EditableText.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include <algorithm>

namespace {

constexpr platform::Size kUprightScreen { 320, 480 };

} // namespace

const platform::InterfaceTable& boardChat::boardChatInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("boardChat", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("txtChat", &boardChat::m_txtChat)
              .outlet("imgTextField", &boardChat::m_imgTextField)
              .outlet("imgBg", &boardChat::m_imgBg)
              .outlet("tblHistoryChat", &boardChat::m_tblHistoryChat)
              .action("beginEdit:", &boardChat::beginEdit)
              .action("changedEditing:", &boardChat::changedEditing)
              .action("endEditing:", &boardChat::endEditing)
              .action("doCancel", &boardChat::doCancel)
              .action("doSend", &boardChat::doSend);
    return table;
}

platform::Point boardChat::emoticonOrigin(int n, bool tetris, bool pad)
{
    // The upright panel's rows of nine lie under the history, which ends at y 164.
    if (tetris)
        return { 20.0 + 30 * (n % 9), 170.0 + 24 * (n / 9) };
    const int perRow = pad ? kPadPerRow : kPhonePerRow;
    return { kGridLeft + kGridStep * (n % perRow), (pad ? kPadGridTop : kPhoneGridTop) + kGridRowStep * (n / perRow) };
}

double boardChat::emoticonSide(bool, bool) { return kIconSide; }

platform::Size boardChat::popupScreenSize() const
{
    // The falling-block table sets its popup's places in points of the upright
    // phone screen on every device and shows it at its stage's scale: the popup
    // covers the whole upright window in those points, wider than the stage on
    // a tablet.
    if (!GameRegistry::currentHas(&GameInfo::upright))
        return CustomUIActionSheetViewController::popupScreenSize();
    const platform::Size window = platform::Device::portraitScreenSize();
    const double scale = std::min(window.width / kUprightScreen.width, window.height / kUprightScreen.height);
    return { window.width / scale, window.height / scale };
}

void boardChat::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    // The history starts empty with the popup; the view loads only when first
    // shown, by when the table may have added lines to keep.
    m_istouchMove = false;
    if (m_tblHistoryChat) {
        m_tblHistoryChat->setDataSource(this);
        m_tblHistoryChat->setDelegate(this);
    }
    initChatView();
}

void boardChat::initChatView()
{
    const auto& panel = actionSheetView();
    if (!panel)
        return;
    const bool tetris = GameRegistry::currentHas(&GameInfo::upright);
    const double side = emoticonSide(tetris, Util::isPad());
    const auto& emotions = Resources::getInstance().xDictEmotion();
    for (size_t n = 0; n < emotions.size(); ++n) {
        const platform::Point origin = emoticonOrigin(static_cast<int>(n), tetris, Util::isPad());
        auto button = std::make_shared<platform::Button>(
            platform::Rect { origin.x, origin.y, side, side });
        button->setImage(platform::Image::namedOrStandIn(emotions[n].second));
        // The picture fills the square, whatever size it was drawn at.
        button->setContentHorizontalAlignment(platform::Button::ContentAlignment::Fill);
        button->setTag(kEmoticonTagBase + static_cast<int>(n));
        button->addTarget(static_cast<const void*>(this), "onClickEmotion:",
            [this](platform::Control& sender) { onClickEmotion(sender); }, platform::ControlEvent::TouchUpInside);
        panel->addSubview(button);
    }
}

void boardChat::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    if (GameRegistry::currentHas(&GameInfo::upright)) {
        // The layer covers the whole window, the stage in its middle: its points
        // are the stage's, so that the panel's x 0 is the stage's edge.
        const platform::Size layer = view().bounds().size;
        view().setBounds({ { (kUprightScreen.width - layer.width) / 2, (kUprightScreen.height - layer.height) / 2 }, layer });
    }
    const bool caro = GameRegistry::currentHas(&GameInfo::paperPopups);
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::namedOrStandIn(caro ? "caro-bg-chat.png" : "bg-chat.png"));
    if (m_imgTextField)
        m_imgTextField->setImage(platform::Image::namedOrStandIn(caro ? "caro-k1.png" : "bg-chat-text-dau.png"));
    if (m_txtChat) {
        m_txtChat->setBackground(platform::Image::namedOrStandIn(caro ? "caro-k2.png" : "bg-chat-text-duoi.png"));
        m_txtChat->setTextColor(caro ? platform::Color::black() : platform::Color::white());
    }
    if (m_tblHistoryChat)
        m_tblHistoryChat->reloadData();
    if (m_txtChat) {
        m_txtChat->setText("");
        m_txtChat->becomeFirstResponder();
    }
    const auto& panel = actionSheetView();
    if (!panel)
        return;
    const platform::Rect frame = panel->frame();
    m_oldPoint = frame.origin;
    double y = Util::isPad() ? 30 : frame.origin.y - 80;
    if (GameRegistry::currentHas(&GameInfo::upright))
        y = frame.origin.y - 120;
    // Up out of the keyboard's way, but never past the window's top.
    y = std::max(0.0, y);
    platform::View::beginAnimations(kPresentAnimation);
    panel->setFrame({ { 0, y }, frame.size });
    platform::View::commitAnimations();
}

void boardChat::onClickEmotion(platform::Control& button)
{
    const auto& emotions = Resources::getInstance().xDictEmotion();
    const int n = button.tag() - kEmoticonTagBase;
    if (!m_txtChat || n < 0 || n >= static_cast<int>(emotions.size()))
        return;
    m_txtChat->setText(m_txtChat->text() + emotions[static_cast<size_t>(n)].first);
}

void boardChat::beginEdit(platform::Control& field) { doBeginEditText(field); }

void boardChat::changedEditing(platform::Control&)
{
    if (m_txtChat && m_txtChat->textLength() > kTypingLimit)
        m_txtChat->setText(platform::EditableText::prefixWithin(m_txtChat->text(), kTypingLimit));
}

void boardChat::endEditing(platform::Control& field) { textFieldDoneEditting(field); }

void boardChat::textFieldDoneEditting(platform::Control&)
{
    const std::string line = platform::EditableText::prefixWithin(m_txtChat ? m_txtChat->text() : "", kSendLimit);
    if (auto table = CurrentTable::ofCurrentGame())
        table->screen->onChatFromMeWithText(line);
    slideOut();
}

// The desktop's keyboard has no send key of its own: on the tables whose
// panel has one, the button beside the line sends it as the return key does.
void boardChat::doSend()
{
    if (m_txtChat)
        textFieldDoneEditting(*m_txtChat);
}

std::optional<double> boardChat::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kHistoryRowHeight;
}

int boardChat::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(m_historyChat.size()); }

std::shared_ptr<platform::TableViewCell> boardChat::tableViewCellForRowAtIndexPath(platform::TableView& table, platform::IndexPath path)
{
    auto cell = std::dynamic_pointer_cast<cellChat>(table.dequeueReusableCellWithIdentifier(cellChat::kReuseIdentifier));
    if (!cell)
        cell = cellChat::loadFromInterface();
    const auto count = static_cast<int>(m_historyChat.size());
    if (path.row < 0 || path.row >= count)
        return cell;
    const Chat& line = m_historyChat[static_cast<size_t>(count - 1 - path.row)];
    if (cell->lblName())
        cell->lblName()->setText(line.name());
    if (cell->lblContent())
        cell->lblContent()->setText(line.content());
    return cell;
}

std::optional<platform::IndexPath> boardChat::tableViewWillSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    slideOut();
    return path;
}

VURO_REGISTER_SCREEN(boardChat)
