/*
 * Runs the user's profile screen: a strip of tabs, one panel shown at a time, and popups laid over
 * them. viewDidLoad makes the popups once, viewWillAppear makes fresh tab panels, and
 * viewDidAppear opens the first tab, on the phone after an animation. doChangeTab hides what is
 * showing and reveals the chosen panel, asking the server for the fields or achievements when that
 * panel first goes on the screen. Their replies arrive through the onMy methods, which fill the
 * panel and lift its loading screen. Receipt and item calls are passed on to panels found by
 * dynamic cast.
 */
#include "screens/community/ProfileView.h"

#include "app/GameRegistry.h"
#include "app/ProfileItemsPanel.h"
#include "app/ProfileReceiptsPanel.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/community/ChangePassView.h"
#include "screens/community/ProvinceView.h"
#include "screens/community/UserAchievementView.h"
#include "screens/community/UserDataView.h"

#include <algorithm>
#include <optional>

VURO_REGISTER_SCREEN(ProfileView)

namespace {

std::string profileScreenText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Times are in seconds. With five tabs the fades start 0, 0.2, 0.4, 0.6 and 0.8 after the bar has
// grown, so the last one ends 0.5 + 0.8 + 1.0 = 2.3 seconds after the animation begins.
constexpr double kBarGrowDuration = 0.5;
constexpr double kTabFadeDuration = 1.0;
constexpr double kTabFadeStep = 0.2;
constexpr double kTabPictureCapShare = 0.35;

} // namespace

const platform::InterfaceTable& ProfileView::profileViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ProfileView", &VuroViewController::vuroInterfaceTable())
              .outlet("btnTabProfile", &ProfileView::m_btnTabProfile)
              .outlet("btnTabOwner", &ProfileView::m_btnTabOwner)
              .outlet("btnTabHistory", &ProfileView::m_btnTabHistory)
              .outlet("btnTabTransaction", &ProfileView::m_btnTabTransaction)
              .outlet("btnTabStore", &ProfileView::m_btnTabStore)
              .outlet("profile_menu", &ProfileView::m_profileMenu)
              .outlet("lblTransferMoney", &ProfileView::m_lblTransferMoney)
              .outlet("lblChangePass", &ProfileView::m_lblChangePass)
              .outlet("lblDangXuat", &ProfileView::m_lblDangXuat)
              .action("doChangeTab", &ProfileView::doChangeTab)
              .action("doExit", &ProfileView::doExit)
              .action("doTransferMoney", &ProfileView::doTransferMoney)
              .action("showTransferMoneyView", &ProfileView::showTransferMoneyView)
              .action("doShowChangePasswordView", &ProfileView::doShowChangePasswordView);
    return table;
}

void ProfileView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Screens made by name are held as plain view controllers; where more is needed, the methods
    // below cast them to a panel interface.
    m_transferMoneyView = ScreenRegistry::make("TransferMoneyView");
    m_changePassView = std::make_shared<ChangePassView>();
    m_proView = std::make_shared<ProvinceView>();
    // The fields panel is looked up when a province is chosen, not captured here: viewWillAppear
    // replaces it on each appearance, and the choice must reach the current one.
    m_proView->setOnChoose([this](const Province& province) {
        if (m_userDataView)
            m_userDataView->updateProvince(province);
    });
    m_itemProfileView = ScreenRegistry::make("ItemProfileView");
}

platform::Rect ProfileView::panelFrame() const
{
    // The tab strip lies above it, between the top bar and the panel.
    return Util::isPad() ? platform::Rect {{0, 70}, {1024, 688}} : platform::Rect {{0, 60}, {480, 260}};
}

