/*
 * Runs the compact lottery panel: a countdown, two tables and a betting form. Appearing prepares
 * the controls and requests the remaining time, the results and the user's bets. The reload
 * methods replace a list and refresh its table, while showRemainTimer starts a one-second timer.
 * When that count runs out, the same three requests go out again and the status text blinks for
 * the new round. Disappearing stops the timer.
 */
#include "screens/shop/LottoSubView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenStack.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "screens/shop/LottoRows.h"
#include "screens/shop/NewRoundBlink.h"
#include "screens/shop/ShopCells.h"
#include "screens/shop/TypedAmount.h"

#include <algorithm>
#include <cctype>

VURO_REGISTER_SCREEN(LottoSubView)

namespace {

std::string panelText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Shared by the panel's appearance and the end of a countdown, so both refresh the time and the
// two lists together.
void askForTheRound()
{
    auto& service = GlobalService::getInstance();
    service.requestTimeNextRound();
    service.requestLottoHistory();
    service.requestMyLottoHistory();
}

} // namespace

LottoSubView::LottoSubView() : CustomUIActionSheetViewController2("LottoSubView") {}

LottoSubView::~LottoSubView() = default;

const platform::InterfaceTable& LottoSubView::lottoSubViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LottoSubView", &customUIActionSheetInterfaceTable())
              .outlet("txfNumber", &LottoSubView::m_txfNumber)
              .outlet("txfMoney", &LottoSubView::m_txfMoney)
              .outlet("btnOK", &LottoSubView::m_btnOK)
              .outlet("btnGuide", &LottoSubView::m_btnGuide)
              .outlet("btnTime", &LottoSubView::m_btnTime)
              .outlet("btnRetainTime", &LottoSubView::m_btnRetainTime)
              .outlet("viewStatus", &LottoSubView::m_viewStatus)
              .outlet("lblStatus", &LottoSubView::m_lblStatus)
              .outlet("lottoHistory", &LottoSubView::m_lottoHistory)
              .outlet("myHistory", &LottoSubView::m_myHistory)
              .action("clickBuyLotto", &LottoSubView::clickBuyLotto)
              .action("doShowLotto", &LottoSubView::doShowLotto)
              .action("clickGuide", &LottoSubView::clickGuide)
              .action("doBeginEditText", &LottoSubView::doBeginEditText)
              .action("textFieldDoneEditting", &LottoSubView::textFieldDoneEditting)
              .action("close", &LottoSubView::close);
    return table;
}

void LottoSubView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController2::viewWillAppear(animated);
    // One object serves both tables; the table methods tell them apart by address.
    for (const auto& table : {m_lottoHistory, m_myHistory}) {
        if (table) {
            table->setDataSource(this);
            table->setDelegate(this);
            table->setAllowsSelection(false);
        }
    }
    for (const auto& field : {m_txfNumber, m_txfMoney}) {
        if (field)
            field->setDelegate(this);
    }
    // Starts invisible so that viewDidAppear has something to fade in.
    if (m_viewStatus)
        m_viewStatus->setAlpha(0);
    // Blank until the first tick of a countdown writes the seconds.
    if (m_btnTime)
        m_btnTime->setTitle("");
    if (m_lblStatus)
        m_lblStatus->setText(panelText("VURO_DrawClosesIn"));
    if (m_btnGuide)
        m_btnGuide->setTitle(panelText("VURO_Detail"));
    if (m_btnOK)
        m_btnOK->setTitle(panelText("VURO_OK"));
    if (m_txfNumber) {
        m_txfNumber->setText("");
        m_txfNumber->setPlaceholder(panelText("VURO_TypeNumber"));
    }
    if (m_txfMoney) {
        m_txfMoney->setText("");
        m_txfMoney->setPlaceholder(panelText("VURO_TypeMoney"));
    }
    // Comes last, when the tables and labels are ready to show whatever the requests bring.
    askForTheRound();
}

void LottoSubView::viewDidAppear(bool animated)
{
    CustomUIActionSheetViewController2::viewDidAppear(animated);
    // The block holds its own reference to the view instead of the panel, so it stays valid if the
    // panel goes away during the fade.
    if (auto status = m_viewStatus)
        platform::View::animateWithDuration(kStatusFade, [status] { status->setAlpha(1); });
}

void LottoSubView::viewDidDisappear(bool animated)
{
    CustomUIActionSheetViewController2::viewDidDisappear(animated);
    // The timer calls into this panel every second and must not go on once the panel has left the
    // screen.
    stopTimer();
}

void LottoSubView::reloadDataLottoHistory(std::vector<LottoResult> results)
{
    m_dataLottoHistory = std::move(results);
    if (m_lottoHistory)
        m_lottoHistory->reloadData();
}

void LottoSubView::reloadDataMyHistory(std::vector<MyLotto> tickets)
{
    m_dataMyHistory = std::move(tickets);
    if (m_dataMyHistory.empty()) {
        MyLotto placeholder;
        placeholder.setNumber(-1);
        placeholder.setIsUsed(1);
        m_dataMyHistory.push_back(placeholder);
    }
    if (m_myHistory)
        m_myHistory->reloadData();
}

void LottoSubView::stopTimer()
{
    // May be called with no timer running. Resetting the pointer is also what makes isCounting
    // false.
    if (m_mytimer)
        m_mytimer->invalidate();
    m_mytimer.reset();
}

void LottoSubView::showRemainTimer(int32_t seconds)
{
    // Without this an earlier countdown would be replaced while its state was still in use; only
    // one timer may lower m_remainTime.
    stopTimer();
    m_remainTime = seconds;
    // The first tick comes after a second, not at once. The callback holds a bare pointer to the
    // panel, so the timer must not outlive it.
    m_mytimer = platform::Timer::scheduled(1.0, true, [this] { downLottoTimeEverySecond(); });
}

