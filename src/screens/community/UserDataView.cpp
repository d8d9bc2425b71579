/*
 * Shows a user's profile and lets its values be edited in place, with *m_userData as the working
 * record that the editors write and sendRecord sends. updateViewWithUserData fills the record and
 * the displays. A tap on a text, the birthday or the gender goes through openEditorFor, which puts
 * the previous editor away before the new one takes the button's place; m_btnSelected remembers
 * that button. textFieldShouldReturn or updateGender stores the result and shows the button again.
 * Worn items arrive separately and are drawn one at a time from the end of their list.
 */
#include "screens/community/UserDataView.h"

#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/CustomLabel.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "screens/community/CommunityRow.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

VURO_REGISTER_SCREEN(UserDataView)

namespace {

// The province id that stands for none: it is shown as VURO_unknow.
constexpr int8_t kNoProvince = -1;

std::string profileText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// The integer a birthday field holds, as the platform reads it: the leading
// digits (after an optional sign), 0 when there are none.
int fieldNumber(const std::shared_ptr<platform::TextField>& field)
{
    if (!field)
        return 0;
    const std::string text = field->text();
    int value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ')
        ++begin;
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (begin < text.data() + text.size() && *begin == '+')
        ++begin;
    // from_chars leaves value at 0 when no digit leads or when the number does not fit an int. So
    // " +12ab" gives 12, while "abc" and an empty field give 0.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// Codes 1 and 2 have titles of their own. For any other code the caller picks the text:
// VURO_unknow when a profile is first shown, VURO_no while editing and after a refresh.
std::string genderTitle(int gender, const char* otherKey)
{
    return profileText(gender == 2 ? "VURO_Woman" : gender == 1 ? "VURO_Man" : otherKey);
}

} // namespace

UserDataView::UserDataView() : VuroViewController("UserDataView") {}

UserDataView::~UserDataView() = default;

const platform::InterfaceTable& UserDataView::userDataViewInterfaceTable()
{
    // A local static, built on the first call and shared by all instances. The outlets named here
    // may be null, which is why the code below tests them before use.
    static const platform::InterfaceTable table
        = platform::InterfaceTable("UserDataView", &VuroViewController::vuroInterfaceTable())
              .outlet("imgAvatar", &UserDataView::m_imgAvatar)
              .outlet("btnStatus", &UserDataView::m_btnStatus)
              .outlet("btnName", &UserDataView::m_btnName)
              .outlet("btnMoney", &UserDataView::m_btnMoney)
              .outlet("btnPlayedTime", &UserDataView::m_btnPlayedTime)
              .outlet("btnFullname", &UserDataView::m_btnFullname)
              .outlet("btnAddress", &UserDataView::m_btnAddress)
              .outlet("btnIDNumber", &UserDataView::m_btnIDNumber)
              .outlet("btnPhone", &UserDataView::m_btnPhone)
              .outlet("btnBirthYear", &UserDataView::m_btnBirthYear)
              .outlet("btnGender", &UserDataView::m_btnGender)
              .outlet("btnCity", &UserDataView::m_btnCity)
              .outlet("lblName", &UserDataView::m_lblName)
              .outlet("lblMoney", &UserDataView::m_lblMoney)
              .outlet("lblFullname", &UserDataView::m_lblFullname)
              .outlet("lblGender", &UserDataView::m_lblGender)
              .outlet("lblBirthYear", &UserDataView::m_lblBirthYear)
              .outlet("lblAddress", &UserDataView::m_lblAddress)
              .outlet("lblIDNumber", &UserDataView::m_lblIDNumber)
              .outlet("lblPhone", &UserDataView::m_lblPhone)
              .outlet("lblCity", &UserDataView::m_lblCity)
              .outlet("lblPlayedTime", &UserDataView::m_lblPlayedTime)
              .outlet("lblPercentValue", &UserDataView::m_lblPercentValue)
              .outlet("txtDay", &UserDataView::m_txtDay)
              .outlet("txtMonth", &UserDataView::m_txtMonth)
              .outlet("txtYear", &UserDataView::m_txtYear)
              .outlet("scrollView", &UserDataView::m_scrollView)
              .action("updateStatus", &UserDataView::updateStatus)
              .action("onChangeUserData", &UserDataView::onChangeUserData)
              .action("onChangeBirthday", &UserDataView::onChangeBirthday)
              .action("onChangeGender", &UserDataView::onChangeGender)
              .action("onChangeProvince", &UserDataView::onChangeProvince)
              .action("birthdatEditingChanged", &UserDataView::birthdatEditingChanged)
              .action("onDayChange", &UserDataView::onDayChange)
              .action("onMonthChange", &UserDataView::onMonthChange)
              .action("onYearChange", &UserDataView::onYearChange)
              .action("onDateUpdate", &UserDataView::onDateUpdate);
    return table;
}

void UserDataView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    if (m_scrollView) {
        m_scrollView->setScrollEnabled(true);
        m_scrollView->setContentSize(kScrollContentSize);
    }
    // With this object as their delegate, a return in any of the birthday fields ends in
    // textFieldShouldReturn. The loop takes the members by address, so no shared pointer is
    // copied.
    for (auto* field : {&m_txtDay, &m_txtMonth, &m_txtYear})
        if (*field)
            (*field)->setDelegate(this);
    // The profile shows the panel by adding its view, so no appearance step
    // would caption it.
    changeLabelWithLanguage();
}

