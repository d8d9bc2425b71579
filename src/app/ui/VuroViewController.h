#pragma once

#include "app/ShellScreen.h"
#include "lobby/ILottoPanelScreen.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>
#include <vector>

class CustomUIActionSheetViewController2;
class LottoPanel;

namespace platform {
class Button;
class Control;
class Label;
} // namespace platform

// The base of every full screen: it loads the screen's layout file (the "-iPad"
// one on a tablet), keeps to landscape, carries the side menu that the top bar's
// menu button slides in and out, with a lottery entry that opens the compact
// lottery panel, and offers the loading spinner and the log-out and top-up
// actions that the layout files' buttons call. The lobby hands it the lottery
// replies while it is on top.
class VuroViewController : public platform::ViewController, public ShellScreen, public ILottoPanelScreen {
public:
    explicit VuroViewController(std::string interfaceName);
    ~VuroViewController() override;

    const std::shared_ptr<platform::View>& viewMenu() const { return m_viewMenu; }
    void setViewMenu(std::shared_ptr<platform::View> menu) { m_viewMenu = std::move(menu); }
    const std::shared_ptr<CustomUIActionSheetViewController2>& lottoSubView() const { return m_lottoSubView; }
    void setLottoSubView(std::shared_ptr<CustomUIActionSheetViewController2> panel);
    const std::shared_ptr<platform::Label>& lblLotto() const { return m_lblLotto; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Opens the side menu when it is closed, closes it when it is open.
    void showMenu() override;
    // A spinner in the middle of the screen while it waits; one at a time.
    void showLoadingScreen();
    void hideLoadingScreen();

    // Actions of the layout files' buttons.
    void logout();
    void napZel();
    void showLottoSubView();

    // The lottery replies, passed on to the lottery panel.
    void reloadDataLottoHistory(std::vector<LottoResult> results) override;
    void reloadDataMyHistory(std::vector<MyLotto> tickets) override;
    void showRemainTimer(int32_t seconds) override;

    static const platform::InterfaceTable& vuroInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return vuroInterfaceTable(); }

    static constexpr double kMenuDuration = 1.0;
    static constexpr double kSpinnerSize = 50;
    // The side menu's width in the phone's layout files; the margins follow it
    // in proportion on the tablet.
    static constexpr double kPhoneMenuWidth = 120;
    // Above the first entry and below the last, on the phone; in proportion on the tablet.
    static constexpr double kMenuMargin = 8;
    // The lottery entry, in the menu's own points on both devices: its icon, its
    // caption below the icon, and the tap area over both.
    static constexpr platform::Rect kLottoIcon{45, 2, 30, 30};
    static constexpr platform::Rect kLottoCaption{0, 26, 120, 20};
    static constexpr platform::Rect kLottoEntry{0, 0, 120, 45};
    static constexpr double kLottoCaptionSize = 12;

private:
    void addLottoEntry();
    void moveMenu(bool open);
    LottoPanel* lottoPanel() const;

    std::shared_ptr<platform::View> m_viewMenu;
    std::shared_ptr<CustomUIActionSheetViewController2> m_lottoSubView;
    std::shared_ptr<platform::Label> m_lblLotto;
};
