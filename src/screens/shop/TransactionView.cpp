#include "screens/shop/TransactionView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/model/ChargeMoneyInfo.h"
#include "app/ui/RowMetrics.h"
#include "lobby/GlobalService.h"
#include "lobby/PendingReceipts.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHud.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ShopCells.h"

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

VURO_REGISTER_SCREEN(TransactionView)

namespace {

constexpr const char* kTransactionCellIdentifier = "TransactionCellIdentifier";

// Receipts are kept with their date in one of two forms: day first in digits
// ("10:00 14/12/2026"), or the store's "Dec 14, 2026 10:00" of receipts kept
// before. The list shows every date in the first form.
std::string shownDate(const std::string& stored)
{
    std::tm when {};
    std::istringstream in(stored);
    in.imbue(std::locale::classic());
    in >> std::get_time(&when, "%b %d, %Y %H:%M");
    if (in.fail())
        return stored;
    std::ostringstream out;
    out << std::put_time(&when, "%H:%M %d/%m/%Y");
    return out.str();
}

std::string signedInUserName()
{
    return platform::UserDefaults::standardUserDefaults().stringForKey("VURO_LOGIN_USERNAME").value_or("");
}

} // namespace

ShellTraits TransactionView::shellTraits() const
{
    ShellTraits traits;
    traits.lottoEntry = false;
    return traits;
}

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
    // Shown inside another screen, which has the side menu.
    if (viewMenu())
        viewMenu()->setHidden(true);
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
    }
    readList();
}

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
    if (m_hud)
        m_hud->hide(true);
    m_hud.reset();
}

void TransactionView::completeRechargeWithApp()
{
    hideLoadingScreen();
    const auto stored = PendingReceipts::all();
    if (!stored.empty()) {
        platform::Log::format("Transaction Count Before:%d", static_cast<int>(stored.size()));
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
    return RowMetrics::forDevice()(kRowHeight);
}

std::optional<double> TransactionView::tableViewHeightForHeaderInSection(platform::TableView&, int)
{
    return RowMetrics::forDevice()(kHeaderHeight);
}

std::shared_ptr<platform::View> TransactionView::tableViewViewForHeaderInSection(platform::TableView& table, int)
{
    const auto& m = RowMetrics::forDevice();
    const double width = table.bounds().size.width;
    const double height = m(kHeaderHeight);
    auto header = std::make_shared<platform::View>(platform::Rect {0, 0, width, height});
    // The band stands clear of the list's edges, its title in the middle.
    header->addSubview(ShopCells::picture({m(8), 0, width - m(16), height}, "phong-tieu-de.png"));
    header->addSubview(ShopCells::label({0, 0, width, height},
        Resources::getInstance().textOrEmpty("VURO_Title_Transaction"), platform::Color::rgb(105, 0, 0), m(15),
        platform::TextAlignment::Center));
    return header;
}

std::shared_ptr<platform::TableViewCell> TransactionView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = table.dequeueReusableCellWithIdentifier(kTransactionCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, kTransactionCellIdentifier);
    cell->setBackgroundColor(platform::Color::clear());
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_transactionList.size())
        return cell;
    const auto& pending = m_transactionList[static_cast<std::size_t>(path.row)];
    const auto& m = RowMetrics::forDevice();
    cell->textLabel().setText(pending.info());
    cell->textLabel().setTextColor(platform::Color::white());
    cell->textLabel().setFont(m.boldSystemFont(16));
    if (auto* detail = cell->detailTextLabel()) {
        detail->setText(shownDate(pending.dateString()));
        detail->setTextColor(platform::Color::white(0.75));
        detail->setFont(m.systemFont(13));
    }
    cell->imageView().setImage(platform::Image::namedOrStandIn("credit_card.png"));
    cell->imageView().setContentMode(platform::ContentMode::ScaleAspectFit);
    cell->imageView().setFrame(m.rect(12, (kRowHeight - 36) / 2, 36, 36));
    // A tap sends the receipt again: the row leads somewhere.
    auto next = std::make_shared<platform::ImageView>(platform::Rect {0, 0, m(20), m(20)});
    next->setImage(platform::Image::named("icon-next.png"));
    next->setContentMode(platform::ContentMode::ScaleAspectFit);
    cell->setAccessoryView(std::move(next));
    return cell;
}

void TransactionView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_transactionList.size())
        return;
    m_selectedTransactionMoneyInfo = m_transactionList[static_cast<std::size_t>(path.row)];
    auto entry = ChargeMoneyInfo::initWithType(5);
    entry.setInfo(m_selectedTransactionMoneyInfo->info());
    GlobalService::getInstance().sendReceiptString(entry, m_selectedTransactionMoneyInfo->receiptContent(), std::nullopt);
    if (m_hud)
        m_hud->hide(false);
    m_hud = platform::ProgressHud::showHUDAddedTo(view(), true);
    if (m_hud)
        m_hud->setLabelText(Resources::getInstance().textOrEmpty("VURO_Alert_Waiting_Transaction"));
}