void ProfileView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_selfI");
    // The entries point at the members, so no button pointer is copied. Their order is also the
    // left-to-right order of the phone's layout, and the titles must be set before that layout
    // measures them.
    const std::pair<std::shared_ptr<platform::Button>*, const char*> tabs[] = {{&m_btnTabProfile, "VURO_selfI"},
        {&m_btnTabOwner, "VURO_present"}, {&m_btnTabHistory, "VURO_history"}, {&m_btnTabTransaction, "VURO_Transaction"},
        {&m_btnTabStore, "VURO_tuquanao"}};
    for (const auto& [tab, key] : tabs)
        if (*tab)
            (*tab)->setTitle(profileScreenText(key));
    if (!Util::isPad()) {
        // The phone's tabs share the bar by their captions' widths, each with
        // the same air on both sides, so the last caption stands as far from
        // the bar's end as the first from its start.
        constexpr double kBarLeft = 22;
        constexpr double kBarRight = 458;
        constexpr double kTabGap = 2;
        double captions = 0;
        int count = 0;
        for (const auto& [tab, key] : tabs)
            if (*tab) {
                captions += (*tab)->titleLabel().textSize().width;
                ++count;
            }
        // With no tab bound there is nothing to place, and the division by count must not run.
        if (count > 0) {
            // What the captions and gaps leave free is split evenly. Five captions 300 wide in
            // total leave 436 - 8 - 300 = 128, or 25.6 for each tab, and the last tab then ends
            // exactly at 458. Captions too wide for the bar get no air instead of a negative
            // amount, and the row runs past the end.
            const double air = std::max(0.0, (kBarRight - kBarLeft - kTabGap * (count - 1) - captions) / count);
            double x = kBarLeft;
            for (const auto& [tab, key] : tabs)
                if (*tab) {
                    platform::Rect frame = (*tab)->frame();
                    frame.origin.x = x;
                    frame.size.width = (*tab)->titleLabel().textSize().width + air;
                    (*tab)->setFrame(frame);
                    x += frame.size.width + kTabGap;
                }
        }
    }
    for (const auto& [label, key] : {std::pair {m_lblTransferMoney, "VURO_transferMoney"},
             std::pair {m_lblChangePass, "VURO_changePass"}, std::pair {m_lblDangXuat, "VURO_logout"}})
        if (label)
            label->setText(profileScreenText(key));
    if (m_userDataView)
        m_userDataView->changeLabelWithLanguage();
    // Must come before the panels are replaced below: it hides the previous appearance's panels
    // through the members, which afterwards point to the new ones.
    resetTab();
    if (!Util::isPad()) {
        // Starting state of the phone's animation: a bar of no width and transparent tabs, which
        // viewDidAppear grows and fades in.
        if (m_profileMenu)
            m_profileMenu->setFrame({{20, 36}, {0, 24}});
        for (const auto& tab : {m_btnTabProfile, m_btnTabOwner, m_btnTabHistory, m_btnTabTransaction, m_btnTabStore})
            if (tab)
                tab->setAlpha(0);
    }
    // All four are null on the first appearance, so nothing is kept then. Later the old
    // controllers are saved before the members are overwritten, since their views may still be in
    // the view tree.
    for (auto* panel : {static_cast<platform::ViewController*>(m_userDataView.get()), m_assetsView.get(),
             static_cast<platform::ViewController*>(m_userAchievementView.get()), m_transactionView.get()})
        if (panel)
            m_earlierPanels.push_back(panel->shared_from_this());
    // The new panels are not in the view tree yet, so showPanel reports each as new and its data
    // is requested again.
    m_userDataView = std::make_shared<UserDataView>();
    m_userDataView->setShowProvinces([this] { showProvinces(Province::list()); });
    m_userDataView->setOnGenderChanged([this] { updateChangeGender(); });
    m_assetsView = ScreenRegistry::make("AssetsView");
    m_userAchievementView = std::make_shared<UserAchievementView>();
    m_transactionView = ScreenRegistry::make("TransactionView");
}

