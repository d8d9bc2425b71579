/*
 * Collects phone numbers and an invitation text and hands them to GlobalService as an SMS. Once
 * the screen has appeared it asks for the text, at once when connected and otherwise after
 * connecting, when onConnectOK is called. updateWithInfo puts the text into the message view. The
 * numbers live in one text field, joined by ";" as contacts are picked and split again when
 * sending.
 */
#include "screens/community/TellFriendView.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/services/ContactPicker.h"
#include "platform/services/Person.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/community/TextLength.h"

#include <cstddef>
#include <string>
#include <vector>

VURO_REGISTER_SCREEN(TellFriendView)

namespace {

constexpr int kInvitationTextKey = 1;

std::string tellFriendText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

TellFriendView::TellFriendView() : VuroViewController("TellFriendView") {}

// Takes the screen off as connect listener, in case it goes away before the connection is made.
TellFriendView::~TellFriendView() { GlobalService::getInstance().clearConnectOKListener(this); }

const platform::InterfaceTable& TellFriendView::tellFriendViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TellFriendView", &VuroViewController::vuroInterfaceTable())
              .outlet("lblTo", &TellFriendView::m_lblTo)
              .outlet("lblNoiDung", &TellFriendView::m_lblNoiDung)
              .outlet("txtPhone", &TellFriendView::m_txtPhone)
              .outlet("btnGetList", &TellFriendView::m_btnGetList)
              .outlet("btnSend", &TellFriendView::m_btnSend)
              .outlet("tvMessage", &TellFriendView::m_tvMessage)
              .action("chooseContacts", &TellFriendView::chooseContacts)
              .action("onSend", &TellFriendView::onSend)
              .action("onClick", &TellFriendView::onClick)
              .action("beginEditing", &TellFriendView::beginEditing)
              .action("endEditing", &TellFriendView::endEditing);
    return table;
}

void TellFriendView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    m_lastMobileNo.clear();
}

void TellFriendView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_tellFriend");
    if (m_lblTo)
        m_lblTo->setText(tellFriendText("VURO_to"));
    if (m_lblNoiDung)
        m_lblNoiDung->setText(tellFriendText("VURO_contentSend"));
    if (m_btnGetList)
        m_btnGetList->setTitle(tellFriendText("VURO_getList"));
    if (m_btnSend)
        m_btnSend->setTitle(tellFriendText("VURO_send"));
    if (m_tvMessage)
        m_tvMessage->setDataDetectorTypes(platform::TextView::DetectLinks);
}

void TellFriendView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    if (!GlobalService::isConnected()) {
        // The listener is registered before connect() is called, so that a connection made quickly
        // is not missed. shared_from_this needs the screen to be owned by a shared_ptr already.
        GlobalService::getInstance().setConnectOKListener(
            std::dynamic_pointer_cast<TellFriendView>(shared_from_this()));
        GlobalService::getInstance().connect();
    } else {
        onConnectOK();
    }
}

void TellFriendView::onConnectOK()
{
    // Signs off first, so that a later reconnect does not fetch the text again through this
    // listener. The direct call from viewDidAppear passes here as well.
    GlobalService::getInstance().clearConnectOKListener(this);
    GlobalService::getInstance().getInfoWithKey(kInvitationTextKey);
}

void TellFriendView::updateWithInfo(const std::string& info)
{
    if (m_tvMessage)
        m_tvMessage->setText(info);
}

void TellFriendView::chooseContacts()
{
    // The picker is made on first use and kept, so later calls present the same one with its
    // delegate already set.
    if (!m_picker) {
        m_picker = std::make_unique<platform::ContactPicker>();
        m_picker->setPeoplePickerDelegate(this);
    }
    m_picker->present();
}

bool TellFriendView::peoplePickerNavigationController(platform::ContactPicker&, const platform::Person& person)
{
    // Only the first number of a contact is used; one without numbers changes nothing. False is
    // returned on every path.
    if (person.phoneNumbers.empty() || !m_txtPhone)
        return false;
    const std::string& number = person.phoneNumbers.front();
    // An empty field starts a new list, even if the number equals the last one picked. Otherwise
    // the number is appended, unless it repeats the pick just before: picking 111, 111 and 222
    // gives "111;222".
    if (m_txtPhone->text().empty()) {
        m_txtPhone->setText(number);
        m_lastMobileNo = number;
    } else if (number != m_lastMobileNo) {
        m_txtPhone->setText(m_txtPhone->text() + ";" + number);
        m_lastMobileNo = number;
    }
    return false;
}

void TellFriendView::onSend()
{
    if (UIController::checkApStore())
        return;
    const std::string recipients = m_txtPhone ? m_txtPhone->text() : std::string();
    // The length is that of the whole field, separators included: four characters are refused,
    // five go on. A missing field counts as empty and is refused too.
    if (TextLength::characters(recipients) < kShortestRecipients) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(tellFriendText("VURO_invalidPhoneNumber"));
        return;
    }
    if (!UIController::checkVersionToSendSMS()) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(tellFriendText("VURO_device_not_allow"));
        return;
    }
    // Every ";" starts a recipient, a last empty one included.
    std::vector<std::string> numbers;
    for (std::size_t from = 0;;) {
        const std::size_t end = recipients.find(';', from);
        // For "111;222;" the separators are found at 3 and 7, giving "111" and "222". Then from is
        // 8, the length of the string, where substr is still allowed and returns the empty last
        // entry.
        numbers.push_back(recipients.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    GlobalService::getInstance().sendSMSWithData(m_tvMessage ? m_tvMessage->text() : std::string(), numbers, nullptr);
}

void TellFriendView::onClick()
{
    // Both inputs give up the focus, since either of them may be the one being edited.
    if (m_txtPhone)
        m_txtPhone->resignFirstResponder();
    if (m_tvMessage)
        m_tvMessage->resignFirstResponder();
}

void TellFriendView::endEditing(platform::Control& sender) { sender.resignFirstResponder(); }