void LottoSubView::downLottoTimeEverySecond()
{
    // The title is written before the count drops. Starting from 2, the ticks show 2, 1 and 0, and
    // the tick that shows 0 ends the round, three seconds after the start.
    if (m_btnTime)
        m_btnTime->setTitle(Util::format("%2d", {m_remainTime}));
    if (m_remainTime > 0) {
        --m_remainTime;
        return;
    }
    // Stopped before the requests: an answer that started a new countdown first would have its
    // timer cancelled here.
    stopTimer();
    askForTheRound();
    newLotto();
}

void LottoSubView::newLotto()
{
    if (m_lblStatus)
        m_lblStatus->setText(panelText("VURO_NewGame"));
    if (!m_viewStatus)
        return;
    m_viewStatus->setAlpha(0);
    // The blink may finish after the panel is destroyed. A weak reference lets the callback notice
    // that and do nothing, without keeping the label alive.
    std::weak_ptr<platform::Label> status = m_lblStatus;
    NewRoundBlink::run({m_viewStatus}, [status] {
        if (auto label = status.lock())
            label->setText(panelText("VURO_DrawClosesIn"));
    });
}

void LottoSubView::warn(const char* key)
{
    auto alert = std::make_shared<platform::AlertView>("", panelText(key), nullptr, "OK");
    alert->show();
}

void LottoSubView::clickBuyLotto()
{
    if (!m_txfNumber || !m_txfMoney)
        return;
    // Tested on the text, before conversion, so an empty field gets its own warning and is not
    // judged as a number.
    if (m_txfMoney->text().empty() || m_txfNumber->text().empty()) {
        warn("VURO_LottoGeneralWarning");
        return;
    }
    const int32_t number = TypedAmount::intValue(m_txfNumber->text());
    const int32_t money = TypedAmount::intValue(m_txfMoney->text());
    // 99 is the highest number accepted; 100 brings the warning.
    if (number >= kNumbers) {
        warn("VURO_LottoNumberWarning");
        return;
    }
    // A stake of 499 is refused and 500 is accepted.
    if (money < kLowestStake) {
        warn("VURO_LottoMoneyWarning");
        return;
    }
    GlobalService::getInstance().requestBuyLottoWithNumber(number, money);
    // Requested after the purchase so that the table of bets can pick up the new one.
    GlobalService::getInstance().requestMyLottoHistory();
    // Reached only after a valid bet, so a refused entry stays in the fields for correction. Both
    // pointers were checked at the top.
    for (const auto& field : {m_txfNumber, m_txfMoney}) {
        field->setText("");
        field->resignFirstResponder();
    }
}

void LottoSubView::doShowLotto()
{
    // With no screen stack nothing is pushed, but the panel still slides out.
    if (auto* screens = UIController::screenStack())
        screens->pushScreen("LottoView");
    slideOut();
}

void LottoSubView::textFieldDoneEditting(platform::Control& field)
{
    field.resignFirstResponder();
    // Finishing the number moves on to the stake, and finishing the stake places the bet, so the
    // form can be completed from the keyboard alone.
    if (&field == m_txfNumber.get()) {
        if (m_txfMoney)
            m_txfMoney->becomeFirstResponder();
    } else if (&field == m_txfMoney.get()) {
        clickBuyLotto();
    }
}

bool LottoSubView::textFieldShouldChangeCharactersInRange(
    platform::TextField&, platform::TextRange, const std::string& replacement)
{
    // An empty replacement is a deletion. It needs its own answer, because any_of on an empty
    // string is false and would block erasing.
    if (replacement.empty())
        return true;
    // The cast matters: isdigit is undefined for negative values, which plain char can give for
    // bytes outside ASCII.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return std::any_of(replacement.begin(), replacement.end(), digit);
}

int LottoSubView::tableViewNumberOfRowsInSection(platform::TableView& table, int)
{
    // Any table other than the user's own is treated as the results table.
    if (&table == m_myHistory.get())
        return static_cast<int>(m_dataMyHistory.size());
    return static_cast<int>(m_dataLottoHistory.size());
}

std::optional<double> LottoSubView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    // The results size serves both tables, which works because panelSize gives bets and results
    // the same height: 30 on the tablet, 20 on the phone.
    return LottoRows::panelSize(false).height;
}

std::optional<double> LottoSubView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return LottoRows::panelSize(false).height;
}

std::shared_ptr<platform::View> LottoSubView::tableViewViewForHeaderInSection(platform::TableView& table, int)
{
    // The kind selects both the width and the title, as bets need the wider header.
    const bool bets = &table == m_myHistory.get();
    return LottoRows::header(LottoRows::panelSize(bets), bets ? "VURO_SoonerBuyNumbers" : "VURO_SoonerResultNumbers");
}

std::shared_ptr<platform::TableViewCell> LottoSubView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    const bool bets = &table == m_myHistory.get();
    // Separate identifiers keep the reused cells of the two tables apart.
    auto cell = ShopCells::emptiedCell(table, bets ? "LottoBetCell" : "LottoResultCell");
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto row = static_cast<std::size_t>(path.row);
    // The bounds check matters if a table asks for a row its list no longer has; the cell then
    // stays blank. Row 0 of the results is marked as the newest.
    if (bets && row < m_dataMyHistory.size())
        cell->contentView().addSubview(LottoRows::betRow(LottoRows::panelSize(true), m_dataMyHistory[row]));
    else if (!bets && row < m_dataLottoHistory.size())
        cell->contentView().addSubview(
            LottoRows::resultRow(LottoRows::panelSize(false), m_dataLottoHistory[row], path.row == 0));
    return cell;
}
