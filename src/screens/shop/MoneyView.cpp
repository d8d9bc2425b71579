/*
 * Lists the top-up methods as table rows and starts the tapped one according to its type.
 * setListMoney fills m_listMoney and reloadTableView draws it; a tap copies the entry into
 * m_selectedMoneyInfo, which the later steps of a purchase rely on. For a store pack, startTopUp
 * hands the product to StorePurchaseManager, a notification reports the outcome, and
 * productPurchased sends the receipt on with the chosen entry. completeRechargeWithApp then closes
 * the purchase by removing the receipt from the pending ones.
 */
#include "screens/shop/MoneyView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalService.h"
#include "lobby/PendingReceipts.h"
#include "lobby/StorePurchaseManager.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Notification.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/MessageComposer.h"
#include "platform/services/PaymentTransaction.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ShopCells.h"
#include "screens/shop/TopupGuide.h"
#include "screens/shop/TransferMoneyView.h"
#include "screens/shop/napGate.h"

VURO_REGISTER_SCREEN(MoneyView)

namespace {

constexpr const char* kProductPurchased = "ProductPurchased";
constexpr const char* kProductPurchaseFailed = "ProductPurchaseFailed";
constexpr const char* kMoneyCellIdentifier = "MoneyCellIdentifier";
constexpr int kTopUpInfoKey = 13;

std::string moneyText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

MoneyView::MoneyView() : VuroViewController("MoneyView") {}

// The observers' callbacks hold a bare `this`, so they must not outlive the screen.
MoneyView::~MoneyView() { platform::NotificationCenter::defaultCenter().removeObserver(this); }

const platform::InterfaceTable& MoneyView::moneyInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("MoneyView", &VuroViewController::vuroInterfaceTable())
              .outlet("tableView", &MoneyView::m_tableView)
              .outlet("lblTangZel", &MoneyView::m_lblTangZel)
              .outlet("lblHuongDan", &MoneyView::m_lblHuongDan)
              .outlet("lblDangXuat", &MoneyView::m_lblDangXuat)
              .action("doExit", &MoneyView::doExit)
              .action("doTangZel", &MoneyView::doTangZel)
              .action("doHuongDan", &MoneyView::doHuongDan);
    return table;
}

void MoneyView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    showLoadingScreen();
    m_gateView = ScreenRegistry::make<napGate>("napGate");
    // shared_from_this needs the screen to be owned by a shared_ptr already, which rules out doing
    // this in the constructor.
    if (m_gateView)
        m_gateView->setMoneyView(std::dynamic_pointer_cast<MoneyView>(shared_from_this()));
    m_transferMoney = ScreenRegistry::make<TransferMoneyView>("TransferMoneyView");
    m_topupGuidel = ScreenRegistry::make<TopupGuide>("TopupGuide");
    if (m_tableView) {
        // The table can ask for rows from here on; it finds m_listMoney empty until setListMoney
        // has run.
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
    }
    GlobalService::getInstance().requestChargeMoneyInfo();
}

void MoneyView::viewWillAppear(bool animated)
{
    VuroViewController::viewWillAppear(animated);
    if (!m_observing) {
        m_observing = true;
        auto& center = platform::NotificationCenter::defaultCenter();
        center.addObserver(this, kProductPurchased, [this](const platform::Notification& n) { productPurchased(n); });
        center.addObserver(
            this, kProductPurchaseFailed, [this](const platform::Notification& n) { productPurchaseFailed(n); });
    }
    WindowTitle::setUppercaseTextOfKey("VURO_napZel");
    if (m_lblDangXuat)
        m_lblDangXuat->setText(moneyText("VURO_logout"));
    if (m_lblHuongDan)
        m_lblHuongDan->setText(moneyText("VURO_guide"));
    if (m_lblTangZel)
        m_lblTangZel->setText(moneyText("VURO_transferMoney"));
}

void MoneyView::reloadTableView()
{
    if (m_tableView)
        m_tableView->reloadData();
}

// Delivers the text that doHuongDan asked for and takes down the loading screen it raised, even
// when there is no guide popup to show the text.
void MoneyView::showInfoEvent(const std::string& info)
{
    if (m_topupGuidel)
        m_topupGuidel->showInfo(info);
    hideLoadingScreen();
}

// Adds the popup's view on top of this one and calls viewWillAppear by hand, since no navigation
// push does it. Callers check for null before they dereference their pointer.
void MoneyView::showPopup(platform::ViewController& popup)
{
    view().addSubview(popup.rootView());
    popup.viewWillAppear(false);
}

void MoneyView::doExit()
{
    auto* navigation = navigationController();
    if (!navigation)
        return;
    navigation->popViewController(true);
    // Read after the pop, so that it names the screen returned to. From here the code uses locals
    // alone, as the pop may have released this screen.
    if (auto* top = navigation->topViewController(); top && top->interfaceName() == "MainView")
        WindowTitle::setText(moneyText("VURO_Vuro"));
}

void MoneyView::doTangZel()
{
    if (m_transferMoney)
        showPopup(*m_transferMoney);
}

// The popup opens at once and its text follows later through showInfoEvent, which also hides the
// loading screen.
void MoneyView::doHuongDan()
{
    GlobalService::getInstance().getInfoWithKey(kTopUpInfoKey);
    if (m_topupGuidel)
        showPopup(*m_topupGuidel);
    showLoadingScreen();
}

int MoneyView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listMoney.size());
}

