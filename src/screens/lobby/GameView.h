#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IGameListScreen.h"
#include "platform/ui/Point.h"

#include <array>
#include <cstdint>
#include <memory>

class IntoBoard;
class menuGame;

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The game icons. A tap on one opens the game menu for that game; the icons
// gather at one point and spread back to their places each time the list shows.
class GameView : public VuroViewController, public IGameListScreen {
public:
    // The animated icons, in the order their entrance starts.
    static constexpr int kAnimatedIcons = 12;
    static constexpr double kEntranceDuration = 0.5;
    static constexpr double kBadgeCycle = 1.0;
    static constexpr int kPokerGameId = 4;

    GameView();
    ~GameView() override;

    bool toRoomList() const override { return m_toRoomList; }
    void setToRoomList(bool open) { m_toRoomList = open; }
    const std::shared_ptr<menuGame>& mnuGame() const { return m_mnuGame; }
    const std::shared_ptr<IntoBoard>& intoBoard() const { return m_intoBoard; }
    const std::shared_ptr<platform::ImageView>& newImgs() const { return m_newImgs; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Icon actions: the game menu for each game.
    void doJoinRoomTienLen() { showMenuFor(3); }
    void doJoinRoomTienLenMB() { showMenuFor(12); }
    void doJoinRoomPhomMoi() { showMenuFor(13); }
    void doJoinRoomPhom() { showMenuFor(7); }
    void doJoinRoomCoTuong() { showMenuFor(5); }
    void doJoinRoomCoVua() { showMenuFor(9); }
    void doJoinRoomBaiCao() { showMenuFor(11); }
    void doJoinRoomXiZach() { showMenuFor(2); }
    void doJoinRoomCaro() { showMenuFor(1); }
    void doJoinRoomTetris() { showMenuFor(8); }
    void doJoinRoomPoker();
    void doJoinOtherGames();
    // The number entry, for the game chosen in the menu.
    void showIntoBoard();
    void animationImageNew();

    // The side menu's entries.
    void showSendAdminView();
    void showTellFriendView();
    void callHotline();
    void clickQuyDinh();
    void clickHuongDan();
    // A tap on the background closes the side menu when it is open.
    void backGroundHidden();

    // The feedback popup, made when the view loads.
    const std::shared_ptr<platform::ViewController>& sendAdminView() const { return m_sendAdminView; }

    static const platform::InterfaceTable& gameInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return gameInterfaceTable(); }

private:
    void showMenuFor(int32_t gameId);
    std::array<platform::View*, kAnimatedIcons> animatedIcons() const;
    void setCaptions();

    bool m_toRoomList = false;
    std::shared_ptr<menuGame> m_mnuGame;
    std::shared_ptr<IntoBoard> m_intoBoard;
    std::shared_ptr<platform::ViewController> m_sendAdminView;
    std::array<platform::Point, kAnimatedIcons> m_centres {};

    std::shared_ptr<platform::View> m_viewXiZach, m_viewTetris, m_viewTienlen, m_viewTienlenMB, m_viewPhom, m_viewPhomMoi,
        m_viewBaiCao, m_viewCaro, m_viewCotuong, m_viewCovua, m_viewCaCuoc, m_viewOthers, m_viewPoker;
    std::shared_ptr<platform::ImageView> m_newImgs;
    std::shared_ptr<platform::Label> m_lblTienlen, m_lblTienlenMB, m_lblPhom, m_lblPhomMoi, m_lblCotuong, m_lblCovua,
        m_lblBaiCao, m_lblXiZach, m_lblCaro, m_lblTetris, m_lblOthers, m_lblCaCuoc, m_lblEdition, m_lblGopY, m_lblGoiTroGiup,
        m_lblTangBanBe, m_lblDangXuat, m_lblHuongDan, m_lblQuyDinh;
};
