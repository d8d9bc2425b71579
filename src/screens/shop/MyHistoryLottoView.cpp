/*
 * Shows the bets placed on the picked number and offers to bet on it again. addBet gathers the
 * text per number, showHistory displays the part for m_selectedNumber, and doBuy passes control
 * back to the lottery screen's bet menu.
 */
#include "screens/shop/MyHistoryLottoView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"


VURO_REGISTER_SCREEN(MyHistoryLottoView)

const platform::InterfaceTable& MyHistoryLottoView::myHistoryLottoInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("MyHistoryLottoView", &customUIActionSheetInterfaceTable())
              .outlet("txvHistory", &MyHistoryLottoView::m_txvHistory)
              .outlet("lblTitle", &MyHistoryLottoView::m_lblTitle)
              .outlet("btnOK", &MyHistoryLottoView::m_btnOK)
              .action("doBuy", &MyHistoryLottoView::doBuy)
              .action("close", &MyHistoryLottoView::close);
    return table;
}

// Appends to the number's text, creating it on the first bet; that entry is what makes the grid
// open this popup. Bets of 500 and 200 on 7 leave two lines under the key "7".
void MyHistoryLottoView::addBet(int32_t number, int32_t money)
{
    auto& lines = m_boughtHistory[std::to_string(number)];
    lines = Util::format("%@ %2d: %d ZEL\n", {lines, number, money});
}

void MyHistoryLottoView::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    const auto& texts = Resources::getInstance();
    if (m_lblTitle)
        m_lblTitle->setText(Util::format(texts.textOrEmpty("VURO_LastBuyNumber"), {m_selectedNumber}));
    if (m_btnOK)
        m_btnOK->setTitle(texts.textOrEmpty("VURO_ContinueToBuy"));
    showHistory();
}

void MyHistoryLottoView::showHistory()
{
    if (!m_txvHistory)
        return;
    // find, unlike operator[], adds no empty entry, which buyLottoNumber would take for a bet.
    const auto found = m_boughtHistory.find(std::to_string(m_selectedNumber));
    m_txvHistory->setText(found == m_boughtHistory.end() ? std::string() : found->second);
}

void MyHistoryLottoView::doBuy()
{
    if (m_showMenuCuoc)
        m_showMenuCuoc();
    slideOut();
}
