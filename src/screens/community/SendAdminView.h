/*
 * Declares the feedback popup as a thin layer over TypingPopup, which supplies the typed field and
 * the titled appearance; this class adds its own outlets and the sending.
 */
#pragma once

#include "screens/community/TypingPopup.h"

// The feedback popup: its line goes to the service's feedback account as a
// private chat.
class SendAdminView : public TypingPopup {
public:
    SendAdminView() : TypingPopup("SendAdminView") {}

    const std::shared_ptr<platform::TextField>& txtContent() const { return typedField(); }

    void viewDidLoad() override;
    void viewWillAppear(bool) override { appearWithTitle("VURO_Comment"); }
    // Confirming through the base class takes the same path as the send action.
    void confirm() override { doSendMail(); }
    void doSendMail();
    void onCancel();

    static const platform::InterfaceTable& sendAdminViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return sendAdminViewInterfaceTable(); }

    static constexpr int32_t kFeedbackUserId = 5;

private:
    std::shared_ptr<platform::Label> m_lblTitle;
    std::shared_ptr<platform::TextField> m_txtContent;
};