std::optional<double> MoneyView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    // The heights match the separators drawn in the cell: 78 + 2 = 80 on the tablet and 48 + 2 =
    // 50 on the phone. Change them together.
    return platform::Device::isPad() ? 80.0 : 50.0;
}

std::shared_ptr<platform::TableViewCell> MoneyView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = ShopCells::emptiedCell(table, kMoneyCellIdentifier);
    // setListMoney does not redraw the table, so a row asked for may lie past the end of a newer,
    // shorter list; it gets a cell without content.
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_listMoney.size())
        return cell;
    const auto& entry = m_listMoney[static_cast<std::size_t>(path.row)];
    const bool pad = platform::Device::isPad();
    auto& content = cell->contentView();
    content.addSubview(ShopCells::picture(pad ? platform::Rect {10, 10, 60, 60} : platform::Rect {10, 10, 30, 30},
        "icon_nap_zel.png"));
    // The phone's text runs to the separator's end: at 18 points a carrier
    // list would not fit in 350.
    content.addSubview(ShopCells::label(pad ? platform::Rect {80, 25, 800, 30} : platform::Rect {50, 15, 420, 20},
        entry.info(), platform::Color::white(), 18));
    content.addSubview(ShopCells::picture(
        pad ? platform::Rect {10, 78, 1008, 2} : platform::Rect {10, 48, 460, 2}, "line_server_list.png"));
    return cell;
}

void MoneyView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_listMoney.size())
        return;
    // A copy, not a reference: the list may be replaced while the purchase is still under way.
    m_selectedMoneyInfo = m_listMoney[static_cast<std::size_t>(path.row)];
    startTopUp(*m_selectedMoneyInfo);
}

// Starts the top-up by the entry's type, which also decides what smsContent holds: the start of a
// message for type 0, the dialog's text for type 4 and the store's product identifier for type 5.
void MoneyView::startTopUp(const ChargeMoneyInfo& entry)
{
    const auto me = UIController::myInfo();
    // The name is appended without a separator, so any blank must come with the content: "ABC "
    // and "user1" give "ABC user1". Without user info the content stands alone.
    const std::string smsText = entry.smsContent() + (me ? me->name() : "");
    const std::string smsNumber = entry.smsTo();
    switch (entry.type()) {
    case 0:
        // Where no composer can send (the desktop), the syntax dialog lets the user
        // send the message from a phone.
        if (UIController::checkVersionToSendSMS() && platform::MessageComposer::canSendText())
            GlobalService::getInstance().sendSMSWithData(smsText, smsNumber);
        else
            UIController::startOKDlg(Util::format(moneyText("VURO_syntaxSMS1"), {smsText, smsNumber}));
        break;
    case 1:
        // Set before the dialog opens, as it tells what its OK button stands for.
        UIController::setOkValue(DLG_CHARGE_MONEY);
        UIController::startCancelOkDlg(entry.info(), moneyText("VURO_cancel"), moneyText("VURO_OK"));
        break;
    case 2:
        if (m_gateView) {
            // Called for its effect alone: the title label is an outlet, so the layout has to be
            // loaded before lblTitle is read.
            m_gateView->view();
            if (const auto& title = m_gateView->lblTitle())
                title->setText(entry.info());
            showPopup(*m_gateView);
        }
        break;
    // Known but without action: it must not fall into the default's "not allowed" dialog.
    case 3:
        break;
    case 4:
        UIController::setOkValue(DLG_CALL_HOTLINE);
        UIController::startCancelOkDlg(entry.smsContent(), moneyText("VURO_cancel"), moneyText("VURO_OK"));
        break;
    case 5:
        // Stays up across the purchase: productPurchaseFailed or completeRechargeWithApp takes it
        // down, productPurchased does not.
        showLoadingScreen();
        Resources::getInstance().setCurrentPurchaseName(entry.info());
        StorePurchaseManager::sharedHelper().buyProductIdentifier(entry.smsContent());
        break;
    default:
        UIController::startOKDlg(moneyText("VURO_notAllowFunction"));
        break;
    }
}

void MoneyView::productPurchased(const platform::Notification& notification)
{
    // The notification carries the receipt as a string. It can be sent only along with the entry
    // it paid for, so both are required.
    const auto* receipt = notification.objectAs<std::string>();
    if (!receipt || !m_selectedMoneyInfo) {
        platform::Log::print("ProductPurchased without its receipt or entry");
        return;
    }
    GlobalService::getInstance().sendReceiptString(*m_selectedMoneyInfo, *receipt, std::nullopt);
}

void MoneyView::productPurchaseFailed(const platform::Notification& notification)
{
    using platform::PaymentTransaction;
    if (const auto* transaction = notification.objectAs<std::shared_ptr<PaymentTransaction>>(); transaction && *transaction) {
        const auto& error = (*transaction)->error();
        // A purchase the user cancelled ends without an alert. A transaction with no error
        // attached still gets one, with an empty message.
        if (!error || error->code != PaymentTransaction::paymentCancelled) {
            auto alert = std::make_shared<platform::AlertView>(
                "Error!", error ? error->localizedDescription : "", nullptr, "OK");
            alert->show();
        }
    }
    // Outside the checks, so the screen is freed after a cancellation or a notification without a
    // transaction too.
    hideLoadingScreen();
}

void MoneyView::completeRechargeWithApp()
{
    hideLoadingScreen();
    const auto userName = platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME");
    // The receipt is looked up under the stored login name, and setReceiptStringFromServer must
    // have run before, or the accepted receipt would stay pending.
    if (userName)
        PendingReceipts::removeAccepted(*userName, m_receiptStringFromServer);
}