void UserDataView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    // The captions are looked up again at each appearance, so texts that have changed since
    // loading are picked up.
    changeLabelWithLanguage();
}

void UserDataView::changeLabelWithLanguage()
{
    const std::pair<std::shared_ptr<platform::Label>*, const char*> captions[] = {{&m_lblAddress, "VURO_address"},
        {&m_lblBirthYear, "VURO_birthday"}, {&m_lblCity, "VURO_City"}, {&m_lblFullname, "VURO_fullName"},
        {&m_lblGender, "VURO_Gender"}, {&m_lblIDNumber, "VURO_IDNumber"}, {&m_lblMoney, "VURO_money"},
        {&m_lblName, "VURO_nick"}, {&m_lblPhone, "VURO_phone"}, {&m_lblPlayedTime, "VURO_playedTime"}};
    for (const auto& [label, key] : captions)
        if (*label)
            (*label)->setText(profileText(key));
}

// When myInfo gives nothing, the picture stays as it is.
void UserDataView::drawAvatar()
{
    if (auto me = UIController::myInfo(); me && m_imgAvatar)
        Resources::getInstance().assignAvatarId(me->avatar(), m_imgAvatar);
}

// Accepts a null button, so that callers can pass an outlet without testing it first.
void UserDataView::setTitle(const std::shared_ptr<platform::Button>& button, const std::string& title)
{
    if (button)
        button->setTitle(title);
}

std::string UserDataView::statusPrompt() const { return profileText("VURO_what_you_thinking"); }

// A status is drawn by a CustomLabel inside the button, not by the button's title. Earlier labels
// are removed first, so one remains at a time, and updateStatus later reads the text back from it.
void UserDataView::showStatusLabel(const std::string& text, bool orange)
{
    if (!m_btnStatus)
        return;
    // The loop runs over a copy, because removeFromSuperview changes the button's own list of
    // subviews.
    for (auto& sub : std::vector(m_btnStatus->subviews()))
        if (dynamic_cast<CustomLabel*>(sub.get()))
            sub->removeFromSuperview();
    auto label = std::make_shared<CustomLabel>(text, platform::Rect {{10, 0}, m_btnStatus->frame().size});
    if (orange)
        label->setTextColor(platform::Color::orange());
    m_btnStatus->insertSubview(std::move(label), 0);
}

