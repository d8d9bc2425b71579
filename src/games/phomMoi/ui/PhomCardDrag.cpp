/*
 * Follows one touch from began through moved to ended and settles there what it meant. began looks
 * up the card under the finger and stores its index in the hand model; moved drags the card and
 * stores the index of the card it crosses; ended either changes the selection, hands over to
 * doFire or doEat, or lets moveWithinHand read the two stored indices. The eat flag is tested
 * first in ended, so an eating touch never counts as a drop.
 */
#include "games/phomMoi/ui/PhomCardDrag.h"

#include "app/Resources.h"
#include "games/common/ui/CardViewPhom.h"
#include "games/phomMoi/ui/PhomBottomMenu.h"
#include "games/phomMoi/ui/PhomNewView.h"
#include "platform/ui/AffineTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Touch.h"
#include "platform/ui/View.h"

#include <string>

namespace {

std::string phomText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

bool isSeat(int32_t seat) { return seat >= 0 && seat < PhomNewView::kSeats; }

} // namespace

void PhomCardDrag::reset()
{
    m_toMove.reset();
    m_isCardMove = false;
}

void PhomCardDrag::began(const platform::Touches& touches)
{
    if (touches.empty())
        return;
    m_firstTouch = touches.front()->locationInView(&m_table.view());
    // paint() stacks the hand from left to right, so the last card containing the point is the one
    // lying on top.
    m_toMove = m_table.m_handView.cardAt(m_firstTouch, nullptr, true);
    if (m_toMove) {
        m_table.m_hand.setIndexOfCard(m_table.m_handView.indexOf(*m_toMove));
        m_isCardMove = false;
    }
    if (m_table.m_isEatCard && !m_isEatTouch) {
        const int32_t seat = m_table.getSeatFromID(m_table.m_firstPlayer);
        if (isSeat(seat)) {
            const auto& row = m_table.m_rows.fired(seat);
            if (!row.empty() && row.back()->frame().contains(m_firstTouch))
                m_isEatTouch = true;
        }
    }
}

void PhomCardDrag::moved(const platform::Touches& touches)
{
    if (touches.empty())
        return;
    const platform::Point point = touches.front()->locationInView(&m_table.view());
    if (m_toMove) {
        m_toMove->setCenter(point);
        m_table.view().bringSubviewToFront(*m_toMove);
        m_toMove->setAlpha(0.5);
    }
    // The lift runs on the first move only; later moves find the flag set and just follow the
    // finger.
    if (!m_isCardMove) {
        if (m_toMove) {
            platform::View::beginAnimations("lift");
            platform::View::setAnimationDuration(0.1);
            m_toMove->setTransform(platform::AffineTransform::scale(1.2, 1.2));
            platform::View::commitAnimations();
        }
        m_isCardMove = true;
    }
    // A finger that began off the hand still marks the card it crosses: a
    // later drag that crosses no card drops there.
    if (auto under = m_table.m_handView.cardAt(point, m_toMove.get(), false))
        m_table.m_hand.setIndexOfCard2(m_table.m_handView.indexOf(*under));
}

void PhomCardDrag::ended(const platform::Touches& touches)
{
    if (m_isEatTouch) {
        m_isEatTouch = false;
        m_table.m_baiPost = m_toMove ? m_toMove->center() : platform::Point {};
        m_toMove.reset();
        m_table.doEat();
        return;
    }
    if (!m_toMove)
        return;
    // The member is emptied before anything else runs, so no return below leaves a drag pending.
    const auto card = std::move(m_toMove);
    m_toMove.reset();
    platform::View::beginAnimations("drop");
    platform::View::setAnimationDuration(1.0);
    card->setTransform(platform::AffineTransform::identity());
    platform::View::commitAnimations();
    card->setAlpha(1);
    const platform::Point drop = touches.empty() ? m_firstTouch : touches.front()->locationInView(&m_table.view());
    // A tap must not repaint, because paint() clears the selection it has just changed.
    if (!m_isCardMove) {
        card->setSelected();
        return;
    }
    if (m_table.m_isDoFire && drop.y < m_table.m_metrics.limitYAtSeat0) {
        // doFire reads the selection from the views and accepts exactly one card, so cards raised
        // by earlier taps are lowered first.
        for (const auto& view : m_table.myHand())
            view->setIsSelected(false);
        card->setIsSelected(true);
        if (m_table.btnStart() && m_table.startOffers(PhomBottomMenu::kSend)) {
            m_table.showChatWithSeat(4, phomText("VURO_CancelBeforeFire"));
            m_table.paintMyCards();
            return;
        }
        m_table.m_baiPost = drop;
        m_table.doFire();
        // doFire lowers the flag at its start and raises it again when it refuses; the refused
        // card then goes back to the row.
        if (m_table.m_isDoFire)
            m_table.paintMyCards();
        return;
    }
    card->setIsSelected(false);
    m_table.m_handView.moveWithinHand();
    m_table.paintMyCards();
}
