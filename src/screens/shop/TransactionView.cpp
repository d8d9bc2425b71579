/*
 * Lists the signed-in user's stored receipts and sends a tapped one again. readList copies the
 * user's entries from PendingReceipts into m_transactionList, which the table methods then read by
 * row. A tap keeps the chosen entry, sends its receipt and shows a waiting overlay. When the
 * receipt is accepted, completeRechargeWithApp removes it from the store and reads the list anew,
 * using the receipt string set beforehand through setReceiptStringFromServer.
 */
#include "screens/shop/TransactionView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/model/ChargeMoneyInfo.h"
#include "app/Util.h"
#include "lobby/GlobalService.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ShopCells.h"

#include <string>

VURO_REGISTER_SCREEN(TransactionView)

namespace {

constexpr const char* kTransactionCellIdentifier = "TransactionCellIdentifier";

// Read from the user defaults at each call, so a change of login counts from the next read on.
// With no name stored the result is an empty string.
std::string signedInUserName()
{
    return platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or("");
}

} // namespace

const platform::InterfaceTable& TransactionView::transactionInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TransactionView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &TransactionView::m_myTableView);
    return table;
}

void TransactionView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
    }
    // Comes after the data source is set, so that the reload inside it already asks this object
    // for its rows.
    readList();
}

// Replaces the whole list and reloads the table, so rows and list stay in step. The logged count
// covers the receipts of all users and can exceed the number of rows.
void TransactionView::readList()
{
    const auto stored = PendingReceipts::all();
    platform::Log::format("Transaction View Count:%i", static_cast<int>(stored.size()));
    m_transactionList = PendingReceipts::entriesOfUser(signedInUserName());
    if (m_myTableView)
        m_myTableView->reloadData();
}

void TransactionView::viewWillAppear(bool animated)
{
    platform::Log::print("Transaction View");
    VuroViewController::viewWillAppear(animated);
}

void TransactionView::hideProgress()
{
    // Finds the overlay by the view it was added to, not through m_hud.
    platform::ProgressHud::hideHUDForView(view(), true);
}

// Ends the loading screen that showReceiptProgress began. The list is read again even when nothing
// was stored, so the table matches the store afterwards.
void TransactionView::completeRechargeWithApp()
{
    hideLoadingScreen();
    const auto stored = PendingReceipts::all();
    if (!stored.empty()) {
        platform::Log::format("Transaction Count Before:%d", static_cast<int>(stored.size()));
        // Needs both the user's name and the server's receipt string, so that string has to be set
        // before this method runs.
        PendingReceipts::removeAccepted(signedInUserName(), m_receiptStringFromServer);
        platform::Log::format("Transaction Count After:%d", static_cast<int>(PendingReceipts::all().size()));
    }
    readList();
}

int TransactionView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_transactionList.size());
}

std::optional<double> TransactionView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

std::optional<double> TransactionView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return kHeaderHeight;
}

std::shared_ptr<platform::View> TransactionView::tableViewViewForHeaderInSection(platform::TableView&, int)
{
    // The widths are fixed per device. The title's box runs from 360 to 660 of 1024 on the tablet
    // and from 50 to 350 of 480 on the phone.
    const bool pad = Util::isPad();
    const double width = pad ? 1024 : 480;
    auto header = std::make_shared<platform::View>(platform::Rect {0, 0, width, kHeaderHeight});
    header->addSubview(ShopCells::picture({0, 0, width, kHeaderHeight}, "phong-tieu-de.png"));
    header->addSubview(ShopCells::label(pad ? platform::Rect {360, 5, 300, 30} : platform::Rect {50, 5, 300, 30},
        Resources::getInstance().textOrEmpty("VURO_Title_Transaction"), platform::Color::red(), 15,
        platform::TextAlignment::Center));
    return header;
}

std::shared_ptr<platform::TableViewCell> TransactionView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // All rows share one identifier, so a cell may come back with another row's texts; the lines
    // below overwrite them.
    auto cell = table.dequeueReusableCellWithIdentifier(kTransactionCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, kTransactionCellIdentifier);
    // The table needs a cell even for a row outside the list. With three entries, rows 0 to 2
    // pass, while -1 and 3 get the cell without new contents.
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_transactionList.size())
        return cell;
    const auto& pending = m_transactionList[static_cast<std::size_t>(path.row)];
    cell->textLabel().setText(pending.info());
    cell->textLabel().setTextColor(platform::Color::white());
    if (auto* detail = cell->detailTextLabel())
        detail->setText(pending.dateString());
    cell->imageView().setImage(platform::Image::named("credit_card.png"));
    return cell;
}

void TransactionView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_transactionList.size())
        return;
    // A copy, so the selection outlives the next readList, which replaces the vector.
    m_selectedTransactionMoneyInfo = m_transactionList[static_cast<std::size_t>(path.row)];
    auto entry = ChargeMoneyInfo::initWithType(5);
    entry.setInfo(m_selectedTransactionMoneyInfo->info());
    GlobalService::getInstance().sendReceiptString(entry, m_selectedTransactionMoneyInfo->receiptContent(), std::nullopt);
    // Stays up until hideProgress is called.
    m_hud = platform::ProgressHud::showHUDAddedTo(view(), true);
    if (m_hud)
        m_hud->setLabelText(Resources::getInstance().textOrEmpty("VURO_Alert_Waiting_Transaction"));
}
