#pragma once

#include "app/ui/VuroViewController.h"

#include <memory>

class CustomUIActionSheetViewController;

namespace platform {
class Button;
class Label;
class RefreshTableHeaderView;
class ScrollView;
} // namespace platform

// What the room list and the board grid share: the five bottom buttons and
// their captions, the money transfer panel, and the pull-to-refresh header and
// update button that ask the server for the list again.
class LobbyListScreen : public VuroViewController {
public:
    explicit LobbyListScreen(std::string interfaceName);
    ~LobbyListScreen() override;

    const std::shared_ptr<platform::RefreshTableHeaderView>& refreshHeaderView() const { return m_refreshHeaderView; }
    bool isReloading() const { return m_reloading; }

    // The user's money in the top bar: the screens offer top-up and transfer,
    // and the rooms and boards are chosen by their stakes.
    ShellTraits shellTraits() const override { return {.balance = true}; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Bottom buttons.
    void doFindAutoBoard();
    void doUpdateRoomList();
    void doTangZel();
    // The list arrived: the refresh ends.
    void finishRefresh();

    static const platform::InterfaceTable& lobbyListInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return lobbyListInterfaceTable(); }

protected:
    // The scroll view the header hangs above, and the request for the list.
    virtual platform::ScrollView* listScrollView() const = 0;
    virtual void requestList() = 0;
    // Adds the header above the list, `height` tall, once.
    void addRefreshHeader(double height);
    // The scroll delegate's steps of the pull-to-refresh.
    void pullMoved(platform::ScrollView& scrollView);
    void pullEnded(platform::ScrollView& scrollView);

private:
    bool m_reloading = false;
    std::shared_ptr<CustomUIActionSheetViewController> m_transferMoneyView;
    std::shared_ptr<platform::RefreshTableHeaderView> m_refreshHeaderView;
    std::shared_ptr<platform::Button> m_btnRefresh;
    std::shared_ptr<platform::Label> m_lblAutoFind;
    std::shared_ptr<platform::Label> m_lblRefresh;
    std::shared_ptr<platform::Label> m_lblTangZel;
    std::shared_ptr<platform::Label> m_lblDangXuat;
    std::shared_ptr<platform::Label> m_lblNapZel;
};
