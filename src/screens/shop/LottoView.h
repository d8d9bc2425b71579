#pragma once

#include "app/ui/VuroViewController.h"
#include "lobby/ILottoScreen.h"

#include <cstdint>
#include <memory>
#include <vector>

class LottoHistoryView;
class MyHistoryLottoView;

namespace platform {
class Button;
class Control;
class Label;
class ScrollView;
class Timer;
} // namespace platform

// The lottery screen: the hundred numbers to bet on, the seconds left before the
// draw, the latest winning number, the results and the user's bets on a number.
// A number turns bright only once the server has accepted a bet on it.
class LottoView : public VuroViewController, public ILottoScreen {
public:
    static constexpr int kNumbers = 100;
    static constexpr double kMarkDelay = 0.5;
    static constexpr double kMarkDuration = 0.1;

    LottoView();
    ~LottoView() override;

    ShellTraits shellTraits() const override;

    const std::shared_ptr<MyHistoryLottoView>& myHistoryView() const { return m_myHistoryView; }
    const std::shared_ptr<LottoHistoryView>& lottoHistoryView() const { return m_lottoHistoryView; }
    const std::shared_ptr<platform::ViewController>& mnuCuoc() const { return m_mnuCuoc; }
    const std::vector<MyLotto>& dataMyHistory() const { return m_dataMyHistory; }
    int32_t remainTime() const { return m_remainTime; }
    bool isLoadListHistory() const { return m_isLoadListHistory; }
    // The grid's button of `number`; null when it has none.
    std::shared_ptr<platform::Button> numberButton(int32_t number) const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ILottoScreen
    void showTimer(int32_t seconds) override;
    void showLottoHistory(std::vector<LottoResult> results) override;
    void showBoughtNumbers(std::vector<MyLotto> tickets) override;
    void showBoughtNumber(int32_t number, int32_t money) override;
    int32_t selectedNumber() const override;

    void showMenuCuoc();

    // Actions of the layout file and the grid.
    void buyLottoNumber(platform::Control& sender);
    void clickKetqua();
    void showSendAdminView();
    void showTellFriendView();
    void clickHuongDan();
    void callHotline();

    static const platform::InterfaceTable& lottoInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return lottoInterfaceTable(); }

private:
    void reloadData();
    void downLottoTimeEverySecond();
    void stopTimer();
    void newLotto();
    void showPopup(const std::shared_ptr<platform::ViewController>& popup);

    std::vector<MyLotto> m_dataMyHistory;
    int32_t m_remainTime = 0;
    std::unique_ptr<platform::Timer> m_mytimer;
    bool m_isLoadListHistory = false;
    std::shared_ptr<MyHistoryLottoView> m_myHistoryView;
    std::shared_ptr<platform::ViewController> m_mnuCuoc;
    std::shared_ptr<LottoHistoryView> m_lottoHistoryView;
    std::shared_ptr<platform::ViewController> m_sendAdminView;

    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<platform::Button> m_btnClosesIn, m_btnLastWinning, m_btnKetqua;
    std::shared_ptr<platform::Label> m_lblClosesIn, m_lblLastWinning, m_lblKetqua;
    std::shared_ptr<platform::Label> m_lblGopY, m_lblGoiTroGiup, m_lblTangBanBe, m_lblDangXuat;
};
