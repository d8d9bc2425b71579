#pragma once

#include "app/UIController.h"

#include <memory>

// Runs the action of a dialog kind when one of its dialog's buttons is pressed.
class DialogKindHandler {
public:
    explicit DialogKindHandler(UIController& controller) : m_controller(controller) {}

    void onOK(int kind, const UIController::DialogObject& object);
    void onCancel(int kind, const UIController::DialogObject& object);

private:
    void acceptInvitation(const UIController::DialogObject& object);
    void leaveTable();
    void answerDraw(bool accept);
    void resign();
    void skipTurn();
    void answerFullPokerTable(int8_t choice);
    void answerFriendRequest(const UIController::DialogObject& object, int8_t type);
    void resendMoneyReceipt();
    void resendPendingReceipt(bool fromRetry);
    // The screen on top of the navigation stack when it implements `Screen`.
    template <class Screen>
    std::shared_ptr<Screen> onTop();

    UIController& m_controller;
};