// Most values come from the given user, but the name is the stored login name and the money is
// that of myInfo, or 0 without it. The loading screen opened here is closed by updateAvatarUsing
// when no worn item is left to draw.
void UserDataView::updateViewWithUserData(const User& user)
{
    showLoadingScreen();
    drawAvatar();
    *m_userData = user;
    if (!user.status().empty()) {
        showStatusLabel(user.status(), false);
    } else {
        setTitle(m_btnStatus, statusPrompt());
        // Notes that the title is the prompt and not a status, so that updateStatus offers it as a
        // placeholder and not as text to edit.
        m_statusAsks = m_btnStatus != nullptr;
    }
    setTitle(m_btnName, platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or(""));
    auto me = UIController::myInfo();
    setTitle(m_btnMoney, Util::format("%@ %@", {Util::formatNumber(me ? me->money() : 0), profileText("VURO_zel")}));
    setTitle(m_btnPlayedTime, user.playingTime());
    setTitle(m_btnFullname, user.fullname());
    setTitle(m_btnGender, genderTitle(user.gender(), "VURO_unknow"));
    // A date that lacks any of its parts counts as no date: day 0, month 5, year 1990 gives an
    // empty title.
    const bool noBirthday = user.birthDay() < 1 || user.birthMonth() < 1 || user.birthYear() < 1;
    setTitle(m_btnBirthYear,
        noBirthday ? std::string() : Util::getDateStringWithDay(user.birthDay(), user.birthMonth(), user.birthYear()));
    setTitle(m_btnAddress, user.address());
    setTitle(m_btnIDNumber, user.idnumber());
    setTitle(m_btnPhone, user.phoneNum());
    setTitle(m_btnCity,
        user.provinceId() == kNoProvince ? profileText("VURO_unknow") : Province::getProviceNameWithId(user.provinceId()));
    if (m_lblPercentValue)
        m_lblPercentValue->setText(Util::format("%d%%", {user.percent()}));
    // The double divisor keeps the fraction: 75 percent becomes 0.75, not 0. The test for the
    // scroll view belongs here because showLevelBar uses it unchecked.
    if (m_scrollView)
        showLevelBar(user.percent() / 100.0);
    // The braces widen day, month and year to int, so that the three pairs have one type and can
    // form one initializer list.
    for (const auto& [field, value] : {std::pair {m_txtDay, int {user.birthDay()}},
             std::pair {m_txtMonth, int {user.birthMonth()}}, std::pair {m_txtYear, int {user.birthYear()}}})
        if (field)
            field->setText(std::to_string(value));
}

// A new bar with each profile; the bars of earlier ones stay under it.
void UserDataView::showLevelBar(double progress)
{
    auto bar = std::make_shared<platform::ProgressView>(kLevelBarFrame);
    bar->setProgress(progress);
    bar->setProgressTintColor(levelBarTint(progress));
    m_scrollView->addSubview(std::move(bar));
}

// Both bounds are exclusive: 0.9 is still yellow, and 0.5 still has the last colour. A profile at
// 60 percent arrives as 0.6 and gets yellow, one at 95 percent gets red.
platform::Color UserDataView::levelBarTint(double progress)
{
    if (progress > 0.9)
        return platform::Color::red();
    if (progress > 0.5)
        return platform::Color::yellow();
    return platform::Color::rgb(27, 175, 57);
}

// --- Editing: one field at a time ---

bool UserDataView::isTextButton(const platform::Button* button) const
{
    // The null test keeps an unset m_btnSelected from matching an outlet that is null itself. The
    // four buttons must be the same as in storeInRecord and textOfRecordFor: one added only here
    // would open an editor whose text is not stored.
    return button
        && (button == m_btnFullname.get() || button == m_btnAddress.get() || button == m_btnIDNumber.get()
            || button == m_btnPhone.get());
}

// The whole record is passed each time, so a send also carries values that changed earlier without
// a send of their own.
void UserDataView::sendRecord() { GlobalService::getInstance().updateDateProfileWithUser(*m_userData); }

