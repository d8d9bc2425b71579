#pragma once

#include "games/common/CardPhom.h"
#include "games/common/ui/CardView.h"

#include <cstdint>

// A card of the ace-low tables (Phỏm, Ba cây, Xì dách, Poker). The id stays the
// ace-low one; the picture is the face of the same card by Tiến lên number, or
// the back for a hidden card (-1). What those tables mark on a card lives in
// `marks()`.
class CardViewPhom : public CardView {
public:
    CardViewPhom(int8_t cardID, bool withRankTable = false, int32_t playerID = 0);

    std::string_view className() const override { return "CardViewPhom"; }

    static int8_t mapToRealCardIdWithId(int8_t aceLowId) { return games::CardId::mapToRealCardIdWithId(aceLowId); }
    static int8_t mapToPhomValue(int8_t aceLowId) { return games::CardId::mapToPhomValue(aceLowId); }

    int32_t phom() const { return m_marks.phom(); }
    void setPhom(int32_t phom) { m_marks.setPhom(phom); }
    bool isFix() const { return m_marks.isFix(); }
    void setIsFix(bool fix) { m_marks.setIsFix(fix); }
    bool isPhom() const { return m_marks.isPhom(); }
    void setIsPhom(bool phom) { m_marks.setIsPhom(phom); }
    bool isChecked() const { return m_marks.isChecked(); }
    void setIsChecked(bool checked) { m_marks.setIsChecked(checked); }
    int32_t playerID() const { return m_marks.playerID(); }
    void setPlayerID(int32_t playerID) { m_marks.setPlayerID(playerID); }
    bool isDrap() const { return m_isDrap; }
    void setIsDrap(bool drag) { m_isDrap = drag; }
    platform::Point gestureStartPoint() const { return m_gestureStartPoint; }
    void setGestureStartPoint(platform::Point point) { m_gestureStartPoint = point; }

private:
    games::CardPhom m_marks;
    bool m_isDrap = false;
    platform::Point m_gestureStartPoint {};
};
