#pragma once

#include "app/model/Player.h"
#include "platform/ui/Point.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CardViewPhom;

// One entry of a Poker table: a seat slot or a watcher's place. An empty entry
// holds a player with IDDB -1 and the empty name. The entry owns its two hole
// card views; the table screen only shows them.
class PokerPlayer : public std::enable_shared_from_this<PokerPlayer> {
public:
    using Cards = std::array<std::shared_ptr<CardViewPhom>, 2>;

    PokerPlayer(std::shared_ptr<Player> player, int32_t stack, int32_t seat);
    // An empty place.
    static std::shared_ptr<PokerPlayer> empty(int32_t seat);

    const std::shared_ptr<Player>& player() const { return m_player; }
    int32_t IDDB() const { return m_player ? m_player->IDDB() : -1; }
    bool isEmpty() const { return IDDB() == -1; }

    int32_t playerStack() const { return m_playerStack; }
    void setPlayerStack(int32_t stack) { m_playerStack = stack; }
    int32_t playerSeat() const { return m_playerSeat; }
    void setPlayerSeat(int32_t seat) { m_playerSeat = seat; }
    // The chips in front in this betting round; -1 while no hand runs.
    int32_t playerMoney() const { return m_playerMoney; }
    void setPlayerMoney(int32_t money) { m_playerMoney = money; }
    // The display seat; 0 to 5 are drawn.
    int32_t playerNewSeat() const { return m_playerNewSeat; }
    void setPlayerNewSeat(int32_t seat) { m_playerNewSeat = seat; }
    bool isDrawn() const { return m_playerNewSeat >= 0 && m_playerNewSeat <= 5; }

    const Cards& playerCards() const { return m_playerCards; }
    // Takes the current cards off the screen and makes two new ones, tagged 0 and 1.
    void setCard(int8_t first, int8_t second);
    // The cards fly to `centre` and fade over 0.5 s, then leave the screen and
    // two backs take their place, unless new cards were dealt meanwhile. The
    // entry must be held by a shared_ptr.
    void resetCard(platform::Point centre);
    void hideCard();
    void showCard();

    // Cards fading out while they move to `centre` over `seconds`; when they
    // arrive they leave the screen and `done` runs.
    static void fadeAway(std::vector<std::shared_ptr<CardViewPhom>> cards, platform::Point centre, double seconds,
        std::function<void()> done = {});

private:
    std::shared_ptr<Player> m_player;
    int32_t m_playerStack = 0;
    int32_t m_playerSeat = 0;
    int32_t m_playerMoney = -1;
    int32_t m_playerNewSeat = -1;
    Cards m_playerCards;
};
