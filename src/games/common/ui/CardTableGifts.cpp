/*
 * Keeps a stack of gifts for each user id and places its buttons beside the display seat that user
 * now has. Because the stacks belong to users and not to seats, gifts follow a player when the
 * seats turn, provided layAgain is called afterwards. show adds one gift and flies it in, while
 * forget and clear drop stacks together with the gifts in the players' records. The tap handlers
 * hold a pointer to this object, so it must outlive the buttons and stay where it is.
 */
#include "games/common/ui/CardTableGifts.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "games/common/ui/CardTableSpots.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/View.h"

#include <utility>

CardTableGifts::CardTableGifts(Table table) : m_table(std::move(table)) { }

void CardTableGifts::show(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    // -1 is an empty chair's id: a gift for it is a gift for nobody, and laid
    // beside that chair it would read as given to whoever sits there next.
    auto receiver = toUserId == kEmptySeat ? nullptr : m_table.playerWithId(toUserId);
    const int32_t toSeat = m_table.seatOf(toUserId);
    if (!receiver || toSeat < 0) {
        platform::Log::format("gift %d for user %d, who is not seated, ignored", itemId, toUserId);
        return;
    }
    // Done before the new gift is added, so that the older ones are back in their slots when it
    // flies in.
    if (m_stacks.makeRoom(toUserId, *receiver))
        lay(*receiver);
    auto button = m_stacks.add(toUserId, *receiver, itemId, fromUserId, m_table.view(),
        [this](platform::Button& gift) {
            gift.addTarget(static_cast<const void*>(this), "clickGiftDetail:",
                [this](platform::Control& sender) { tellGiver(sender); }, platform::ControlEvent::TouchUpInside);
        });
    const int32_t fromSeat = m_table.seatOf(fromUserId);
    // The size is read after the add and so includes the new gift: a third one flies to slot 3.
    // With an unseated giver, fromSeat is -1 and the flight starts from the receiver's seat.
    TableGifts<int32_t>::fly(*button, CardTableSpots::giftStart(fromSeat >= 0 ? fromSeat : toSeat),
        m_table.slot(toSeat, static_cast<int>(m_stacks.sizeOf(toUserId))), CardTableSpots::kGiftSize);
}

void CardTableGifts::layAgain(const PlayerList& players)
{
    // This only takes the buttons off the view; the stacks must survive it, as lay places them
    // again. A player missing from the list keeps his stack but is not shown.
    m_stacks.removeFromView();
    for (const auto& player : players) {
        if (player && player->IDDB() != kEmptySeat)
            lay(*player);
    }
}

void CardTableGifts::lay(const Player& player)
{
    if (!m_stacks.has(player.IDDB()))
        return;
    const int32_t seat = m_table.seatOf(player.IDDB());
    m_stacks.lay(player.IDDB(), m_table.view(), [this, seat](int k) { return m_table.slot(seat, k); }, seat >= 0);
}

void CardTableGifts::forget(Player& player)
{
    // Takes everyone's gifts off the view, though only this player's stack is dropped next. The
    // others' come back with the following layAgain.
    m_stacks.removeFromView();
    m_stacks.forget(player.IDDB());
    player.gifts().clear();
}

void CardTableGifts::clear(const PlayerList& players)
{
    m_stacks.removeFromView();
    m_stacks.clear();
    for (const auto& player : players) {
        if (player)
            player->gifts().clear();
    }
}

void CardTableGifts::tellGiver(const platform::Control& gift) const
{
    UIController::setKinkOfDialog(DLG_NONE);
    // The button's tag holds the giver's user id, which nameOf turns into the name shown.
    UIController::startOKDlg(Util::format("%@ %@",
        { m_table.nameOf(gift.tag()), Resources::getInstance().textOrEmpty("VURO_whoGift") }));
}
