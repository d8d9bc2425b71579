/*
 * Runs what lies over the Poker table besides the cards: popups, the notice bubble, the chat panel
 * and the gifts by each seat. makePopups has to come first, because the chat and gift methods look
 * for their popup among its results and do nothing without it. Notices wait as text per slot; a
 * timer shows what has gathered and hides the bubble once nothing is left. Gift buttons are kept
 * by receiver, together with the display seat they were last placed by, so that followPlayers
 * moves only those whose player has moved.
 */
#include "games/poker/ui/PokerTableTalk.h"

#include "app/DialogKind.h"
#include "app/PlayerDetailPopup.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/cellChat.h"
#include "games/common/ui/TableChatPopup.h"
#include "games/poker/ui/PokerPlace.h"
#include "games/common/ui/TableGiftPopup.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "games/poker/ui/PokerView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The chat panel's centres, slid out and in.
constexpr PokerPlace kChatHiddenCentre { { 520, 145 }, { 1040, 360 } };
constexpr PokerPlace kChatShownCentre { { 380, 145 }, { 828, 360 } };

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// Gifts are 30 points square.
constexpr double kGiftSide = 30;

// The k-th gift (from 1, oldest first) of a display seat, from the origin of its
// turn ring; `laidOut`: placed again rather than arriving. The top seat's
// gifts stack downwards, the others' to the right.
platform::Point giftPlace(int32_t seat, platform::Point ring, int k, bool laidOut)
{
    // For seat 0 with its ring at (100, 200), the first gift is centred at (90, 185) and the
    // second at (120, 185). Truncation keeps the centres on whole points.
    const double x = ring.x, y = ring.y, step = 30.0 * k;
    switch (seat) {
    case 1: return { std::trunc(x - 30 + step), std::trunc(y - 15) };
    // Gifts placed again at this seat stand 5 points higher than arriving ones; the other seats
    // use one height for both.
    case 2: return { std::trunc(x - 30 + step), std::trunc(laidOut ? y - 20 : y - 15) };
    case 3: return { std::trunc(x - 15), std::trunc(y - 20 + step) };
    default: return { std::trunc(x - 40 + step), std::trunc(y - 15) };
    }
}

