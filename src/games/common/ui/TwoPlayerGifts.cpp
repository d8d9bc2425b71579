/*
 * Shows gifts as buttons stacked beside the seats. `show` finds the receiver, makes room, adds the
 * button and flies it to its slot, and a tap looks up the giver by the button's tag. Stacks are
 * keyed by the address of the Player object, so lookups must reach the same object that `show`
 * found among the players.
 */
#include "games/common/ui/TwoPlayerGifts.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/View.h"

#include <string>
#include <utility>

TwoPlayerGifts::TwoPlayerGifts(Table table) : m_table(std::move(table)) { }

int32_t TwoPlayerGifts::myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kEmptySeat;
}

platform::Point TwoPlayerGifts::slotBesideSeat(bool mine, double slot)
{
    const bool pad = Util::isPad();
    // Slots are 30 points apart. On the phone, slot 1 is at y 210 for the user and 20 for the
    // opponent.
    return { pad ? 125.0 : 90.0, mine ? 30.0 * slot + (pad ? 615 : 180) : 30.0 * slot - 10 };
}

platform::Point TwoPlayerGifts::startBesideSeat(bool fromMe)
{
    // The gift's top-left corner starts there on these tables.
    const bool pad = Util::isPad();
    const platform::Point corner = fromMe ? (pad ? platform::Point { 80, 625 } : platform::Point { 40, 260 })
                                          : (pad ? platform::Point { 80, 80 } : platform::Point { 40, 60 });
    // Half of 30 is added to turn the corner into a centre; `show` takes the same 15 off again
    // before the flight.
    return { corner.x + 15, corner.y + 15 };
}

void TwoPlayerGifts::show(int32_t itemId, int32_t fromUserId, int32_t toUserId)
{
    std::shared_ptr<Player> receiver;
    for (const auto& player : m_table.players()) {
        // The id -1 marks an empty seat, so a gift addressed to it must find no receiver.
        if (player && player->IDDB() == toUserId && toUserId != kEmptySeat)
            receiver = player;
    }
    if (!receiver) {
        platform::Log::format("gift %d for user %d, who is not seated, ignored", itemId, toUserId);
        return;
    }
    // Laid before the new button is added, so this pass moves only the gifts already there.
    if (m_stacks.makeRoom(receiver.get(), *receiver))
        lay(*receiver);
    auto button = m_stacks.add(receiver.get(), *receiver, itemId, fromUserId, m_table.view(),
        [this](platform::Button& gift) {
            // The handler holds a bare pointer to this object, which must therefore outlive any
            // tap on the button.
            gift.addTarget(static_cast<const void*>(this), "clickGiftDetail:",
                [this](platform::Control& sender) { tellGiver(sender); }, platform::ControlEvent::TouchUpInside);
        });
    const platform::Point start = m_table.start(fromUserId == myId());
    // The count is read after the add and serves as the slot number: with three gifts recorded,
    // the flight ends at slot 3.
    TableGifts<const Player*>::fly(*button, { start.x - 15, start.y - 15 },
        m_table.slot(toUserId == myId(), static_cast<double>(receiver->gifts().size())));
}

void TwoPlayerGifts::lay(const Player& player)
{
    const bool mine = player.IDDB() == myId();
    if (auto seated = m_table.playerWithId(player.IDDB()))
        m_stacks.lay(seated.get(), m_table.view(), [this, mine](int k) { return m_table.slot(mine, k); });
}

void TwoPlayerGifts::erase(Player& player)
{
    m_stacks.erase(&player);
    player.gifts().clear();
}

std::vector<std::shared_ptr<platform::Button>> TwoPlayerGifts::stackOf(int32_t userId) const
{
    auto player = m_table.playerWithId(userId);
    return player ? m_stacks.stackOf(player.get()) : std::vector<std::shared_ptr<platform::Button>> {};
}

void TwoPlayerGifts::tellGiver(const platform::Control& gift) const
{
    // A giver who is no longer seated yields an empty name, and the notice still appears.
    auto giver = m_table.playerWithId(gift.tag());
    UIController::setOkValue(DLG_NONE);
    UIController::startOKDlg(Util::format("%@ %@",
        { giver ? giver->name() : std::string {}, Resources::getInstance().textOrEmpty("VURO_whoGift") }));
}
