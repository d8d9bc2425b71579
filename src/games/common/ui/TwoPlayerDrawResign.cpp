/*
 * Turns taps on draw and resign into requests sent through the callbacks in `m_steps`. A draw
 * offer goes out at once, while a resignation first asks the user and is sent only through
 * `resign`. The two flags block a repeated tap; clearing them is left to the owner.
 */
#include "games/common/ui/TwoPlayerDrawResign.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"

#include <string_view>
#include <utility>

namespace {

std::string drawResignText(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

void TwoPlayerDrawResign::clickDraw()
{
    if (!m_steps.myTurn()) {
        UIController::startOKDlg(drawResignText("VURO_not_allow_click_draw"));
        return;
    }
    if (isDrawing())
        return;
    // Raised before the offer is sent, so that an answer clearing the flag on another thread
    // cannot be overwritten afterwards.
    setDrawing(true);
    m_steps.sendDrawOffer();
    m_steps.setDrawTitle(drawResignText("VURO_pleaseWait"));
}

void TwoPlayerDrawResign::clickLose()
{
    if (isLosing())
        return;
    UIController::setOkValue(DLG_RESIGN);
    UIController::startCancelOkDlg(
        drawResignText("VURO_confirm_lose"), drawResignText("VURO_cancel"), drawResignText("VURO_OK"));
}

void TwoPlayerDrawResign::closeQuestions()
{
    UIController::closeDialogOfKind(DLG_DRAW_OFFER);
    UIController::closeDialogOfKind(DLG_RESIGN);
}

void TwoPlayerDrawResign::answerDraw(int8_t roomId, int8_t boardId, bool accept)
{
    m_steps.sendDrawAnswer(roomId, boardId, accept);
}

void TwoPlayerDrawResign::resign(int8_t roomId, int8_t boardId) { m_steps.sendResignation(roomId, boardId); }
