#include "screens/shop/MyHistoryLottoView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include <algorithm>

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

void MyHistoryLottoView::addBet(int32_t number, int32_t money)
{
    auto& lines = m_boughtHistory[std::to_string(number)];
    lines = Util::format("%@ %2d: %d ZEL\n", {lines, number, money});
}

void MyHistoryLottoView::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    if (m_txvHistory)
        m_historyArea = m_txvHistory->frame();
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
    auto found = m_boughtHistory.find(std::to_string(m_selectedNumber));
    const std::string text = found == m_boughtHistory.end() ? std::string() : found->second;
    m_txvHistory->setText(text);
    // A few bets stand in the middle of their box; a longer list fills it and
    // scrolls. Each bet ends its line, so the text closes on an empty line,
    // which the frame holds below the middle.
    const double lineHeight = m_txvHistory->font().lineHeight();
    const double inset = platform::TextView::kTextInset;
    const auto lines = std::max<std::ptrdiff_t>(1, std::count(text.begin(), text.end(), '\n'));
    const double shown = static_cast<double>(lines) * lineHeight;
    const double height = std::min(m_historyArea.size.height, shown + lineHeight + 2 * inset);
    const double top = std::clamp(m_historyArea.midY() - shown / 2 - inset, m_historyArea.minY(), m_historyArea.maxY() - height);
    m_txvHistory->setFrame({{m_historyArea.origin.x, top}, {m_historyArea.size.width, height}});
}

void MyHistoryLottoView::doBuy()
{
    if (m_showMenuCuoc)
        m_showMenuCuoc();
    slideOut();
}
