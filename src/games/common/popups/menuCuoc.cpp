/*
 * Takes an amount of money from the player and sends it where the current screen needs it. The
 * lottery screen on top of the navigation comes first, then a Poker table's bet or raise, then the
 * stake of any other table. The return key and the save action both end in the same saving step,
 * which closes the popup before it checks the amount. The target is looked up again on saving, not
 * remembered from when the popup appeared.
 */
#include "games/common/popups/menuCuoc.h"

#include "app/DialogKind.h"
#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/popups/CurrentTable.h"
#include "games/common/popups/KeyboardPanel.h"
#include "lobby/GlobalService.h"
#include "lobby/ILottoScreen.h"
#include "platform/foundation/Log.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <cctype>
#include <limits>
#include <stdexcept>

namespace {


std::string betText(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// The lottery screen when it is the one on top.
std::shared_ptr<ILottoScreen> lottoScreenOnTop()
{
    auto* delegate = VuroOnlineAppDelegate::sharedDelegate();
    auto navigation = delegate ? delegate->navigationController() : nullptr;
    // An empty stack has to be ruled out first, since back() on an empty vector is undefined.
    if (!navigation || navigation->viewControllers().empty())
        return nullptr;
    // Gives null when the top screen is of another kind, which callers take as "not in the
    // lottery".
    return std::dynamic_pointer_cast<ILottoScreen>(navigation->viewControllers().back());
}

} // namespace

const platform::InterfaceTable& menuCuoc::menuCuocInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuCuoc", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("txtMoney", &menuCuoc::m_txtMoney)
              .outlet("imgBg", &menuCuoc::m_imgBg)
              .outlet("imgTextField", &menuCuoc::m_imgTextField)
              .outlet("lblTitle", &menuCuoc::m_lblTitle)
              .action("textFieldBeginEditting:", &menuCuoc::textFieldBeginEditting)
              .action("textFieldDoneEditting:", &menuCuoc::textFieldDoneEditting)
              .action("doSave", &menuCuoc::doSave)
              .action("doCancel", &menuCuoc::doCancel);
    return table;
}

// Reads leading spaces, one optional sign and then digits up to the first other character, and
// clamps the result to 32 bits. " 12a" gives 12, while an empty text or one without leading digits
// gives 0, so bad input is not told apart from a typed zero.
int32_t menuCuoc::amountOf(std::string_view text)
{
    size_t i = 0;
    // The cast matters: isspace and isdigit are undefined for negative char values, which bytes of
    // non-ASCII text can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops before the 64-bit value can overflow: 99999999999 ends the loop at ten digits and
        // is clamped to 2147483647. The limit is one above the maximum because -2147483648 has
        // that magnitude.
        if (value > int64_t { std::numeric_limits<int32_t>::max() } + 1)
            break;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void menuCuoc::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto lotto = lottoScreenOnTop();
    std::string background = "bg_submenu.png";
    if (lotto) {
        if (m_lblTitle)
            m_lblTitle->setText(Util::format("%@ (%d)", { betText("VURO_dat_cuoc"), lotto->selectedNumber() }));
        if (m_txtMoney)
            m_txtMoney->setPlaceholder(betText("VURO_TypeMoney"));
    } else {
        if (m_lblTitle)
            m_lblTitle->setText(betText("VURO_dat_cuoc"));
        if (m_txtMoney)
            m_txtMoney->setPlaceholder("");
        // Paper artwork is considered only outside the lottery, which keeps the default
        // background.
        if (GameRegistry::currentHas(&GameInfo::paperPopups))
            background = "caro-khung-dat-cuoc.png";
    }
    if (m_imgBg)
        m_imgBg->setImage(platform::Image::namedOrStandIn(background));
    if (m_txtMoney) {
        m_txtMoney->becomeFirstResponder();
        m_txtMoney->setText("");
    }
    // Comes last so that the opening lift stays, even if taking the focus has already moved the
    // panel to the editing lift.
    KeyboardPanel::moveTo(actionSheetView(), KeyboardPanel::openingY());
}

void menuCuoc::textFieldBeginEditting(platform::Control&)
{
    KeyboardPanel::moveTo(actionSheetView(), KeyboardPanel::editingY());
}

void menuCuoc::textFieldDoneEditting(platform::Control& field)
{
    field.resignFirstResponder();
    doSave();
}

void menuCuoc::doSave()
{
    // Exceptions end here in the log, so a failed save does not reach the control that triggered
    // it.
    try {
        saveAmount();
    } catch (const std::exception& error) {
        platform::Log::print(error.what());
    }
}

void menuCuoc::saveAmount()
{
    // Closes first, so the popup goes away on every path below, refusals included.
    slideOut();
    const int32_t amount = amountOf(m_txtMoney ? m_txtMoney->text() : std::string {});
    // Refused before any branch, so no negative amount reaches the lottery, Poker or stake calls.
    if (amount < 0) {
        UIController::setKinkOfDialog(DLG_NONE);
        UIController::startOKDlg(betText("VURO_InvalidBet"));
        return;
    }
    if (auto lotto = lottoScreenOnTop()) {
        // The lottery branch returns either way, so its amounts are held to the minimum but not
        // compared with the player's money below.
        if (amount >= kLottoMinimum) {
            GlobalService::getInstance().requestBuyLottoWithNumber(lotto->selectedNumber(), amount);
            return;
        }
        auto warning = std::make_shared<platform::AlertView>("", betText("VURO_LottoMoneyWarning"), nullptr, "OK");
        warning->show();
        return;
    }
    auto me = UIController::myInfo();
    // Without player info the money counts as 0, and then only an amount of 0 passes. With 500, an
    // amount of 500 passes and 501 is refused.
    const int64_t money = me ? me->money() : 0;
    if (int64_t { amount } > money) {
        UIController::setKinkOfDialog(DLG_NONE);
        UIController::startOKDlg(Util::format("%@ %qi %@ %@",
            { betText("VURO_banChiCo"), money, betText("VURO_zel"), betText("VURO_setMaxMoney") }));
        return;
    }
    auto table = CurrentTable::ofCurrentGame();
    // The table may be absent, and then the amount is dropped without a message.
    if (!table)
        return;
    // The Poker table has no stake to set: the amount goes to its bet or
    // raise, which sends nothing unless one is offered to the user now.
    if (GameRegistry::isFamily(table->gameType, GameFamily::Poker)) {
        if (table->card)
            table->card->sendBetRaise(amount);
        return;
    }
    GlobalService::getInstance().setMoneyWithRoomId(table->roomId(), table->boardId(), amount);
}

VURO_REGISTER_SCREEN(menuCuoc)