// A notice broken over at most `lines` lines, as narrow as that allows, and
// between words only.
std::vector<platform::TextLayout::Line> noticeLines(const std::string& text, const platform::Font& font, size_t lines)
{
    // Finds the smallest width, in steps of 2 points, at which the text breaks into no more than
    // the lines allowed.
    const double oneLine = font.widthOf(text);
    double longestWord = 0;
    for (size_t start = 0; start < text.size();) {
        // After the last word find returns npos, which min turns into the end of the text; start
        // then passes the end and the loop stops.
        const size_t end = std::min(text.find(' ', start), text.size());
        longestWord = std::max(longestWord, font.widthOf(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    // No narrower width can work: the text needs at least its share per line, and a width below
    // the longest word would cut that word. A text of 300 points over two lines with an 80 point
    // word starts at 150.
    for (double width = std::ceil(std::max(oneLine / double(lines), longestWord)); width < oneLine; width += 2) {
        auto broken = platform::TextLayout::lines(text, font, width);
        if (broken.size() <= lines)
            return broken;
    }
    // Nothing narrower than the whole text was enough, so it comes back as one line; the caller
    // sees fewer lines than it asked for and stops.
    return { { text, oneLine } };
}

double widestLine(const std::vector<platform::TextLayout::Line>& lines)
{
    double widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.width);
    // Rounded up so that the bubble is not a fraction of a point narrower than its text.
    return std::ceil(widest);
}

} // namespace

// One pending text per slot, made up front, so that a slot number that passes the range check is a
// valid index.
PokerTableTalk::PokerTableTalk(PokerView& table) : m_table(table), m_chatPlayers(kNoticeSlots) { }

// --- popups ---

void PokerTableTalk::makePopups()
{
    // The strings are the keys ScreenRegistry makes the screens by, so each must stay paired with
    // the member whose type the other methods cast to.
    const std::pair<std::shared_ptr<platform::ViewController>*, const char*> popups[] = { { &m_mnuCuoc, "menuCuoc" },
        { &m_mnuAuto, "menuAuto" }, { &m_playerDetail, "PlayerDetailView" }, { &m_mnuInviting, "menuMoiBan" },
        { &m_chatDialog, "boardChat" }, { &m_optionView, "menuPlayer" }, { &m_viewGift, "menuGift" } };
    for (const auto& [popup, className] : popups)
        *popup = ScreenRegistry::make(className);
}

void PokerTableTalk::openPopup(const std::shared_ptr<platform::ViewController>& popup)
{
    // A popup that was not made is passed over, so callers need not check.
    if (!popup)
        return;
    m_table.view().addSubview(popup->view().shared_from_this());
    popup->viewWillAppear(false);
}

void PokerTableTalk::closePopup(const std::shared_ptr<platform::ViewController>& popup)
{
    auto sheet = std::dynamic_pointer_cast<CustomUIActionSheetViewController>(popup);
    // Only a sheet that lies on this table now is closed; closing one that has already gone does
    // nothing.
    if (!sheet || sheet->view().superview() != &m_table.view())
        return;
    if (auto* window = sheet->view().window()) {
        // A text field inside the sheet gives up typing before the sheet slides away; one
        // elsewhere in the window keeps it.
        auto* typing = dynamic_cast<platform::View*>(window->firstResponder());
        if (typing && typing->isDescendantOf(sheet->view()))
            typing->resignFirstResponder();
    }
    sheet->slideOut();
}

void PokerTableTalk::onRequestDetail(const PlayerCard& card)
{
    auto detail = std::dynamic_pointer_cast<PlayerDetailPopup>(m_playerDetail);
    if (!detail) {
        platform::Log::print("player card: no card popup on this table");
        return;
    }
    // Opened first, so that the card's data is filled in after viewWillAppear has run.
    openPopup(m_playerDetail);
    detail->updateViewWithData(card);
}

// --- the notice over the board ---

void PokerTableTalk::showChatWithSeat(int32_t slot, const std::string& line)
{
    if (slot < 0 || slot >= kNoticeSlots) {
        platform::Log::format("notice for slot %d ignored", slot);
        return;
    }
    std::string& pending = m_chatPlayers[size_t(slot)];
    // Lines that arrive before the notice is shown are joined: "A" and then "B" wait as "A, B".
    pending = pending.empty() ? Util::format("%@", { line }) : Util::format("%@, %@", { pending, line });
    const auto& notice = m_table.chat4();
    // Only a hidden bubble is started from here. While one is showing, the timer picks up the
    // waiting text, so the current notice is not cut short.
    if (slot == kNoticeSlot && notice && notice->isHidden())
        showChatAtSeat4();
}

// Each round shows all the text gathered so far, empties it and sets the timer for the next round.
// The round that finds nothing hides the bubble, and that is what allows showChatWithSeat to start
// again.
void PokerTableTalk::showChatAtSeat4()
{
    const auto& notice = m_table.chat4();
    if (!notice)
        return;
    std::string& pending = m_chatPlayers[kNoticeSlot];
    if (pending.empty()) {
        hideChat4();
        return;
    }
    const bool pad = Util::isPad();
    const platform::Font font = platform::Font::systemFont(14);
    const double w = font.sizeOf(pending).width;
    const double oneLineHeight = 40;
    // A one-line bubble is at least 100 points wide: a text of 30 gives 100, one of 80 gives 130.
    // The two rules meet at 50, so the width does not jump.
    const auto bubbleWidth = [](double text) { return text < 50 ? 100 : text + 50; };
    // Wrapped lines keep less room round them, so that they take no more of
    // the table than they must.
    const double wrappedMargin = pad ? 40 : 24;
    const double wrappedPadding = pad ? 12 : 8;
    // The label sets its line's top half the difference between its own height
    // and the emoticon line's below its top: tall enough that the whole line,
    // descenders too, lies inside it, and placed so the line sits in the
    // bubble's middle.
    const double line = std::ceil(font.lineHeight());
    const double emoticonLine = platform::Font::systemFont(14).sizeOf("a").height;
    // With a line of 20 and an emoticon line of 16, the label is 24 high and its line starts 4
    // below the top, ending exactly at the bottom edge.
    const double labelHeight = std::max(line, 2 * line - emoticonLine);
    const double lineTop = std::floor((labelHeight - emoticonLine) / 2);

    // A text wider than the table leaves it goes over more lines, the bubble
    // as tall as they are, until it fits (or will break no further).
    std::vector<platform::TextLayout::Line> lines { { pending, w } };
    platform::Size size { bubbleWidth(w), oneLineHeight };
    // The centre depends on the size, so it is asked for again after each change of size; fits
    // reads both as they stand at that moment.
    platform::Point centre = m_table.noticeCentre(size);
    const auto fits = [&] {
        return m_table.noticeFits({ centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height });
    };
    // One line more is tried each time. If the limit is reached and the bubble still does not fit,
    // the last layout is used.
    for (size_t count = 2; count <= kMostNoticeLines && !fits(); ++count) {
        auto broken = noticeLines(pending, font, count);
        // The text would not break into that many lines, so the layout of the round before is
        // kept.
        if (broken.size() < count)
            break;
        lines = std::move(broken);
        // On a phone, two lines of height 17, the wider one 150, give a bubble of 174 by 50: 150 +
        // 24 across and 34 + 16 down.
        size = { widestLine(lines) + wrappedMargin, double(count) * line + 2 * wrappedPadding };
        centre = m_table.noticeCentre(size);
    }

    // This call has to come before setImage, because it is what remembers the two pictures chosen
    // from there.
    const auto labels = noticeLabels(*notice, font, lines.size());
    notice->setImage(lines.size() > 1 ? m_tallNoticePicture : m_noticePicture);
    // The frame only sets the size here; the centre, set next, gives the position.
    notice->setFrame({ 0, 0, size.width, size.height });
    notice->setCenter(centre);
    if (lines.size() == 1) {
        labels.front()->setText(pending);
        labels.front()->setFrame({ 0, 10, w + 50, 20 });
        labels.front()->setCenter({ size.width / 2, size.height / 2 });
    }
    // The condition on the line count skips the loop for a single line, which was placed above.
    for (size_t i = 0; lines.size() > 1 && i < lines.size(); ++i) {
        auto& label = *labels[i];
        label.setText(lines[i].text);
        // The text is set first because drawnWidth is read after it; the label takes the larger of
        // that and the measured width.
        label.setFrame({ 0, 0, std::ceil(std::max(lines[i].width, label.drawnWidth())), labelHeight });
        // The lines spread evenly about the bubble's middle: three lines of 17 stand at -17, 0 and
        // +17, two at -8.5 and +8.5.
        const double middle = size.height / 2 + (double(i) - double(lines.size() - 1) / 2) * line;
        // Shifts from the line's middle to the label's. With a label of 24, a line of 20 and a
        // line top of 4, the label's centre is 12 - 4 - 10, so 2 points above the line's middle.
        label.setCenter({ size.width / 2, middle + labelHeight / 2 - lineTop - line / 2 });
    }
    m_table.view().bringSubviewToFront(*notice);
    notice->setHidden(false);
    // Emptied as soon as it is on show, so that lines arriving from now on form the next notice
    // and do not repeat this one.
    pending.clear();
    m_calls.perform("notice", PokerView::kNoticeSeconds, [this] { showChatAtSeat4(); });
}

std::vector<std::shared_ptr<CustomLabel>> PokerTableTalk::noticeLabels(platform::ImageView& notice,
    const platform::Font& font, size_t count)
{
    // The layout's picture is kept the first time only; later the bubble may be wearing the
    // stretched one, which must not be taken for the original.
    if (!m_noticePicture && notice.image()) {
        m_noticePicture = notice.image();
        m_tallNoticePicture = m_noticePicture->stretchable(kNoticePictureCaps.first, kNoticePictureCaps.second);
    }
    std::vector<std::shared_ptr<CustomLabel>> labels;
    // Labels already in the bubble are used again, including those added for an earlier notice, so
    // their number grows only to the most lines ever needed.
    for (const auto& child : notice.subviews()) {
        if (auto label = std::dynamic_pointer_cast<CustomLabel>(child))
            labels.push_back(std::move(label));
    }
    while (labels.size() < count) {
        auto label = std::make_shared<CustomLabel>();
        label->setFont(font);
        label->setTextColor(platform::Color::black());
        label->setTextAlignment(platform::TextAlignment::Center);
        label->setBackgroundColor(platform::Color::clear());
        notice.addSubview(label);
        labels.push_back(std::move(label));
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        // More labels than asked for may come back; those past the count are hidden and emptied so
        // that an older, longer notice does not show through.
        labels[i]->setHidden(i >= count);
        if (i >= count)
            labels[i]->setText({});
    }
    return labels;
}

void PokerTableTalk::hideChat4()
{
    if (const auto& notice = m_table.chat4())
        notice->setHidden(true);
}

// --- chat ---

const std::vector<Chat>& PokerTableTalk::history() const
{
    // A lasting empty list, so that a reference can be returned even when there is no chat popup.
    static const std::vector<Chat> none;
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog);
    return chat ? chat->historyChat() : none;
}

