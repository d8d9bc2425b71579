#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/IGameListScreen.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IntoBoard;
class menuGame;

namespace platform {
class Control;
class ImageView;
class Label;
} // namespace platform

// The game icons, one for each game the registry lists, in the list's order,
// then the betting and more-games icons. A tap on a game's icon opens the game
// menu for that game; the icons gather at one point and spread back to their
// places each time the list shows.
class GameView : public VuroViewController, public IGameListScreen {
public:
    static constexpr double kEntranceDuration = 0.5;
    static constexpr double kBadgeCycle = 1.0;
    // The list's icons stand in rows of this many.
    static constexpr int kIconsPerRow = 5;

    GameView();
    ~GameView() override;

    // The user's name and money in the top bar, as on the main menu: the stakes
    // of the tables the list leads to are paid from it.
    ShellTraits shellTraits() const override { return {.balance = true, .balanceWithName = true}; }

    bool toRoomList() const override { return m_toRoomList; }
    void setToRoomList(bool open) { m_toRoomList = open; }
    const std::shared_ptr<menuGame>& mnuGame() const { return m_mnuGame; }
    const std::shared_ptr<IntoBoard>& intoBoard() const { return m_intoBoard; }
    const std::shared_ptr<platform::ImageView>& newImgs() const { return m_newImgs; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // A game's icon: the game menu for the game whose id the icon carries in its
    // tag. The first tap on the icon of a game listed as new is remembered.
    void doJoinRoomOfIcon(platform::Control& icon);
    void doJoinOtherGames();
    // The betting icon: no betting exists on the desktop, and the tap says so.
    void doShowCaCuoc();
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
    struct GameIcon {
        std::shared_ptr<platform::View> view;
        std::shared_ptr<platform::Label> caption;
        std::string_view captionKey;
        bool listedNew = false;
    };

    void showMenuFor(int32_t gameId);
    // Makes the games' icons, in the list's places, and moves the betting and
    // more-games icons to the places after them.
    void makeGameIcons();
    // The icons that come in, in the order their entrance starts; the last
    // game's landing starts the new badge.
    std::vector<platform::View*> animatedIcons() const;
    void setCaptions();

    bool m_toRoomList = false;
    std::shared_ptr<menuGame> m_mnuGame;
    std::shared_ptr<IntoBoard> m_intoBoard;
    std::shared_ptr<platform::ViewController> m_sendAdminView;
    std::vector<platform::Point> m_centres;
    std::vector<GameIcon> m_gameIcons;
    // The view the icons gather at before they spread.
    std::shared_ptr<platform::View> m_gatherIcon;

    std::shared_ptr<platform::View> m_viewCaCuoc, m_viewOthers;
    std::shared_ptr<platform::ImageView> m_newImgs;
    std::shared_ptr<platform::Label> m_lblOthers, m_lblCaCuoc, m_lblEdition, m_lblGopY, m_lblGoiTroGiup, m_lblTangBanBe,
        m_lblDangXuat, m_lblHuongDan;
};
