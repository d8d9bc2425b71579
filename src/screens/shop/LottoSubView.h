/*
 * Declares the panel that receives lottery data through LottoPanel and acts as data source and
 * delegate for its own tables and text fields. Incoming lists land in two vectors that the table
 * methods read. The remaining seconds and the timer form the countdown state, changed by
 * showRemainTimer and the tick method. Bets leave through clickBuyLotto, which checks them against
 * the limits below.
 */
#pragma once

#include "app/ui/CustomUIActionSheetViewController2.h"
#include "app/ui/LottoPanel.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Control;
class Label;
class TableView;
class TextField;
class Timer;
class View;
} // namespace platform

// The compact lottery panel that every full screen carries: the seconds left
// before the draw, the latest winning numbers, the user's bets of the round, and
// a bet on a number without leaving the screen.
class LottoSubView : public CustomUIActionSheetViewController2,
                     public LottoPanel,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate,
                     public platform::TextFieldDelegate {
public:
    // Inclusive: a stake of exactly this amount is accepted.
    static constexpr int32_t kLowestStake = 500;
    // An exclusive upper bound, so the highest number that can be bet on is 99.
    static constexpr int32_t kNumbers = 100;
    // Seconds the status view takes to fade in.
    static constexpr double kStatusFade = 2.0;
    static constexpr double kBlinkStep = 1.0;

    LottoSubView();
    ~LottoSubView() override;

    // LottoPanel
    void reloadDataLottoHistory(std::vector<LottoResult> results) override;
    // An empty list is stored as a single no-data entry, so the table still has a row to show.
    void reloadDataMyHistory(std::vector<MyLotto> tickets) override;
    // Restarts the countdown from this value, dropping any that is running.
    void showRemainTimer(int32_t seconds) override;

    const std::vector<LottoResult>& history() const { return m_dataLottoHistory; }
    const std::vector<MyLotto>& tickets() const { return m_dataMyHistory; }
    // The seconds still to be shown; just after a tick this is one less than the title, except at
    // zero.
    int32_t remainSeconds() const { return m_remainTime; }
    bool isCounting() const { return m_mytimer != nullptr; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Actions of the layout file.
    void clickBuyLotto();
    void doShowLotto();
    void clickGuide() {}
    void doBeginEditText() {}
    // Compares the control's address with the two text fields; any other control merely gives up
    // the focus.
    void textFieldDoneEditting(platform::Control& field);
    void close() { slideOut(); }

    // Asked before an edit is applied; returning false leaves the field as it was.
    bool textFieldShouldChangeCharactersInRange(
        platform::TextField& field, platform::TextRange range, const std::string& replacement) override;

    int tableViewNumberOfRowsInSection(platform::TableView& table, int section) override;
    std::shared_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(
        platform::TableView& table, platform::IndexPath path) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView&, int) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& table, int section) override;

    static const platform::InterfaceTable& lottoSubViewInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return lottoSubViewInterfaceTable(); }

private:
    // One tick: shows the count, then either lowers it or ends the round.
    void downLottoTimeEverySecond();
    void stopTimer();
    void newLotto();
    void blink(int step);
    // Takes the key of a text resource, not the message itself.
    static void warn(const char* key);

    std::vector<LottoResult> m_dataLottoHistory;
    std::vector<MyLotto> m_dataMyHistory;
    int32_t m_remainTime = 0;
    // Set only while a countdown runs. Owned here alone, since its callback points back at this
    // panel.
    std::unique_ptr<platform::Timer> m_mytimer;

    // These and the outlets below are filled from the layout and may be null, so they are
    // dereferenced only after a check.
    std::shared_ptr<platform::TextField> m_txfNumber, m_txfMoney;
    std::shared_ptr<platform::Button> m_btnOK, m_btnGuide, m_btnTime, m_btnRetainTime;
    std::shared_ptr<platform::View> m_viewStatus;
    std::shared_ptr<platform::Label> m_lblStatus;
    std::shared_ptr<platform::TableView> m_lottoHistory, m_myHistory;
};
