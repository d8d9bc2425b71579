#pragma once

#include "app/model/CategoryShopInfo.h"
#include "app/model/Chat.h"
#include "app/model/ItemsOfCategory.h"
#include "app/model/PlayerCard.h"
#include "games/poker/ui/PokerSeats.h"
#include "platform/foundation/DelayedCalls.h"
#include "platform/ui/IndexPath.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CustomLabel;
class PokerView;
namespace platform {
class Button;
class Font;
class Image;
class ImageView;
class TableView;
class TableViewCell;
class ViewController;
} // namespace platform

// What the Poker table says and the popups it opens: the notice over the
// board (slot 4 of the notice lines), the chat list beside the table and the
// chat popup's history, the gifts beside the seats, the player card, and the
// popups of the table (stake, seat menu, invitation, chat, gifts). Main thread
// only.
class PokerTableTalk {
public:
    using Entry = PokerSeats::Entry;

    static constexpr int32_t kNoticeSlots = 25;
    static constexpr int32_t kNoticeSlot = 4;
    // The most lines a notice too wide for the table is wrapped over.
    static constexpr size_t kMostNoticeLines = 4;
    // A wrapped notice's picture is stretched by its middle column and row.
    static constexpr std::pair<int, int> kNoticePictureCaps { 39, 19 };

    explicit PokerTableTalk(PokerView& table);

    // Makes the table's popups, once its view has loaded.
    void makePopups();
    // Puts a popup over the table.
    void openPopup(const std::shared_ptr<platform::ViewController>& popup);
    // Takes a popup shown over the table away, its typing ended: what it asks
    // belongs to a state of the table that has ended.
    void closePopup(const std::shared_ptr<platform::ViewController>& popup);
    const std::shared_ptr<platform::ViewController>& mnuCuoc() const { return m_mnuCuoc; }
    const std::shared_ptr<platform::ViewController>& mnuAuto() const { return m_mnuAuto; }
    const std::shared_ptr<platform::ViewController>& playerDetail() const { return m_playerDetail; }
    const std::shared_ptr<platform::ViewController>& mnuInviting() const { return m_mnuInviting; }
    const std::shared_ptr<platform::ViewController>& chatDialog() const { return m_chatDialog; }
    const std::shared_ptr<platform::ViewController>& optionView() const { return m_optionView; }
    const std::shared_ptr<platform::ViewController>& viewGift() const { return m_viewGift; }
    void onRequestDetail(const PlayerCard& card);

    // The notice lines, each waiting to be shown; slot 4 shows over the board.
    const std::vector<std::string>& chatPlayers() const { return m_chatPlayers; }
    void forgetNotices() { m_chatPlayers.assign(kNoticeSlots, std::string()); }
    void showChatWithSeat(int32_t slot, const std::string& line);
    void hideChat4();

    // The chat popup's history, newest last, and the list beside the table.
    const std::vector<Chat>& history() const;
    void onChatFromWithId(int32_t userId, const std::string& line);
    int numberOfRows() const { return static_cast<int>(history().size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView& table, platform::IndexPath path);
    // Opens the chat list between the top seats, or closes it.
    void clickShowChatBoard();
    // The list's row height at this device's size.
    static double chatRowHeight();

    // Gifts: the shop's lists for the gift popup, a gift arriving at a seat.
    void onShowListGift(std::vector<CategoryShopInfo> categories);
    void onShowItemsWithGift(ItemsOfCategory items);
    void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId);
    std::vector<std::shared_ptr<platform::Button>> giftButtonsOf(int32_t userId) const;
    void removeGiftsOf(const Entry& entry);
    // The seats were drawn again: each player's gifts go to his seat, and
    // hide while he has none drawn.
    void followPlayers();
    void clickGiftDetail(int32_t fromUserId);

    // The table goes off screen: its chat history, the chat list and every gift go.
    void clearForLeaving();


private:
    void showChatAtSeat4();
    // The notice's labels, one a line, the first its own; those not needed are
    // emptied and hidden.
    std::vector<std::shared_ptr<CustomLabel>> noticeLabels(platform::ImageView& notice, const platform::Font& font,
        size_t count);
    void layOutGifts(const Entry& entry);

    PokerView& m_table;
    std::vector<std::string> m_chatPlayers;
    std::map<int32_t, std::vector<std::shared_ptr<platform::Button>>> m_gifts;
    // The display seat each player's gifts were laid out by.
    std::map<int32_t, int32_t> m_giftSeats;
    std::shared_ptr<platform::ViewController> m_mnuCuoc, m_mnuAuto, m_playerDetail, m_mnuInviting, m_chatDialog,
        m_optionView, m_viewGift;
    std::shared_ptr<const platform::Image> m_noticePicture, m_tallNoticePicture;
    platform::DelayedCalls m_calls;
};