void ProfileView::viewDidAppear(bool animated)
{
    VuroViewController::viewDidAppear(animated);
    // The pad's tabs were never made transparent, so its first tab can open at once.
    if (Util::isPad()) {
        showFirstTab();
        return;
    }
    // The completions may run after this screen is gone. The weak pointer expires together with
    // m_alive, and they test it before touching any member.
    std::weak_ptr<bool> alive = m_alive;
    platform::View::animateWithDuration(kBarGrowDuration,
        [this] {
            if (m_profileMenu)
                m_profileMenu->setFrame({{20, 36}, {440, 24}});
        },
        [this, alive](bool) {
            if (!alive.lock())
                return;
            const std::shared_ptr<platform::Button> order[]
                = {m_btnTabProfile, m_btnTabOwner, m_btnTabHistory, m_btnTabTransaction, m_btnTabStore};
            for (std::size_t i = 0; i < std::size(order); ++i) {
                if (!order[i])
                    continue;
                platform::AnimationOptions options;
                options.delay = kTabFadeStep * static_cast<double>(i);
                const bool last = i + 1 == std::size(order);
                // The fade holds its own pointer to the button and needs no member. Only the last
                // tab's completion opens the first panel, so the panel does not appear while tabs
                // are still fading in.
                platform::View::animateWithDuration(kTabFadeDuration, options,
                    [tab = order[i]] { tab->setAlpha(1); },
                    [this, alive, last](bool) {
                        if (last && alive.lock())
                            showFirstTab();
                    });
            }
        });
}

void ProfileView::setTabPicture(const std::shared_ptr<platform::Button>& tab, const char* picture)
{
    if (!tab)
        return;
    // An empty name skips the lookup and passes a null image on, which leaves the tab without a
    // picture.
    std::shared_ptr<const platform::Image> image = *picture ? platform::Image::named(picture) : nullptr;
    // Stretched by its middle, so the chosen tab's corners stay as round as the
    // bar's at any tab width; its rounded corners take about a third of its height.
    if (image) {
        // The cap is cut to whole units: a picture 24 high gives 8.4, so 8 is kept unstretched at
        // the left and the top.
        const int cap = static_cast<int>(image->size().height * kTabPictureCapShare);
        image = image->stretchable(cap, cap);
    }
    tab->setBackgroundImage(std::move(image));
}

void ProfileView::resetTab()
{
    for (const auto& tab : {m_btnTabProfile, m_btnTabOwner, m_btnTabHistory, m_btnTabTransaction, m_btnTabStore})
        setTabPicture(tab, "");
    // isViewLoaded is asked first, because view() would load a panel that has not been opened yet
    // just to hide it.
    for (auto* panel : {static_cast<platform::ViewController*>(m_userDataView.get()), m_assetsView.get(),
             static_cast<platform::ViewController*>(m_userAchievementView.get()), m_transactionView.get()})
        if (panel && panel->isViewLoaded())
            panel->view().setHidden(true);
    if (m_userDataView && m_userDataView->isViewLoaded()) {
        // Gives up the keyboard focus of text fields on the panel being left. Only direct children
        // are searched, so the scroll view needs a pass of its own.
        auto resign = [](platform::View& holder) {
            for (const auto& sub : holder.subviews())
                if (auto* field = dynamic_cast<platform::TextField*>(sub.get()))
                    field->resignFirstResponder();
        };
        resign(m_userDataView->view());
        if (m_userDataView->scrollView())
            resign(*m_userDataView->scrollView());
    }
}

// The result tells doChangeTab whether to request data. A missing panel also gives false, so
// callers must still check the pointer before using it on that path.
bool ProfileView::showPanel(platform::ViewController* panel)
{
    if (!panel) {
        platform::Log::print("This tab's panel is not built");
        return false;
    }
    auto& shown = panel->view();
    // Being in this screen's view tree is the only record of having been shown, so no separate
    // flag has to be reset when the panels are replaced.
    const bool first = shown.superview() != &view();
    if (first) {
        shown.setFrame(panelFrame());
        // Going below the menu keeps the menu visible and within reach above the panel.
        if (viewMenu())
            view().insertSubviewBelow(panel->rootView(), *viewMenu());
        else
            view().addSubview(panel->rootView());
    }
    shown.setHidden(false);
    return first;
}

