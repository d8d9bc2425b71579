#pragma once

#include "app/ProfileDialogs.h"
#include "app/ProfileItemsHost.h"
#include "app/ui/VuroViewController.h"
#include "lobby/IProfileScreen.h"
#include "platform/ui/Rect.h"

#include <memory>
#include <vector>

class ChangePassView;
class ProvinceView;
class UserAchievementView;
class UserDataView;

namespace platform {
class Button;
class Control;
class ImageView;
class Label;
} // namespace platform

// The user's own profile: five tabs over one panel at a time (the fields, the
// owned items, the achievements, the pending receipts, and a wardrobe tab with
// no panel), with the money transfer, the password change and log-out beside.
class ProfileView : public VuroViewController, public IProfileScreen, public ProfileItemsHost, public ProfileDialogs {
public:
    ProfileView() : VuroViewController("ProfileView") {}

    static constexpr int kFieldsTab = 1;
    static constexpr int kItemsTab = 2;
    static constexpr int kAchievementsTab = 3;
    static constexpr int kReceiptsTab = 4;
    // The game ids whose achievements are asked for, in this order (the games'
    // own descriptions say which and where); the panel lists those it shows.
    static std::vector<int8_t> achievementGames();

    const std::shared_ptr<UserDataView>& userDataView() const { return m_userDataView; }
    const std::shared_ptr<UserAchievementView>& userAchievementView() const { return m_userAchievementView; }
    const std::shared_ptr<platform::ViewController>& assetsView() const { return m_assetsView; }
    const std::shared_ptr<platform::ViewController>& transactionView() const { return m_transactionView; }
    const std::shared_ptr<ChangePassView>& changePassView() const { return m_changePassView; }
    const std::shared_ptr<ProvinceView>& proView() const { return m_proView; }
    const User& userProfile() const { return m_userProfile; }
    int viewingTabIndex() const { return m_viewingTabIndex; }
    bool changeGender() const { return m_changeGender; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void onMyUserDataWithUser(User user) override;
    void onMyAchievementWithGameId(int32_t gameId, Achievement achievement) override;
    void onMyAssetsWithAssets(std::vector<Asset> assets) override;
    void updateChangeAvatar() override;
    void deleteAsset() override;
    void updateLoadUsing() override;
    void showProvinces(const std::vector<Province>& provinces) override;
    void setTransactionReceiptStringFromServer(std::string receipt) override;
    void hideTransactionProgress() override;
    void updateChangeGender() { m_changeGender = true; }

    void doChangeTab(platform::Control& sender);
    void doExit();
    void doTransferMoney();
    void showTransferMoneyView();
    void doShowChangePasswordView();
    // ProfileItemsHost: the owned-items list panel and showing it over the profile.
    std::shared_ptr<platform::ViewController> itemProfileView() override { return m_itemProfileView; }
    void showMyProfileItems() override;

    // ProfileDialogs: the resend dialogs of the pending-receipt panel.
    std::optional<TransactionMoneyInfo> selectedTransactionMoneyInfo() override;
    std::string transactionReceiptStringFromServer() override;
    void showTransactionLoadingScreen() override;
    void transactionCompleteRechargeWithApp() override;

    static const platform::InterfaceTable& profileViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return profileViewInterfaceTable(); }

private:
    void resetTab();
    void showFirstTab();
    platform::Rect panelFrame() const;
    // Shows a tab's panel; true when it was not on the screen yet.
    bool showPanel(platform::ViewController* panel);
    void setTabPicture(const std::shared_ptr<platform::Button>& tab, const char* picture);
    void showPopup(platform::ViewController* popup, bool appear);

    std::shared_ptr<platform::Button> m_btnTabProfile, m_btnTabOwner, m_btnTabHistory, m_btnTabTransaction, m_btnTabStore;
    std::shared_ptr<platform::ImageView> m_profileMenu;
    std::shared_ptr<platform::Label> m_lblTransferMoney, m_lblChangePass, m_lblDangXuat;
    std::shared_ptr<UserDataView> m_userDataView;
    std::shared_ptr<platform::ViewController> m_assetsView;
    std::shared_ptr<UserAchievementView> m_userAchievementView;
    std::shared_ptr<platform::ViewController> m_transactionView;
    std::shared_ptr<ChangePassView> m_changePassView;
    std::shared_ptr<platform::ViewController> m_transferMoneyView;
    std::shared_ptr<ProvinceView> m_proView;
    std::shared_ptr<platform::ViewController> m_itemProfileView;
    // The panels of earlier appearances stay on the screen, hidden.
    std::vector<std::shared_ptr<platform::ViewController>> m_earlierPanels;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    User m_userProfile;
    int m_viewingTabIndex = 0;
    bool m_changeGender = false;
};