void PokerTableTalk::onChatFromWithId(int32_t userId, const std::string& line)
{
    // Lines without a positive user id are left out of the history.
    if (userId <= 0)
        return;
    auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog);
    if (!chat)
        return;
    Chat entry;
    // The name is looked up as the line arrives and stored with it, so the rows need no lookup
    // later.
    entry.setName(m_table.getPlayerNameFromID(userId));
    entry.setContent(line);
    chat->historyChat().push_back(std::move(entry));
    if (const auto& list = m_table.tblChat())
        list->reloadData();
}

std::shared_ptr<platform::TableViewCell> PokerTableTalk::cellForRow(platform::TableView& table,
    platform::IndexPath path)
{
    // A cell scrolled out of sight is used again where there is one; a new one is loaded
    // otherwise.
    auto cell = std::dynamic_pointer_cast<cellChat>(table.dequeueReusableCellWithIdentifier(cellChat::kReuseIdentifier));
    if (!cell)
        cell = cellChat::loadFromInterface();
    const auto& lines = history();
    const auto row = static_cast<size_t>(path.row);
    if (row < lines.size()) {
        // The newest line comes first: with five lines, row 0 shows index 4 and row 4 shows index
        // 0.
        const Chat& line = lines[lines.size() - 1 - row];
        if (cell->lblName())
            cell->lblName()->setText(line.name());
        if (cell->lblContent())
            cell->lblContent()->setText(line.content());
    }
    return cell;
}