// The common start of the text, birthday and gender editors. Until it is reassigned near the end,
// m_btnSelected still names the previous button, and the steps before rely on that to refresh its
// title and show it again. Callers must add their own editor after this returns, because the loop
// takes text fields and segmented controls out of the scroll view.
void UserDataView::openEditorFor(platform::Button& tapped)
{
    // An open status line is confirmed first: its editor lies outside the
    // scroll view, and left open its return would land on the new field.
    if (m_statusField)
        textFieldShouldReturn(*m_statusField);
    updateGeneral(tapped);
    sendRecord();
    // updateGeneral leaves the text values out when a text button is tapped, so they are refreshed
    // here. If another text editor is still open, its hidden button gets its new title now, before
    // it is shown again.
    if (isTextButton(&tapped))
        updateUserData();
    if (m_scrollView) {
        // Runs over a copy, as removal changes the list. The birthday fields are taken out too;
        // their members keep them alive until onChangeBirthday adds them back.
        for (auto& sub : std::vector(m_scrollView->subviews())) {
            if (dynamic_cast<platform::TextField*>(sub.get()) || dynamic_cast<platform::SegmentedControl*>(sub.get())) {
                sub->removeFromSuperview();
                if (m_btnSelected)
                    m_btnSelected->setHidden(false);
            }
        }
    }
    m_genderControl.reset();
    m_btnSelected = &tapped;
    // On a phone the editors that take typing move their button to the top of the visible area:
    // one at y = 220 sets the offset to 220. The gender control needs no typing, so it does not
    // scroll. textFieldShouldReturn sets the offset back to 0.
    const bool scrolls = isTextButton(&tapped) || &tapped == m_btnBirthYear.get();
    if (!Util::isPad() && scrolls && tapped.frame().origin.y > 0 && m_scrollView)
        m_scrollView->setContentOffset({0, tapped.frame().origin.y}, true);
}

// The new field takes the frame and the title of the tapped button, which stays hidden until the
// editor closes.
void UserDataView::onChangeUserData(platform::Control& sender)
{
    auto* tapped = dynamic_cast<platform::Button*>(&sender);
    if (!tapped)
        return;
    openEditorFor(*tapped);
    m_txtTemp = std::make_shared<platform::TextField>(tapped->frame());
    // Tag 0 makes textFieldShouldReturn remove this field; with any other tag it would hide the
    // birthday fields instead.
    m_txtTemp->setTag(0);
    m_txtTemp->setBorderStyle(platform::TextField::BorderStyle::RoundedRect);
    if (auto box = platform::Image::named("textbox1.png"))
        m_txtTemp->setBackground(box->stretchable(12, 12));
    m_txtTemp->setTextAlignment(platform::TextAlignment::Center);
    m_txtTemp->setFont(platform::Font::systemFont(15));
    m_txtTemp->setText(tapped->titleForState(platform::ControlStates::Normal).value_or(""));
    m_txtTemp->setClearButtonMode(platform::TextField::ViewMode::Always);
    m_txtTemp->setReturnKeyType(platform::ReturnKeyType::Done);
    m_txtTemp->setDelegate(this);
    // Each edit goes straight into the record, so a text is not lost when another value is tapped
    // without a return: openEditorFor sends the record as it then stands.
    m_txtTemp->addTarget(*this, "userDataEditingChanged",
        [this](platform::Control& field) { userDataEditingChanged(field); }, platform::ControlEvent::EditingChanged);
    if (tapped == m_btnPhone.get() || tapped == m_btnIDNumber.get())
        m_txtTemp->setKeyboardType(platform::KeyboardType::NumbersAndPunctuation);
    tapped->setHidden(true);
    if (m_scrollView)
        m_scrollView->addSubview(m_txtTemp);
    // The focus is asked for last, when the field is already in the scroll view and set up.
    m_txtTemp->becomeFirstResponder();
}

// Any button other than these four leaves the record unchanged.
void UserDataView::storeInRecord(const platform::Button& button, const std::string& text)
{
    if (&button == m_btnAddress.get())
        m_userData->setAddress(text);
    else if (&button == m_btnFullname.get())
        m_userData->setFullname(text);
    else if (&button == m_btnIDNumber.get())
        m_userData->setIdnumber(text);
    else if (&button == m_btnPhone.get())
        m_userData->setPhoneNum(text);
}

// The reverse of storeInRecord for the same four buttons; any other button gives an empty string.
std::string UserDataView::textOfRecordFor(const platform::Button& button) const
{
    if (&button == m_btnAddress.get())
        return m_userData->address();
    if (&button == m_btnFullname.get())
        return m_userData->fullname();
    if (&button == m_btnIDNumber.get())
        return m_userData->idnumber();
    if (&button == m_btnPhone.get())
        return m_userData->phoneNum();
    return {};
}

