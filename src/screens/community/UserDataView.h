#pragma once

#include "app/model/AvatarDetail.h"
#include "app/model/Province.h"
#include "app/model/User.h"
#include "app/model/UsingAvatar.h"
#include "app/ui/VuroViewController.h"
#include "platform/ui/Color.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextFieldDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
class ProgressView;
class ScrollView;
class SegmentedControl;
class TextField;
class Timer;
} // namespace platform

// The profile fields tab: shows the user's record and edits it in place, one
// field at a time, sending the whole record after each step (the status line
// goes on its own).
class UserDataView : public VuroViewController, public platform::TextFieldDelegate {
public:
    UserDataView();
    ~UserDataView() override;

    const std::shared_ptr<User>& userData() const { return m_userData; }
    platform::Button* btnSelected() const { return m_btnSelected; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return m_scrollView; }
    // The status editor, while it is open.
    const std::shared_ptr<platform::TextField>& statusField() const { return m_statusField; }
    const std::shared_ptr<platform::TextField>& txtTemp() const { return m_txtTemp; }
    const std::shared_ptr<platform::SegmentedControl>& genderControl() const { return m_genderControl; }
    bool loadUsing() const { return m_loadUsing; }
    // The worn items still to be drawn, the last one next.
    const std::vector<UsingAvatar>& listUsingAvatar() const { return m_listUsingAvatar; }
    void setListUsingAvatar(std::vector<UsingAvatar> list) { m_listUsingAvatar = std::move(list); }
    const std::optional<AvatarDetail>& usingAvatar() const { return m_usingAvatar; }
    void setUsingAvatar(std::optional<AvatarDetail> detail) { m_usingAvatar = std::move(detail); }

    // The profile screen's part: the picker shown for a province, and the gender changed.
    void setShowProvinces(std::function<void()> show) { m_showProvinces = std::move(show); }
    void setOnGenderChanged(std::function<void()> changed) { m_onGenderChanged = std::move(changed); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void updateViewWithUserData(const User& user);
    void changeLabelWithLanguage();
    void drawAvatar();
    void updateProvince(const Province& province);
    void updateLoadUsing() { m_loadUsing = true; }

    // The items the user wears, drawn over the avatar one picture per category,
    // stacked by their order: the list is drawn from its last item on, each
    // once its picture is stored and its detail has come.
    void onMyListUsingAvatar(std::vector<UsingAvatar> list);
    void onMyUsingAvatarDetail(const AvatarDetail& detail);
    void updateAvatarUsing();
    void showUserAvatarUsingDetail();

    void updateStatus(platform::Control& sender);
    void onChangeUserData(platform::Control& sender);
    void onChangeBirthday(platform::Control& sender);
    void onChangeGender(platform::Control& sender);
    void onChangeProvince(platform::Control& sender);
    void birthdatEditingChanged(platform::Control& sender);
    void onDayChange(platform::Control& sender);
    void onMonthChange(platform::Control& sender);
    void onYearChange(platform::Control& sender);
    void onDateUpdate();
    void userDataEditingChanged(platform::Control& sender);
    void updateGender(platform::Control& sender);
    bool textFieldShouldReturn(platform::TextField& field) override;

    static const platform::InterfaceTable& userDataViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return userDataViewInterfaceTable(); }

    // Red above 0.9, yellow above 0.5, else green.
    static platform::Color levelBarTint(double progress);
    static constexpr platform::Rect kLevelBarFrame {80, 60, 300, 8};
    static constexpr platform::Size kScrollContentSize {420, 400};
    // How long the worn items wait before looking for a missing picture again.
    static constexpr double kWornPictureRetry = 0.033;
    // Where a worn item's layer stands from the place its detail gives.
    static constexpr platform::Point kWornItemOffset {10, 15};

private:
    void showLevelBar(double progress);
    bool isTextButton(const platform::Button* button) const;
    void openEditorFor(platform::Button& tapped);
    void sendRecord();
    void updateGeneral(const platform::Button& tapped);
    void updateUserData();
    void updateBirthday();
    void updateGenders();
    void setTitle(const std::shared_ptr<platform::Button>& button, const std::string& title);
    std::string textOfRecordFor(const platform::Button& button) const;
    void storeInRecord(const platform::Button& button, const std::string& text);
    void showStatusLabel(const std::string& text, bool orange);
    std::string statusPrompt() const;
    void stackWornItems();

    std::shared_ptr<platform::ImageView> m_imgAvatar;
    std::shared_ptr<platform::Button> m_btnStatus, m_btnName, m_btnMoney, m_btnPlayedTime, m_btnFullname, m_btnAddress,
        m_btnIDNumber, m_btnPhone, m_btnBirthYear, m_btnGender, m_btnCity;
    std::shared_ptr<platform::Label> m_lblName, m_lblMoney, m_lblFullname, m_lblGender, m_lblBirthYear, m_lblAddress,
        m_lblIDNumber, m_lblPhone, m_lblCity, m_lblPlayedTime, m_lblPercentValue;
    std::shared_ptr<platform::TextField> m_txtDay, m_txtMonth, m_txtYear, m_txtTemp, m_statusField;
    std::shared_ptr<platform::TextField> m_closedEditor;
    std::shared_ptr<platform::SegmentedControl> m_genderControl;
    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<User> m_userData = std::make_shared<User>();
    platform::Button* m_btnSelected = nullptr;
    std::function<void()> m_showProvinces;
    std::function<void()> m_onGenderChanged;
    int m_selectedGender = 0;
    bool m_loadUsing = false;
    std::vector<UsingAvatar> m_listUsingAvatar;
    std::optional<AvatarDetail> m_usingAvatar;
    std::unique_ptr<platform::Timer> m_wornPictureTimer;
    // The status button asks what the user is thinking: he has no status yet.
    bool m_statusAsks = false;
};
