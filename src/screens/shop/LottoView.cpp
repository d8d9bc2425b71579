/*
 * Runs the lottery screen from the first grid of numbers to the end of a round. viewDidLoad builds
 * the grid and the popups and sends the first requests; the ILottoScreen methods then bring in the
 * seconds left, the winning numbers and the user's bets. A tap on a number stores it in
 * m_myHistoryView, where selectedNumber reads it back, and opens either the bets already placed on
 * it or the bet menu. When the countdown ends, the timer's callback asks for the next round,
 * blinks the captions, rebuilds the grid and empties the bets.
 */
#include "screens/shop/LottoView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "screens/shop/LottoHistoryView.h"
#include "screens/shop/MyHistoryLottoView.h"
#include "screens/shop/NewRoundBlink.h"
#include "app/ui/SlideMenuActions.h"
#include "screens/shop/TypedAmount.h"

VURO_REGISTER_SCREEN(LottoView)

namespace {

std::string lottoText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Names the delayed brightening tasks, so that reloadData can cancel them by name and leave other
// tasks of this screen alone.
constexpr const char* kMarkAction = "markBoughtNumber";

// The grid: columns, button size and spacing, the content's size and the
// numbers' type on the phone and on the tablet.
struct LottoGrid {
    int columns;
    double size, left, columnStep, rowStep, contentWidth, contentHeight, fontSize;
};
// 100 numbers in 8 columns take 13 rows: the last starts at 60 * 12 = 720 and ends at 770, inside
// the height of 780. Across, 10 + 60 * 7 + 50 fills the 480 exactly. A change of size or step must
// keep both sums within the content.
constexpr LottoGrid kPhoneGrid {8, 50, 10, 60, 60, 480, 780, 14};
constexpr LottoGrid kTabletGrid {12, 60, 20, 85, 80, 1024, 780, 14};

} // namespace

LottoView::LottoView() : VuroViewController("LottoView") {}

LottoView::~LottoView()
{
    // The timer's callback holds a bare `this`, so it has to be invalidated before the screen
    // goes.
    stopTimer();
    platform::RunLoop::main().cancelAll(this);
}

ShellTraits LottoView::shellTraits() const
{
    ShellTraits traits;
    traits.lottoEntry = false;
    // Bets are paid from the balance: it stays in sight.
    traits.balance = true;
    return traits;
}

const platform::InterfaceTable& LottoView::lottoInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("LottoView", &VuroViewController::vuroInterfaceTable())
              .outlet("scrollView", &LottoView::m_scrollView)
              .outlet("btnClosesIn", &LottoView::m_btnClosesIn)
              .outlet("lblClosesIn", &LottoView::m_lblClosesIn)
              .outlet("btnLastWinning", &LottoView::m_btnLastWinning)
              .outlet("lblLastWinning", &LottoView::m_lblLastWinning)
              .outlet("btnKetqua", &LottoView::m_btnKetqua)
              .outlet("lblKetqua", &LottoView::m_lblKetqua)
              .outlet("lblGopY", &LottoView::m_lblGopY)
              .outlet("lblGoiTroGiup", &LottoView::m_lblGoiTroGiup)
              .outlet("lblTangBanBe", &LottoView::m_lblTangBanBe)
              .outlet("lblDangXuat", &LottoView::m_lblDangXuat)
              .action("clickKetqua", &LottoView::clickKetqua)
              .action("showSendAdminView", &LottoView::showSendAdminView)
              .action("showTellFriendView", &LottoView::showTellFriendView)
              .action("clickHuongDan", &LottoView::clickHuongDan)
              .action("callHotline", &LottoView::callHotline);
    return table;
}

void LottoView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    reloadData();
    m_myHistoryView = ScreenRegistry::make<MyHistoryLottoView>("MyHistoryLottoView");
    if (m_myHistoryView)
        m_myHistoryView->setShowMenuCuoc([this] { showMenuCuoc(); });
    m_sendAdminView = ScreenRegistry::make("SendAdminView");
    m_mnuCuoc = ScreenRegistry::make("menuCuoc");
    m_lottoHistoryView = ScreenRegistry::make<LottoHistoryView>("LottoHistoryView");
    auto& service = GlobalService::getInstance();
    service.requestTimeNextRound();
    service.requestLottoHistory();
    service.requestMyLottoHistory();
    // There is no time to show yet; showTimer brings the button back once the seconds are known.
    if (m_btnClosesIn) {
        m_btnClosesIn->setHidden(true);
        m_btnClosesIn->setTitle("");
    }
    // Until clickKetqua sets this, showLottoHistory updates the latest winning number and leaves
    // the result list alone.
    m_isLoadListHistory = false;
}