// The field does not know which value it edits; m_btnSelected does. Once the editor has closed
// that pointer is null, and a late event stores nothing.
void UserDataView::userDataEditingChanged(platform::Control& sender)
{
    auto* field = dynamic_cast<platform::TextField*>(&sender);
    if (field && m_btnSelected)
        storeInRecord(*m_btnSelected, field->text());
}

// The birthday is edited in three lasting fields instead of a new one. They have to be shown again
// because a return hides them, and added again because openEditorFor may have taken them out of
// the scroll view.
void UserDataView::onChangeBirthday(platform::Control& sender)
{
    auto* tapped = dynamic_cast<platform::Button*>(&sender);
    if (!tapped)
        return;
    openEditorFor(*tapped);
    for (auto* field : {&m_txtDay, &m_txtMonth, &m_txtYear}) {
        if (!*field)
            continue;
        auto frame = (*field)->frame();
        frame.size.height = 20;
        (*field)->setFrame(frame);
        (*field)->setFont(platform::Font::systemFont(15));
        (*field)->setHidden(false);
        if (m_scrollView)
            m_scrollView->addSubview(*field);
    }
    if (m_txtDay)
        m_txtDay->becomeFirstResponder();
    // Loads the fields from the record, so that editing starts from the stored date and not from
    // what was last typed.
    updateBirthday();
    if (m_btnBirthYear)
        m_btnBirthYear->setHidden(true);
}

// Tells the three fields apart by address. The handlers it calls read their own field again and
// ignore the sender.
void UserDataView::birthdatEditingChanged(platform::Control& sender)
{
    if (&sender == m_txtDay.get())
        onDayChange(sender);
    else if (&sender == m_txtMonth.get())
        onMonthChange(sender);
    else if (&sender == m_txtYear.get())
        onYearChange(sender);
}

// Runs while the user types, so clearing the field puts 0 into the record at once.
void UserDataView::onDayChange(platform::Control&)
{
    m_userData->setBirthDay(static_cast<int8_t>(fieldNumber(m_txtDay)));
}

void UserDataView::onMonthChange(platform::Control&)
{
    m_userData->setBirthMonth(static_cast<int8_t>(fieldNumber(m_txtMonth)));
}

// The year needs the wider type: 1990 does not fit into the int8_t used for day and month.
void UserDataView::onYearChange(platform::Control&)
{
    m_userData->setBirthYear(static_cast<int16_t>(fieldNumber(m_txtYear)));
}

void UserDataView::onDateUpdate() { sendRecord(); }

// The control must be made after openEditorFor, which resets m_genderControl and clears segmented
// controls out of the scroll view.
void UserDataView::onChangeGender(platform::Control& sender)
{
    auto* tapped = dynamic_cast<platform::Button*>(&sender);
    if (!tapped)
        return;
    openEditorFor(*tapped);
    m_genderControl = std::make_shared<platform::SegmentedControl>(
        std::vector<std::string> {profileText("VURO_no"), profileText("VURO_Man"), profileText("VURO_Woman")});
    m_genderControl->setFrame(tapped->frame());
    // Nothing is selected at first, so a tap on any segment, even the one for the current gender,
    // is a change of value and reaches updateGender.
    m_genderControl->setSelectedSegmentIndex(platform::SegmentedControl::kNoSegment);
    m_genderControl->addTarget(*this, "updateGender", [this](platform::Control& control) { updateGender(control); },
        platform::ControlEvent::ValueChanged);
    tapped->setHidden(true);
    if (m_scrollView)
        m_scrollView->addSubview(m_genderControl);
}

// Applies the choice and also ends the editing: the control goes away and the button comes back
// even when the gender stays the same.
void UserDataView::updateGender(platform::Control& sender)
{
    auto* control = dynamic_cast<platform::SegmentedControl*>(&sender);
    if (!control)
        return;
    const int index = control->selectedSegmentIndex();
    setTitle(m_btnGender, genderTitle(index, "VURO_no"));
    const int before = m_userData->gender();
    // The segment's index is compared with the stored code itself: with 2 stored, a tap on the
    // third segment, index 2, sends nothing.
    if (index != before) {
        m_selectedGender = index;
        // The first segment stores 1, as the second does.
        m_userData->setGender(static_cast<int8_t>(index == 2 ? 2 : 1));
        sendRecord();
        const bool sameStored = (before == 1 && index == 0) || (before == 0 && index == 1);
        if (!sameStored && m_onGenderChanged)
            m_onGenderChanged();
    }
    control->setHidden(true);
    control->removeFromSuperview();
    m_genderControl.reset();
    if (m_btnGender)
        m_btnGender->setHidden(false);
}