double PokerTableTalk::chatRowHeight() { return 32; }

void PokerTableTalk::clickShowChatBoard()
{
    const auto& board = m_table.viewChat();
    if (!board)
        return;
    // The panel's tag holds its target state, 1 for out and 0 for in. It changes before the slide
    // starts, so a tap during the slide turns the panel round.
    const bool shown = board->tag() != 0;
    board->setTag(shown ? 0 : 1);
    // Unhidden for both directions, since the panel has to be visible while it slides away as
    // well.
    board->setHidden(false);
    platform::View::beginAnimations("showChatBoard");
    platform::View::setAnimationDuration(0.5);
    board->setCenter(shown ? kChatHiddenCentre.here() : kChatShownCentre.here());
    platform::View::setAnimationDidStop([board](const std::string&, bool) {
        // Out at its hidden centre the panel's left part would still lie over
        // the table's right edge; a tap in the meantime decides.
        if (board->tag() == 0)
            board->setHidden(true);
    });
    platform::View::commitAnimations();
}

void PokerTableTalk::clearForLeaving()
{
    if (auto chat = std::dynamic_pointer_cast<TableChatPopup>(m_chatDialog))
        chat->historyChat().clear();
    if (const auto& list = m_table.tblChat())
        list->reloadData();
    // Gifts are found through the seated entries, so this must run while the players are still in
    // the list.
    for (const auto& entry : m_table.seats().playingPlayers())
        removeGiftsOf(entry);
    if (const auto& board = m_table.viewChat()) {
        // The panel is put away without a slide, with tag 0 to match, so that the next tap brings
        // it out.
        board->setCenter(kChatHiddenCentre.here());
        board->setHidden(true);
        board->setTag(0);
    }
}

// --- gifts ---

void PokerTableTalk::onShowListGift(std::vector<CategoryShopInfo> categories)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->drawCategoryMenuWithCategoryList(std::move(categories));
}

void PokerTableTalk::onShowItemsWithGift(ItemsOfCategory items)
{
    if (auto gifts = std::dynamic_pointer_cast<TableGiftPopup>(m_viewGift))
        gifts->onShowItemsWithGift(std::move(items));
}

std::vector<std::shared_ptr<platform::Button>> PokerTableTalk::giftButtonsOf(int32_t userId) const
{
    auto it = m_gifts.find(userId);
    return it == m_gifts.end() ? std::vector<std::shared_ptr<platform::Button>> {} : it->second;
}