// Opens the fields tab whatever tab was viewed before, and requests the profile each time, unlike
// a return to the tab through doChangeTab. Setting the index here makes a tap on the already open
// tab do nothing.
void ProfileView::showFirstTab()
{
    if (!m_userDataView)
        return;
    m_userDataView->view().setFrame(panelFrame());
    if (viewMenu())
        view().insertSubviewBelow(m_userDataView->rootView(), *viewMenu());
    else
        view().addSubview(m_userDataView->rootView());
    m_viewingTabIndex = kFieldsTab;
    m_userDataView->showLoadingScreen();
    if (auto me = UIController::myInfo())
        GlobalService::getInstance().requestUserProfile(me->IDDB());
    m_userDataView->view().setHidden(false);
    setTabPicture(m_btnTabProfile, "cua-hang1.png");
}

void ProfileView::doChangeTab(platform::Control& sender)
{
    // One action serves the tabs, which are told apart by the tag of the sender; the tags must
    // match the k...Tab constants.
    const int tag = sender.tag();
    if (tag == m_viewingTabIndex)
        return;
    m_viewingTabIndex = tag;
    resetTab();
    switch (tag) {
    case kFieldsTab:
        setTabPicture(m_btnTabProfile, "cua-hang1.png");
        // On the first showing the data is requested behind a loading screen. On a return the
        // panel still has its fields, and only the avatar is drawn again, as it may have changed
        // meanwhile.
        if (showPanel(m_userDataView.get())) {
            m_userDataView->showLoadingScreen();
            if (auto me = UIController::myInfo())
                GlobalService::getInstance().requestUserProfile(me->IDDB());
        } else if (m_userDataView) {
            m_userDataView->drawAvatar();
        }
        break;
    case kItemsTab:
        setTabPicture(m_btnTabOwner, "cua-hang2.png");
        showPanel(m_assetsView.get());
        break;
    case kAchievementsTab:
        setTabPicture(m_btnTabHistory, "cua-hang2.png");
        if (showPanel(m_userAchievementView.get())) {
            m_userAchievementView->showLoadingScreen();
            // One request goes out per game, and each reply arrives on its own in
            // onMyAchievementWithGameId.
            for (int8_t game : achievementGames())
                GlobalService::getInstance().requestUserAchievementWithGameId(game);
        }
        break;
    case kReceiptsTab:
        setTabPicture(m_btnTabTransaction, "cua-hang3.png");
        showPanel(m_transactionView.get());
        break;
    // Any other tag has no panel: resetTab has already hidden the rest, so the panel area stays
    // empty.
    default: break;
    }
}

void ProfileView::onMyUserDataWithUser(User user)
{
    // The user is kept even when the fields panel cannot take it. The loaded test comes before
    // view(), so a reply does not load the panel by itself.
    m_userProfile = std::move(user);
    if (!m_userDataView || !m_userDataView->isViewLoaded() || m_userDataView->view().isHidden())
        return;
    m_userDataView->updateViewWithUserData(m_userProfile);
    m_userDataView->hideLoadingScreen();
}

std::vector<int8_t> ProfileView::achievementGames()
{
    std::vector<int8_t> ids;
    // The cast narrows to eight signed bits, so a game id must not exceed 127 to reach the server
    // unchanged.
    for (const GameInfo* game : GameRegistry::achievementGames())
        ids.push_back(static_cast<int8_t>(game->id));
    return ids;
}

void ProfileView::onMyAchievementWithGameId(int32_t gameId, Achievement achievement)
{
    if (!m_userAchievementView)
        return;
    // Loads the panel's view before filling it, as the reply may come when the panel has not been
    // opened. The first reply already lifts the loading screen; later games are added after it.
    m_userAchievementView->view();
    m_userAchievementView->updateViewWithAchievement(achievement, gameId);
    m_userAchievementView->hideLoadingScreen();
}