// The province has no editor in place. An open text field is put away, the displays are refreshed
// and the record is sent before m_showProvinces takes over.
void UserDataView::onChangeProvince(platform::Control& sender)
{
    if (m_txtTemp) {
        m_txtTemp->resignFirstResponder();
        m_txtTemp->setHidden(true);
    }
    if (m_btnSelected)
        m_btnSelected->setHidden(false);
    if (auto* tapped = dynamic_cast<platform::Button*>(&sender))
        updateGeneral(*tapped);
    sendRecord();
    // With two entries or fewer the list is requested from the service, and this tap does not call
    // m_showProvinces.
    if (Province::list().size() <= 2)
        GlobalService::getInstance().getListWithType(3);
    else if (m_showProvinces)
        m_showProvinces();
}

// Choosing no province returns before the send. The record keeps the choice, and the next
// sendRecord carries it.
void UserDataView::updateProvince(const Province& province)
{
    m_userData->setProvinceId(province.pId());
    if (province.pId() == kNoProvince) {
        setTitle(m_btnCity, profileText("VURO_unknow"));
        return;
    }
    setTitle(m_btnCity, Province::getProviceNameWithId(province.pId()));
    sendRecord();
}

void UserDataView::updateStatus(platform::Control& sender)
{
    auto* button = dynamic_cast<platform::Button*>(&sender);
    if (!button)
        return;
    // Makes textFieldShouldReturn treat the coming return as a status and not as one of the
    // profile texts.
    m_btnSelected = button;
    auto bounds = button->bounds();
    m_statusField = std::make_shared<platform::TextField>(
        platform::Rect {{bounds.origin.x + 100, bounds.origin.y + 28}, bounds.size});
    const std::string title = button->titleForState(platform::ControlStates::Normal).value_or("");
    // While the button shows the prompt, the field opens empty with the prompt as its placeholder,
    // so the user has nothing to delete first.
    if (button == m_btnStatus.get() && m_statusAsks)
        m_statusField->setPlaceholder(statusPrompt());
    else
        m_statusField->setText(title);
    // A status set by showStatusLabel is in the label and not in the title, so the label's text
    // replaces what was set above. One match is enough, since showStatusLabel leaves a single
    // label.
    for (auto& sub : std::vector(button->subviews())) {
        if (auto* label = dynamic_cast<CustomLabel*>(sub.get())) {
            m_statusField->setText(label->text());
            sub->removeFromSuperview();
            break;
        }
    }
    m_statusField->setTextColor(platform::Color::green());
    m_statusField->setBorderStyle(platform::TextField::BorderStyle::None);
    m_statusField->setReturnKeyType(platform::ReturnKeyType::Done);
    m_statusField->setDelegate(this);
    button->setHidden(true);
    view().addSubview(m_statusField);
    m_statusField->becomeFirstResponder();
}