void PokerTableTalk::onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    auto receiver = m_table.seats().playing(toUserId);
    // A watcher or a seat that is not drawn has no place for a gift.
    if (!receiver || !m_table.seatWidgets(receiver->playerNewSeat()).imgTimer) {
        platform::Log::format("gift %d for user %d, who has no seat drawn, not shown", itemId, toUserId);
        return;
    }
    // Buttons and the player's own gift list run side by side, oldest first, so whatever is added
    // to or dropped from one must be in the other as well.
    auto& stack = m_gifts[toUserId];
    auto& gifts = receiver->player()->gifts();
    // When the stack is full the oldest gift goes. All buttons are taken off the table first;
    // layOutGifts then puts back those still in the stack, moved up by one place.
    if (stack.size() >= PokerView::kGiftsShown) {
        for (const auto& button : stack)
            button->removeFromSuperview();
        stack.erase(stack.begin());
        if (!gifts.empty())
            gifts.erase(gifts.begin());
        layOutGifts(receiver);
    }
    auto button = std::make_shared<platform::Button>();
    const auto picture = Resources::getInstance().getExistedImageWithKey(itemId);
    button->setBackgroundImage(picture);
    // The tag carries the giver's id, which the tap handler passes on to clickGiftDetail.
    button->setTag(fromUserId);
    button->addTarget(static_cast<const void*>(&m_table), "clickGiftDetail:",
        [this](platform::Control& sender) { clickGiftDetail(sender.tag()); }, platform::ControlEvent::TouchUpInside);
    m_table.view().addSubview(button);
    stack.push_back(button);
    gifts.push_back({ itemId, fromUserId });
    const int32_t seat = receiver->playerNewSeat();
    // Recording the seat here lets followPlayers leave the button alone, even in flight, as long
    // as the receiver stays where he is.
    m_giftSeats[toUserId] = seat;
    const platform::Point ring = m_table.seatWidgets(seat).imgTimer->frame().origin;
    // The button is already in the stack, so the stack's size is its own number, counted from 1.
    const platform::Point place = giftPlace(seat, ring, static_cast<int>(stack.size()), false);
    auto giver = m_table.seats().playing(fromUserId);
    auto& seats = m_table.seatViews();
    button->setFrame({ 0, 0, kGiftSide, kGiftSide });
    // The gift flies from the giver's avatar. If he has no avatar point it starts at its final
    // place and simply appears there.
    button->setCenter(seats.hasAvatarPoint(giver) ? seats.getAvaPostOfPlayer(giver) : place);
    platform::View::beginAnimations("gift");
    platform::View::setAnimationDuration(1.0);
    button->setCenter(place);
    platform::View::commitAnimations();
}

// Places the whole stack by the entry's present display seat and records that seat. addSubview
// also brings back the buttons that onShowGift took off.
void PokerTableTalk::layOutGifts(const Entry& entry)
{
    auto it = m_gifts.find(entry->IDDB());
    const auto ring = m_table.seatWidgets(entry->playerNewSeat()).imgTimer;
    if (it == m_gifts.end() || !ring)
        return;
    m_giftSeats[entry->IDDB()] = entry->playerNewSeat();
    int k = 0;
    for (const auto& button : it->second) {
        button->setCenter(giftPlace(entry->playerNewSeat(), ring->frame().origin, ++k, true));
        m_table.view().addSubview(button);
    }
}

// Compares each receiver's display seat with the one recorded and acts only on a difference. A
// stack whose player has no seat drawn is hidden but kept, and comes back once he has one.
void PokerTableTalk::followPlayers()
{
    for (const auto& [userId, buttons] : m_gifts) {
        const auto entry = m_table.seats().playing(userId);
        const int32_t seat = entry && entry->isDrawn() ? entry->playerNewSeat() : -1;
        const auto known = m_giftSeats.find(userId);
        if (known != m_giftSeats.end() && known->second == seat)
            continue;
        // Only m_giftSeats is written inside the loop, here and in layOutGifts, so the walk over
        // m_gifts stays valid.
        m_giftSeats[userId] = seat;
        for (const auto& button : buttons)
            button->setHidden(seat == -1);
        if (seat != -1)
            layOutGifts(entry);
    }
}

// Clears a player's gifts in every place they are kept: the table's view, both maps and the
// player's own list. Empty entries are turned away first.
void PokerTableTalk::removeGiftsOf(const Entry& entry)
{
    if (!entry || entry->isEmpty())
        return;
    for (const auto& button : giftButtonsOf(entry->IDDB()))
        button->removeFromSuperview();
    m_gifts.erase(entry->IDDB());
    m_giftSeats.erase(entry->IDDB());
    entry->player()->gifts().clear();
}

// Names the giver in an OK dialog; the name is looked up at the tap, by the id the button carries.
void PokerTableTalk::clickGiftDetail(int32_t fromUserId)
{
    UIController::setKinkOfDialog(DLG_NONE);
    UIController::startOKDlg(
        Util::format("%@ %@", { m_table.getPlayerNameFromID(fromUserId), text("VURO_whoGift") }));
}
