/*
 * Builds a card from up to two pictures laid over the base card: a cover put on in the constructor
 * and a face added by turnFaceUp. Ownership is settled once, in the constructor, and later decides
 * which of the two table calls a tap makes. The table is a plain pointer that the card does not
 * own, so it must outlive the card or be reset through setTable.
 */
#include "games/common/ui/BCCardView.h"

#include "app/GameRegistry.h"
#include "app/UIController.h"
#include "games/common/ui/BCCardTable.h"
#include "platform/ui/BasicAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include <string>

namespace {

int32_t signedInId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : -1;
}

} // namespace

BCCardView::BCCardView(int8_t cardID, bool isPhom, int32_t playerID, bool isBaiCao)
    : CardViewPhom(cardID, false, playerID), m_isBaiCao(isBaiCao)
{
    setIsPhom(isPhom);
    // With nobody signed in signedInId() is -1, so the second test keeps a card with player id -1
    // from passing as the user's own.
    if (playerID == signedInId() && playerID != -1) {
        m_isTouch = true;
        if (isBaiCao)
            m_cover = layPicture("baiti.png");
        else
            setIsChecked(true);
    }
}

std::shared_ptr<platform::ImageView> BCCardView::layPicture(const std::string& name)
{
    auto picture = std::make_shared<platform::ImageView>(platform::Rect { 0, 0, bounds().size.width, bounds().size.height });
    picture->setImage(platform::Image::namedOrStandIn(name));
    // The picture fills the whole card, so it must let touches through for touchesEnded to be
    // reached.
    picture->setUserInteractionEnabled(false);
    addSubview(picture);
    return picture;
}

void BCCardView::turnFaceUp(int8_t faceId)
{
    setIsChecked(true);
    // Removing the earlier face keeps repeated turns from stacking pictures. The cover stays
    // underneath.
    if (m_face)
        m_face->removeFromSuperview();
    m_face = layPicture(std::to_string(CardViewPhom::mapToRealCardIdWithId(faceId)) + ".png");
    // The face is already in place here, so leaving early skips only the animation.
    if (UIController::checkVersioniOS5())
        return;
    if (m_isBaiCao) {
        const auto flat = platform::Transform3D::perspective(kPerspective);
        platform::BasicAnimation turn;
        turn.keyPath = "transform";
        // The turn starts at -3.16 radians, slightly more than half a circle, and ends flat.
        turn.fromValue = flat.rotatedBy(kTurnRadians, 0, 1, 0);
        turn.toValue = flat;
        turn.duration = kTurnSeconds;
        addAnimation(turn, "rotate");
        return;
    }
    // The Xì dách card turns away from flat, then is lifted by its width.
    platform::BasicAnimation turn;
    turn.keyPath = "transform.rotation.y";
    turn.fromValue = 0.0;
    turn.toValue = kTurnRadians;
    turn.duration = kTurnSeconds;
    addAnimation(turn, "rotate");
    platform::BasicAnimation lift;
    lift.keyPath = "transform.translation.z";
    // Equal ends and no duration make this a jump, not a movement: a card 40 wide is at once 40
    // forward.
    lift.fromValue = bounds().size.width;
    lift.toValue = bounds().size.width;
    lift.duration = 0;
    addAnimation(lift, "zPosition");
}

void BCCardView::touchesEnded(const platform::Touches&, const platform::Event&)
{
    const bool cardGame = GameRegistry::isFamily(UIController::gameType(), GameFamily::BetTable);
    if (!m_table || !cardGame)
        return;
    if (isTouch())
        m_table->doFireWithCardId(cardID());
    else
        m_table->xetBaiWithPlayer(playerID());
}