// Ends every kind of text editing: m_btnSelected decides what is stored, and the field's tag
// decides how the field is put away. openEditorFor calls it directly to finish an open status
// line. The closing steps also run when no button is selected, so that the field goes away in any
// case.
bool UserDataView::textFieldShouldReturn(platform::TextField& field)
{
    if (m_btnSelected) {
        platform::Button& edited = *m_btnSelected;
        const std::string text = field.text();
        if (&edited == m_btnStatus.get()) {
            // The prompt is not a status. After an empty entry the label shows the prompt, and
            // updateStatus puts that text into the next editor; returned unchanged, it is stored
            // as empty again.
            m_userData->setStatus(text == statusPrompt() ? std::string() : text);
            // The label draws the text from now on, so the title is emptied to keep the two from
            // showing over each other.
            m_btnStatus->setTitle(std::string());
            m_statusAsks = false;
            showStatusLabel(text.empty() ? statusPrompt() : text, true);
            GlobalService::getInstance().updateStatusWithStatus(m_userData->status());
        } else if (&edited == m_btnBirthYear.get()) {
            // A return in one birthday field takes over all three. A field that holds 0 or no
            // number leaves its part of the record as it is.
            if (const int day = fieldNumber(m_txtDay); day > 0)
                m_userData->setBirthDay(static_cast<int8_t>(day));
            if (const int month = fieldNumber(m_txtMonth); month > 0)
                m_userData->setBirthMonth(static_cast<int8_t>(month));
            if (const int year = fieldNumber(m_txtYear); year > 0)
                m_userData->setBirthYear(static_cast<int16_t>(year));
            setTitle(m_btnBirthYear, Util::getDateStringWithDay(
                                         m_userData->birthDay(), m_userData->birthMonth(), m_userData->birthYear()));
            sendRecord();
        } else if (isTextButton(&edited)) {
            storeInRecord(edited, text);
            edited.setTitle(text);
            sendRecord();
        }
    }
    field.resignFirstResponder();
    // The birthday fields are hidden and kept for the next edit, while other fields are removed.
    // This relies on the birthday fields having a nonzero tag.
    if (field.tag() != 0) {
        for (auto* birthday : {&m_txtDay, &m_txtMonth, &m_txtYear})
            if (*birthday)
                (*birthday)->setHidden(true);
    } else {
        field.removeFromSuperview();
    }
    // The field is still running its return when this answers: it is kept
    // until the next editor closes.
    if (&field == m_statusField.get())
        m_closedEditor = std::move(m_statusField);
    if (m_btnSelected)
        m_btnSelected->setHidden(false);
    // Cleared only after the button has been shown again; from here on no value counts as being
    // edited.
    m_btnSelected = nullptr;
    if (m_scrollView)
        m_scrollView->setContentOffset({0, 0});
    return true;
}

// --- Refreshing the displays from the record ---

void UserDataView::updateGeneral(const platform::Button& tapped)
{
    // The displays form three groups: texts, birthday and gender. The group of the tapped button
    // is left out, because its editor is about to open. The city belongs to none of them, so all
    // three are refreshed, and a button not named here refreshes nothing.
    if (isTextButton(&tapped)) {
        updateBirthday();
        updateGenders();
    } else if (&tapped == m_btnBirthYear.get()) {
        updateUserData();
        updateGenders();
    } else if (&tapped == m_btnGender.get()) {
        updateUserData();
        updateBirthday();
    } else if (&tapped == m_btnCity.get()) {
        updateUserData();
        updateBirthday();
        updateGenders();
    }
}

// m_btnSelected is the button whose editor is still open. If it is a text button, typing has
// changed only its value in the record, so its title alone is renewed; otherwise all four are.
void UserDataView::updateUserData()
{
    if (isTextButton(m_btnSelected)) {
        m_btnSelected->setTitle(textOfRecordFor(*m_btnSelected));
        return;
    }
    for (const auto& button : {m_btnFullname, m_btnAddress, m_btnIDNumber, m_btnPhone})
        if (button)
            button->setTitle(textOfRecordFor(*button));
}

// Sets the three fields and the button's title together, so that they agree whichever of them is
// shown next.
void UserDataView::updateBirthday()
{
    if (m_txtDay)
        m_txtDay->setText(std::to_string(m_userData->birthDay()));
    if (m_txtMonth)
        m_txtMonth->setText(std::to_string(m_userData->birthMonth()));
    if (m_txtYear)
        m_txtYear->setText(std::to_string(m_userData->birthYear()));
    setTitle(m_btnBirthYear,
        Util::getDateStringWithDay(m_userData->birthDay(), m_userData->birthMonth(), m_userData->birthYear()));
}

// m_selectedGender follows the record here, and the tapped segment in updateGender.
void UserDataView::updateGenders()
{
    m_selectedGender = m_userData->gender();
    setTitle(m_btnGender, genderTitle(m_userData->gender(), "VURO_no"));
}

// --- The worn items over the avatar ---