void ProfileView::onMyAssetsWithAssets(std::vector<Asset> assets)
{
    // No panel takes such a list, and no request of this client asks for one.
    platform::Log::format("owned assets: %zu dropped, nothing shows them", assets.size());
}

void ProfileView::deleteAsset()
{
    if (auto panel = std::dynamic_pointer_cast<ProfileItemsPanel>(m_itemProfileView))
        panel->deleteItem();
}

void ProfileView::updateChangeAvatar()
{
    // Both the items popup and the fields panel show the avatar, so each is refreshed if it
    // exists.
    if (auto panel = std::dynamic_pointer_cast<ProfileItemsPanel>(m_itemProfileView))
        panel->updateAvatarImage();
    if (m_userDataView)
        m_userDataView->drawAvatar();
}

void ProfileView::updateLoadUsing()
{
    if (m_userDataView)
        m_userDataView->updateLoadUsing();
}

void ProfileView::showProvinces(const std::vector<Province>& provinces)
{
    if (!m_proView)
        return;
    // The list is set before the view loads, so the first load already finds its rows. On later
    // openings viewDidLoad does not run again, and the explicit reload brings in the new list.
    m_proView->setListProvinces(provinces);
    m_proView->view();
    if (m_proView->tableView())
        m_proView->tableView()->reloadData();
    view().addSubview(m_proView->rootView());
    // Called by hand, since the picker is added as a subview and not pushed by the navigation
    // controller.
    m_proView->viewWillAppear(false);
}

namespace {

// Gives null both for a missing panel and for one that lacks the receipts interface. The callers
// below then do nothing or return an empty result.
ProfileReceiptsPanel* receiptsPanel(const std::shared_ptr<platform::ViewController>& panel)
{
    return dynamic_cast<ProfileReceiptsPanel*>(panel.get());
}

} // namespace

void ProfileView::setTransactionReceiptStringFromServer(std::string receipt)
{
    if (auto* panel = receiptsPanel(m_transactionView))
        panel->setReceiptStringFromServer(std::move(receipt));
}

void ProfileView::hideTransactionProgress()
{
    if (auto* panel = receiptsPanel(m_transactionView))
        panel->hideProgress();
}

std::optional<TransactionMoneyInfo> ProfileView::selectedTransactionMoneyInfo()
{
    auto* panel = receiptsPanel(m_transactionView);
    return panel ? panel->selectedTransactionMoneyInfo() : std::nullopt;
}

std::string ProfileView::transactionReceiptStringFromServer()
{
    auto* panel = receiptsPanel(m_transactionView);
    return panel ? panel->receiptStringFromServer() : std::string {};
}

void ProfileView::showTransactionLoadingScreen()
{
    if (auto* panel = receiptsPanel(m_transactionView))
        panel->showReceiptProgress();
}

void ProfileView::transactionCompleteRechargeWithApp()
{
    if (auto* panel = receiptsPanel(m_transactionView))
        panel->completeRechargeWithApp();
}

// With appear set, the popup's viewWillAppear runs as well, so it can prepare itself; without it
// the popup comes up as it was left.
void ProfileView::showPopup(platform::ViewController* popup, bool appear)
{
    if (!popup)
        return;
    view().addSubview(popup->rootView());
    if (appear)
        popup->viewWillAppear(false);
}

void ProfileView::doTransferMoney() { showPopup(m_transferMoneyView.get(), true); }

void ProfileView::showTransferMoneyView() { showPopup(m_transferMoneyView.get(), false); }

void ProfileView::doShowChangePasswordView()
{
    // The user data is handed over before the popup appears. The popup itself is used unchecked,
    // which relies on viewDidLoad having made it.
    if (m_userDataView)
        m_changePassView->setUserData(m_userDataView->userData());
    showPopup(m_changePassView.get(), true);
}

void ProfileView::showMyProfileItems()
{
    showPopup(m_itemProfileView.get(), true);
}

void ProfileView::doExit()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}