void LottoView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    WindowTitle::setUppercaseTextOfKey("VURO_Lotto");
    const std::pair<platform::Label*, const char*> captions[] = {{m_lblGopY.get(), "VURO_Comment"},
        {m_lblGoiTroGiup.get(), "VURO_callHelp"}, {m_lblTangBanBe.get(), "VURO_tellFriend"},
        {m_lblKetqua.get(), "VURO_Result"}, {m_lblDangXuat.get(), "VURO_logout"},
        {m_lblClosesIn.get(), "VURO_DrawClosesIn"}, {m_lblLastWinning.get(), "VURO_SoonerResultNumber"}};
    for (const auto& [label, key] : captions) {
        if (label)
            label->setText(lottoText(key));
    }
    if (m_btnKetqua)
        m_btnKetqua->setTitle(lottoText("VURO_Result"));
}

void LottoView::reloadData()
{
    if (!m_scrollView)
        return;
    // Brightening still waiting belongs to the old buttons, so it is cancelled before they are
    // removed.
    platform::RunLoop::main().cancelAll(this, kMarkAction);
    m_scrollView->removeAllSubviews();
    const LottoGrid& grid = platform::Device::isPad() ? kTabletGrid : kPhoneGrid;
    m_scrollView->setContentSize({grid.contentWidth, grid.contentHeight});
    for (int number = 0; number < kNumbers; ++number) {
        // Numbers fill the grid row by row. On the phone 29 falls in column 29 % 8 = 5 and row 29
        // / 8 = 3, at x = 10 + 60 * 5 = 310 and y = 180.
        const int column = number % grid.columns;
        const int row = number / grid.columns;
        auto button = std::make_shared<platform::Button>(
            platform::Rect {grid.left + grid.columnStep * column, grid.rowStep * row, grid.size, grid.size});
        button->setBackgroundImage(platform::Image::namedOrStandIn("icon_dark.png"));
        // The title is also the button's record of its number: numberButton and buyLottoNumber
        // parse it back, so it must stay readable for TypedAmount::intValue.
        button->setTitle(Util::format("%2d", {number}));
        button->titleLabel().setFont(platform::Font::boldSystemFont(grid.fontSize));
        button->setShowsTouchWhenHighlighted(true);
        button->addTarget(*this, "buyLottoNumber", [this](platform::Control& sender) { buyLottoNumber(sender); },
            platform::ControlEvent::TouchUpInside);
        m_scrollView->addSubview(button);
    }
}

std::shared_ptr<platform::Button> LottoView::numberButton(int32_t number) const
{
    if (!m_scrollView)
        return nullptr;
    // The buttons are searched by title, not by position, so other kinds of subview in the scroll
    // view do no harm: the cast skips them.
    for (const auto& view : m_scrollView->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (button && TypedAmount::intValue(button->titleForState(platform::ControlStates::Normal).value_or("")) == number)
            return button;
    }
    return nullptr;
}

void LottoView::showTimer(int32_t seconds)
{
    // A new time may arrive while a countdown runs; without this two timers would both lower
    // m_remainTime.
    stopTimer();
    m_remainTime = seconds;
    if (m_btnClosesIn) {
        m_btnClosesIn->setHidden(false);
        m_btnClosesIn->setTitle(std::to_string(seconds));
    }
    m_mytimer = platform::Timer::scheduled(1.0, true, [this] { downLottoTimeEverySecond(); });
}

void LottoView::stopTimer()
{
    if (m_mytimer)
        m_mytimer->invalidate();
    m_mytimer.reset();
}

// Writes the count before lowering it. After showTimer(3) the ticks write 3, 2, 1 and 0, and the
// tick that writes 0 ends the round. A start at 0 or below ends it on the first tick.
void LottoView::downLottoTimeEverySecond()
{
    if (m_btnClosesIn)
        m_btnClosesIn->setTitle(std::to_string(m_remainTime));
    if (m_remainTime > 0) {
        --m_remainTime;
        return;
    }
    // The timer repeats, so it is stopped first; otherwise the next tick would end the round
    // again.
    stopTimer();
    if (m_btnClosesIn)
        m_btnClosesIn->setHidden(true);
    GlobalService::getInstance().requestTimeNextRound();
    GlobalService::getInstance().requestLottoHistory();
    newLotto();
    reloadData();
    // With the old bets gone, a tap on a number opens the bet menu directly again.
    if (m_myHistoryView)
        m_myHistoryView->setBoughtHistory({});
}

