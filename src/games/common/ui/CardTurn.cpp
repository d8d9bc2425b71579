#include "games/common/ui/CardTurn.h"

#include "app/DialogKind.h"
#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/common/ui/CardTableSpots.h"

#include <string>
#include <utility>

CardTurn::CardTurn(Table table)
    : m_table(std::move(table))
    , m_clock({ [this] { return m_table.beginTick(); }, [this](bool timed) { ranOut(timed); } })
{
}

int32_t CardTurn::myId()
{
    auto me = UIController::myInfo();
    return me ? me->IDDB() : kNobody;
}

bool CardTurn::isMine() const { return myId() != kNobody && current() == myId(); }

void CardTurn::begin(int32_t userId, FirstTick firstTick)
{
    runBarAt(m_table.seatOf(userId));
    beginClock(userId, firstTick);
}

void CardTurn::beginClock(int32_t userId, FirstTick firstTick)
{
    setCurrent(userId);
    if (userId != myId())
        closeSkipQuestion();
    m_clock.beginTurn(m_table.interval());
    if (firstTick == FirstTick::Now)
        m_clock.restart();
    else
        m_clock.queueRestart();
}

void CardTurn::beginWithoutSeat()
{
    runBarAt(-1);
    m_clock.beginTurn(m_table.interval());
    m_clock.queueRestart();
}

void CardTurn::runBarAt(int32_t seat)
{
    m_clock.bar().stop();
    m_clock.bar().run(barCentreAt(seat), m_table.interval());
}

void CardTurn::centreBar()
{
    if (!m_clock.bar().isShown() || current() == kNobody)
        return;
    if (const int32_t seat = m_table.seatOf(current()); seat >= 0)
        m_clock.bar().moveTo(barCentreAt(seat));
}

platform::Point CardTurn::barCentreAt(int32_t seat)
{
    const auto frame = m_table.barFrame ? m_table.barFrame(seat) : std::nullopt;
    if (!frame)
        return seat >= 0 && seat < 4 ? CardTableSpots::turnBar(seat) : m_table.centreWithoutSeat();
    m_clock.bar().resize(frame->size);
    return { frame->midX(), frame->midY() };
}

void CardTurn::askSkip()
{
    // The kind the dialog handler acts on when OK is pressed.
    const auto& texts = Resources::getInstance();
    UIController::setOkValue(DLG_SKIP_TURN);
    UIController::startCancelOkDlg(
        texts.textOrEmpty("VURO_doYouWantSkip"), texts.textOrEmpty("VURO_cancel"), texts.textOrEmpty("VURO_OK"));
}

void CardTurn::closeSkipQuestion() { UIController::closeDialogOfKind(DLG_SKIP_TURN); }

void CardTurn::ranOut(bool timed)
{
    m_table.ranOut();
    // Only the end of a timed turn skips. With no turn timed the user's turn was
    // either skipped already by this clock (a move refused after it hands the
    // turn back, and the server refuses a skip for a turn it passed on) or
    // never began here.
    if (timed && m_table.skipsWhenTimeRunsOut() && current() == myId()) {
        m_table.sendSkip();
        setCurrent(kNobody);
        closeSkipQuestion();
    }
}
