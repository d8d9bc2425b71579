#include "screens/shop/ShopPageView.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/AvatarShopView.h"
#include "screens/shop/ShopCells.h"

namespace {

std::string shopPageText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

int64_t myMoney()
{
    auto me = UIController::myInfo();
    return me ? me->money() : 0;
}

} // namespace

ShopPageView::ShopPageView(std::string interfaceName, int32_t page, int32_t type)
    : VuroViewController(std::move(interfaceName)), m_page(page), m_type(type)
{
}

const platform::InterfaceTable& ShopPageView::shopPageInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ShopPageView", &VuroViewController::vuroInterfaceTable())
              .outlet("tableView", &ShopPageView::m_tableView);
    return table;
}

void ShopPageView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Shown inside another screen, which has the side menu.
    if (viewMenu())
        viewMenu()->setHidden(true);
    m_rows = storedRows();
    if (m_tableView) {
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->reloadData();
    }
}

ShopPageView::RowFrames ShopPageView::rowFrames(bool avatars, bool pad)
{
    // The tablet's row is the phone's in proportion: at the phone's 50-point
    // picture and 16-point names a page of rows fills the tablet's screen to
    // less than half. Its picture keeps clear of the row's edges and the price
    // stands level with the name.
    if (avatars) {
        return pad ? RowFrames {{124, 14, 500, 40}, {620, 14, 300, 40}, {124, 62, 560, 36}, {12, 10, 100, 100}, 26,
                                platform::TextAlignment::Right, kTabletTextScale}
                   : RowFrames {{55, 0, 250, 21}, {310, 0, 160, 20}, {55, 22, 300, 21}, {0, 0, 50, 50}, 14,
                         platform::TextAlignment::Right, 1};
    }
    return pad ? RowFrames {{124, 38, 500, 44}, {620, 38, 300, 44}, {}, {12, 10, 100, 100}, 28,
                            platform::TextAlignment::Right, kTabletTextScale}
               : RowFrames {{55, 15, 350, 21}, {310, 0, 184, 21}, {}, {0, 0, 50, 50}, 16, platform::TextAlignment::Left, 1};
}

int ShopPageView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(m_rows.size()); }

std::optional<double> ShopPageView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return platform::Device::isPad() ? 120.0 : 50.0;
}

std::shared_ptr<platform::TableViewCell> ShopPageView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // Every row has a cell of its own, kept as first drawn: its marker does not
    // follow later changes of the user's money.
    const std::string identifier
        = Util::format(sellsAvatars() ? "AvatarCellIdentifier_%d" : "ItemCellIdentifier_%d", {path.row});
    if (auto kept = table.dequeueReusableCellWithIdentifier(identifier))
        return kept;
    auto cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
    cell->setBackgroundColor(platform::Color::clear());
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_rows.size())
        return cell;
    const Row& row = m_rows[static_cast<std::size_t>(path.row)];
    const RowFrames frames = rowFrames(sellsAvatars(), platform::Device::isPad());
    auto& content = cell->contentView();
    content.addSubview(ShopCells::label(frames.name, row.name, platform::Color::white(), 16 * frames.textScale));
    content.addSubview(ShopCells::label(frames.price,
        Util::format("%@ %@", {Util::formatNumber(row.price), shopPageText("VURO_zel")}), platform::Color::yellow(),
        frames.priceFontSize, frames.priceAlignment));
    if (row.expireDay) {
        content.addSubview(ShopCells::label(frames.expiry, Util::format(shopPageText("VURO_ExpireDay"), {*row.expireDay}),
            platform::Color::gray(), 14 * frames.textScale));
    }
    auto picture = std::make_shared<platform::ImageView>(frames.picture);
    // Fitted to its frame: the server's pictures are larger than the frame,
    // and one centred at its own size would cover the start of the name.
    picture->setContentMode(platform::ContentMode::ScaleAspectFit);
    Resources::getInstance().assignAvatarId(row.id, picture);
    content.addSubview(picture);
    // Below the price that ends above it: at the picture's own 40 points the
    // mark covered the price's last 20.
    const double markerSide = kPhoneMarkerSide * frames.textScale;
    auto marker = std::make_shared<platform::ImageView>(platform::Rect {0, 0, markerSide, markerSide});
    marker->setImage(platform::Image::namedOrStandIn(myMoney() < row.price ? "upline.png" : "online.png"));
    cell->setAccessoryView(marker);
    return cell;
}

void ShopPageView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= m_rows.size())
        return;
    const auto index = static_cast<std::size_t>(path.row);
    m_focused = m_rows[index];
    if (auto shop = m_shop.lock())
        chooseForPurchase(*shop, index);
    doBuyAvatar();
}

void ShopPageView::doBuyAvatar()
{
    if (!m_focused)
        return;
    const int64_t money = myMoney();
    if (money < static_cast<int64_t>(m_focused->price)) {
        UIController::setOkValue(DLG_NONE);
        UIController::startOKDlg(Util::format(shopPageText("VURO_noEnoughBuyAvatar"), {static_cast<long long>(money)}));
        return;
    }
    UIController::setOkValue(sellsAvatars() ? DLG_BUY_AVATAR : DLG_BUY_ITEM);
    UIController::startCancelOkDlg(Util::format(shopPageText("VURO_confirmBuyAvatar"), {static_cast<long long>(money)}),
        shopPageText("VURO_cancel"), shopPageText("VURO_OK"));
}
