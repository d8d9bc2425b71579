#pragma once

#include "app/ShellScreen.h"
#include "lobby/ILottoPanelScreen.h"
#include "platform/ui/Color.h"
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
    // The shade over the screen behind the open side menu; null while closed.
    const std::shared_ptr<platform::Button>& menuShade() const { return m_menuShade; }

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
    // The side menu's width in the phone's layout files; the lottery entry is
    // laid out for it, in proportion on the tablet.
    static constexpr double kPhoneMenuWidth = 120;
    // Above the first entry and below the last, on the phone; in proportion on the tablet.
    static constexpr double kMenuMargin = 8;
    // The room between two entries of the side menu, in the phone's points.
    static constexpr double kEntryGap = 6;
    // The lottery's coin, as a share of its entry's height.
    static constexpr double kLottoCoinShare = 0.75;
    static constexpr platform::Color kLottoCaptionColour = platform::Color::rgb(255, 214, 110);
    static constexpr platform::Color kMenuShade = platform::Color::white(0, 0.6);

private:
    void addLottoEntry(double scale);
    void moveMenu(bool open);
    void shadeBehindMenu(bool open);
    LottoPanel* lottoPanel() const;

    std::shared_ptr<platform::View> m_viewMenu;
    std::shared_ptr<CustomUIActionSheetViewController2> m_lottoSubView;
    std::shared_ptr<platform::Label> m_lblLotto;
    std::shared_ptr<platform::Button> m_menuShade;
};
