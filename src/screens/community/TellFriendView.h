#pragma once

#include "app/ConnectOKListener.h"
#include "app/ui/VuroViewController.h"
#include "lobby/ITellFriendScreen.h"
#include "platform/services/PeoplePickerDelegate.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class ContactPicker;
class Control;
class Label;
class TextField;
class TextView;
} // namespace platform

// Telling friends about the game: the invitation text from the server goes by
// SMS to numbers picked from the address book or typed, separated by ";". It
// connects by itself when no connection is open, to fetch that text.
class TellFriendView : public VuroViewController,
                       public ITellFriendScreen,
                       public ConnectOKListener,
                       public platform::PeoplePickerDelegate {
public:
    TellFriendView();
    ~TellFriendView() override;

    const std::shared_ptr<platform::TextField>& txtPhone() const { return m_txtPhone; }
    const std::shared_ptr<platform::TextView>& tvMessage() const { return m_tvMessage; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void onConnectOK() override;
    void updateWithInfo(const std::string& info) override;

    void chooseContacts();
    void onSend();
    void onClick();
    void beginEditing() {}
    void endEditing(platform::Control& sender);

    void peoplePickerNavigationControllerDidCancel(platform::ContactPicker&) override {}
    bool peoplePickerNavigationController(platform::ContactPicker&, const platform::Person& person) override;

    static const platform::InterfaceTable& tellFriendViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return tellFriendViewInterfaceTable(); }

    static constexpr std::size_t kShortestRecipients = 5;

private:
    std::unique_ptr<platform::ContactPicker> m_picker;
    std::shared_ptr<platform::Label> m_lblTo, m_lblNoiDung;
    std::shared_ptr<platform::TextField> m_txtPhone;
    std::shared_ptr<platform::Button> m_btnGetList, m_btnSend;
    std::shared_ptr<platform::TextView> m_tvMessage;
    std::string m_lastMobileNo;
};