// Announces the round in the two captions themselves, so it needs both labels and does nothing if
// one is missing.
void LottoView::newLotto()
{
    if (!m_lblClosesIn || !m_lblLastWinning)
        return;
    m_lblClosesIn->setText(lottoText("VURO_NewGame"));
    m_lblLastWinning->setText(lottoText("VURO_NewWinning"));
    // The first fade goes to fully shown, so the labels start out hidden.
    m_lblClosesIn->setAlpha(0);
    m_lblLastWinning->setAlpha(0);
    // Weak pointers keep the blinking, which lasts several seconds, from holding the labels after
    // the screen is gone.
    std::weak_ptr<platform::Label> closesIn = m_lblClosesIn;
    std::weak_ptr<platform::Label> lastWinning = m_lblLastWinning;
    // The usual captions return as the sixth fade, to hidden, starts; the seventh then brings them
    // in to stay.
    NewRoundBlink::run({m_lblClosesIn, m_lblLastWinning}, [closesIn, lastWinning] {
        if (auto label = closesIn.lock())
            label->setText(lottoText("VURO_DrawClosesIn"));
        if (auto label = lastWinning.lock())
            label->setText(lottoText("VURO_SoonerResultNumber"));
    });
}

// Takes the first result as the latest winning number and hides that number and its caption when
// the list is empty. The list itself is moved away last, after its front has been read.
void LottoView::showLottoHistory(std::vector<LottoResult> results)
{
    const bool any = !results.empty();
    if (m_btnLastWinning) {
        if (any)
            m_btnLastWinning->setTitle(std::to_string(results.front().number));
        m_btnLastWinning->setHidden(!any);
    }
    if (m_lblLastWinning)
        m_lblLastWinning->setHidden(!any);
    if (m_isLoadListHistory && m_lottoHistoryView)
        m_lottoHistoryView->reloadData(std::move(results));
}

// Keeps the whole list, but marks and records just the tickets not yet used.
void LottoView::showBoughtNumbers(std::vector<MyLotto> tickets)
{
    m_dataMyHistory = std::move(tickets);
    for (const auto& bet : m_dataMyHistory) {
        if (!bet.isUsed())
            showBoughtNumber(bet.number(), bet.money());
    }
}

// Records one bet in two places: the grid button turns bright after kMarkDelay, while the history
// popup gets its line at once. A number without a button is dropped from both.
void LottoView::showBoughtNumber(int32_t number, int32_t money)
{
    auto button = numberButton(number);
    if (!button)
        return;
    // The button may be replaced by reloadData during the delay, so the task does not keep it
    // alive.
    std::weak_ptr<platform::Button> marked = button;
    platform::RunLoop::main().schedule(
        kMarkDelay,
        [marked] {
            auto shown = marked.lock();
            if (!shown)
                return;
            platform::View::animateWithDuration(kMarkDuration, [shown] {
                shown->setBackgroundImage(platform::Image::namedOrStandIn("icon_bright.png"));
            });
        },
        this, kMarkAction);
    if (m_myHistoryView) {
        m_myHistoryView->addBet(number, money);
        m_myHistoryView->showHistory();
    }
}

int32_t LottoView::selectedNumber() const { return m_myHistoryView ? m_myHistoryView->selectedNumber() : 0; }

// The popup's view is laid over this screen instead of being pushed, so viewWillAppear is called
// by hand; MyHistoryLottoView, for one, fills in its texts there.
void LottoView::showPopup(const std::shared_ptr<platform::ViewController>& popup)
{
    if (!popup)
        return;
    view().addSubview(popup->rootView());
    popup->viewWillAppear(false);
}

void LottoView::showMenuCuoc() { showPopup(m_mnuCuoc); }

void LottoView::buyLottoNumber(platform::Control& sender)
{
    auto* button = dynamic_cast<platform::Button*>(&sender);
    if (!button || !m_myHistoryView)
        return;
    const int32_t number = TypedAmount::intValue(button->titleForState(platform::ControlStates::Normal).value_or(""));
    // Stored before a popup opens, because the history popup reads it in viewWillAppear.
    m_myHistoryView->setSelectedNumber(number);
    // The key is the plain number, as addBet writes it: a button titled with a padded 7 is looked
    // up as "7".
    if (m_myHistoryView->boughtHistory().contains(std::to_string(number)))
        showPopup(m_myHistoryView);
    else
        showMenuCuoc();
}

void LottoView::clickKetqua()
{
    // From here on showLottoHistory passes its results to the list as well.
    m_isLoadListHistory = true;
    showPopup(m_lottoHistoryView);
}

void LottoView::showSendAdminView() { SlideMenuActions::showSendAdminView(*this, m_sendAdminView); }

void LottoView::showTellFriendView() { SlideMenuActions::showTellFriendView(*this); }

void LottoView::clickHuongDan() { SlideMenuActions::showEventPage(*this, "VURO_guide"); }

void LottoView::callHotline() { SlideMenuActions::callHotline(); }
