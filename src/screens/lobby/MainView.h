#pragma once

#include "app/ui/VuroViewController.h"
#include "platform/ui/Point.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The home screen of a signed-in user: tiles that drop in, two by two, and
// open the games, the community, shop, money, settings and event parts.
class MainView : public VuroViewController {
public:
    ShellTraits shellTraits() const override { return {.balance = true, .balanceWithName = true}; }
    static constexpr double kTileDuration = 1.0;
    static constexpr double kGroupDelay = 0.2;

    MainView();
    ~MainView() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    void doShowProfile() { push("ProfileView"); }
    void doShowFriends();
    void doShowGames() { push("GameView"); }
    void doShowMail();
    void doShowMoney() { push("MoneyView"); }
    void doShowShopping() { push("ShopView"); }
    void doShowRange() { push("RankingView"); }
    void doShowEvent();
    void doShowConfig() { push("ConfigView"); }

    // The side menu's entries.
    void showSendAdminView();
    void showTellFriendView();
    void callHotline();
    void clickHuongDan();
    void clickQuyDinh();
    // A tap on the background closes the side menu when it is open.
    void backGroundHidden();

    // The feedback popup, made when the view loads.
    const std::shared_ptr<platform::ViewController>& sendAdminView() const { return m_sendAdminView; }

    static const platform::InterfaceTable& mainInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return mainInterfaceTable(); }

private:
    struct Tile {
        std::shared_ptr<platform::View> MainView::*view;
        platform::Point phone;
        platform::Point tablet;
        platform::Point start;
        int group;
    };
    static const std::array<Tile, 8> kTiles;

    void push(std::string_view className);
    void setCaptions();

    std::shared_ptr<platform::View> m_vieProfile, m_vieFriends, m_vieGames, m_vieMail, m_vieMoney, m_vieShopping,
        m_vieConfig, m_vieRange, m_vieEvent;
    std::shared_ptr<platform::Button> m_btnPlayGames;
    std::shared_ptr<platform::ImageView> m_imgAvatar;
    std::shared_ptr<platform::Label> m_lblProfile, m_lblFriends, m_lblGames, m_lblMail, m_lblMoney, m_lblShopping,
        m_lblConfig, m_lblRange, m_lblEvent, m_lblEdition, m_lblGoiTroGiup, m_lblHuongDan, m_lblDangXuat, m_lblGopY,
        m_lblTangBanBe;
    // The user's name beside the avatar, where the top bar has no room for it
    // (the phone's); absent from a layout whose bar shows it.
    std::shared_ptr<platform::ViewController> m_sendAdminView;
};
