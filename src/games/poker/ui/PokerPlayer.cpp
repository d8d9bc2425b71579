/*
 * Keeps one seat's player, chips and two card views, and replaces the views rather than changing
 * them, so a card already in flight can finish while new ones are dealt.
 */
#include "games/poker/ui/PokerPlayer.h"

#include "app/PlaySound.h"
#include "app/Resources.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/common/ui/TienLenPlayer.h"

PokerPlayer::PokerPlayer(std::shared_ptr<Player> player, int32_t stack, int32_t seat)
    : m_player(std::move(player)), m_playerStack(stack), m_playerSeat(seat)
{
    // Fills both slots at once, because hideCard() and showCard() use them without a null check.
    setCard(-1, -1);
}

std::shared_ptr<PokerPlayer> PokerPlayer::empty(int32_t seat)
{
    auto nobody = std::make_shared<TienLenPlayer>();
    nobody->setIDDB(-1);
    nobody->setName("");
    return std::make_shared<PokerPlayer>(std::move(nobody), 0, seat);
}

void PokerPlayer::setCard(int8_t first, int8_t second)
{
    const int8_t ids[2] = { first, second };
    for (size_t i = 0; i < 2; ++i) {
        if (m_playerCards[i])
            m_playerCards[i]->removeFromSuperview();
        m_playerCards[i] = std::make_shared<CardViewPhom>(ids[i]);
        m_playerCards[i]->setTag(static_cast<int>(i));
    }
}

void PokerPlayer::resetCard(platform::Point centre)
{
    PlaySound::playSoundWithSource(Resources::getInstance().bai_chia_bai);
    // This copy identifies the cards that fly. setCard() makes new views each time, so comparing
    // pointers later shows whether another deal came in between. The weak pointer lets the entry
    // be destroyed during the flight.
    const Cards leaving = m_playerCards;
    fadeAway({ leaving.begin(), leaving.end() }, centre, 0.5, [self = weak_from_this(), leaving] {
        // A hand dealt while the cards flew keeps its own cards.
        if (auto entry = self.lock(); entry && entry->m_playerCards == leaving)
            entry->setCard(-1, -1);
    });
}

void PokerPlayer::fadeAway(std::vector<std::shared_ptr<CardViewPhom>> cards, platform::Point centre, double seconds,
    std::function<void()> done)
{
    platform::View::animateWithDuration(
        seconds,
        [&cards, centre] {
            for (const auto& card : cards) {
                card->setAlpha(0);
                card->setCenter(centre);
            }
        },
        [cards, done = std::move(done)](bool) {
            // The block holds its own copy of the pointers, which keeps the views alive until they
            // are taken off the screen.
            for (const auto& card : cards)
                card->removeFromSuperview();
            // Calling an empty std::function would throw, and `done` is empty by default.
            if (done)
                done();
        });
}

void PokerPlayer::hideCard()
{
    for (const auto& card : m_playerCards)
        card->setHidden(true);
}

void PokerPlayer::showCard()
{
    for (const auto& card : m_playerCards)
        card->setHidden(false);
}