void UserDataView::onMyListUsingAvatar(std::vector<UsingAvatar> list)
{
    // The list serves as the queue of items still to draw, and a new list replaces whatever was
    // left of the previous one.
    m_listUsingAvatar = std::move(list);
    auto& caches = Resources::getInstance().caches();
    // An item that is already cached keeps its stored entry.
    for (const auto& item : m_listUsingAvatar)
        if (!caches.getUsingAvatar(item.itemId()))
            caches.setUsingAvatar(item, item.itemId());
    updateAvatarUsing();
}

// One step of a loop that runs through callbacks. The last item's detail is requested, its arrival
// draws the item, and showUserAvatarUsingDetail drops it and calls this again. Items 7, 8 and 9
// are handled as 9, 8, 7, and the empty list then closes the loading screen.
void UserDataView::updateAvatarUsing()
{
    if (m_listUsingAvatar.empty()) {
        hideLoadingScreen();
        return;
    }
    const int32_t itemId = m_listUsingAvatar.back().itemId();
    // The detail is requested only once the picture is there, since drawing needs both. Until then
    // the list stays unchanged and a timer repeats this step after kWornPictureRetry.
    if (Resources::getInstance().getItemImageWithKey(itemId))
        GlobalService::getInstance().requestGetAvatarDetail(itemId);
    else
        m_wornPictureTimer = platform::Timer::scheduled(kWornPictureRetry, false, [this] { updateAvatarUsing(); });
}

// The last item of the list is later dropped without comparing ids, so details must arrive in the
// order they were requested. Asking for one at a time keeps that order.
void UserDataView::onMyUsingAvatarDetail(const AvatarDetail& detail)
{
    auto& caches = Resources::getInstance().caches();
    if (!caches.getAvatarDetail(detail.itemId()))
        caches.setAvatarDetail(detail, detail.itemId());
    m_usingAvatar = detail;
    showUserAvatarUsingDetail();
}

void UserDataView::showUserAvatarUsingDetail()
{
    if (!m_usingAvatar)
        return;
    const AvatarDetail& detail = *m_usingAvatar;
    auto picture = Resources::getInstance().getItemImageWithKey(detail.itemId());
    if (!picture) {
        platform::Log::print("khong lay duoc image");
        return;
    }
    // The item's own position is shifted by kWornItemOffset. The size is read here because the
    // picture is moved into the layer further down.
    const platform::Rect frame {{detail.avatar_x() + kWornItemOffset.x, detail.avatar_y() + kWornItemOffset.y},
        picture->size()};
    auto& caches = Resources::getInstance().caches();
    // There is one layer per category: another item of the same category takes over the existing
    // layer and replaces its picture. Only a newly made layer is added to the scroll view and
    // cached.
    auto layer = caches.getUserAvatarImageView(detail.category_id());
    const bool made = !layer;
    if (made)
        layer = std::make_shared<platform::ImageView>();
    layer->setContentMode(platform::ContentMode::ScaleAspectFit);
    layer->setFrame(frame);
    layer->setImage(std::move(picture));
    layer->setTag(detail.z_index());
    if (made) {
        if (m_scrollView)
            m_scrollView->addSubview(layer);
        caches.setUserAvatarImageView(layer, detail.category_id());
    }
    // Comes after the layer has been cached, because the stacking takes its layers from the cache.
    stackWornItems();
    // The list may be empty when a detail arrives, and pop_back on an empty vector is undefined.
    if (!m_listUsingAvatar.empty()) {
        m_listUsingAvatar.pop_back();
        updateAvatarUsing();
    }
}

// The highest order in front, each layer just below the next.
void UserDataView::stackWornItems()
{
    const auto layers = Resources::getInstance().caches().sortUIImageViewList();
    // Fewer than two layers need no order, and back() must not be called on an empty list.
    if (layers.size() < 2 || !m_scrollView)
        return;
    m_scrollView->bringSubviewToFront(*layers.back());
    // Testing i before lowering it lets the loop reach 0 without wrapping the unsigned index. For
    // layers a, b, c, first c goes to the front, then b below c, then a below b.
    for (std::size_t i = layers.size() - 1; i-- > 0;)
        m_scrollView->insertSubviewBelow(layers[i], *layers[i + 1]);
}
