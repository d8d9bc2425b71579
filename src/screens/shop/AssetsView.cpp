#include "screens/shop/AssetsView.h"

#include "app/ProfileItemsHost.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenStack.h"
#include "app/UIController.h"
#include "app/ui/RowMetrics.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ItemProfileView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

VURO_REGISTER_SCREEN(AssetsView)

namespace {

constexpr const char* kAssetsCellIdentifier = "AssetsCellIdentifier ";

} // namespace

ShellTraits AssetsView::shellTraits() const
{
    ShellTraits traits;
    traits.lottoEntry = false;
    return traits;
}

const platform::InterfaceTable& AssetsView::assetsInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("AssetsView", &VuroViewController::vuroInterfaceTable())
              .outlet("myTableView", &AssetsView::m_myTableView);
    return table;
}

void AssetsView::viewDidLoad()
{
    VuroViewController::viewDidLoad();
    // Shown inside another screen, which has the side menu.
    if (viewMenu())
        viewMenu()->setHidden(true);
    const auto& texts = Resources::getInstance();
    m_myAssets = {texts.textOrEmpty("VURO_avatar"), texts.textOrEmpty("VURO_items"), texts.textOrEmpty("VURO_EventItem")};
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
}

int AssetsView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(m_myAssets.size()); }

double AssetsView::rowHeight(const platform::TableView& table) const
{
    // The few rows share the list's height, up to half as tall again as a
    // plain row, rather than leaving most of a tall screen empty under them.
    const double plain = RowMetrics::forDevice()(kRowHeight);
    if (m_myAssets.empty())
        return plain;
    const double shared = std::floor(table.bounds().size.height / static_cast<double>(m_myAssets.size()));
    return std::clamp(shared, plain, plain * kMostRowGrowth);
}

std::shared_ptr<platform::TableViewCell> AssetsView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    // Each kind of goods with the shop's picture for it, and the mark of the
    // list it opens.
    static const char* const kPictures[] = {"shop_avatars.png", "shop_items.png", "shop_events.png"};
    constexpr int kNextTag = 1;
    constexpr int kLineTag = 2;
    const auto& m = RowMetrics::forDevice();
    const double width = table.bounds().size.width;
    const double height = rowHeight(table);
    // The picture grows with the row, the text by half as much.
    const double grown = height / m(kRowHeight);
    const double textGrown = 1 + (grown - 1) / 2;
    auto cell = table.dequeueReusableCellWithIdentifier(kAssetsCellIdentifier);
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, kAssetsCellIdentifier);
        auto next = std::make_shared<platform::ImageView>(platform::Rect {});
        next->setTag(kNextTag);
        next->setImage(platform::Image::named("icon-next.png"));
        next->setContentMode(platform::ContentMode::ScaleAspectFit);
        cell->contentView().addSubview(std::move(next));
        auto line = std::make_shared<platform::ImageView>(platform::Rect {});
        line->setTag(kLineTag);
        line->setImage(platform::Image::named("line_server_list.png"));
        cell->contentView().addSubview(std::move(line));
    }
    for (const auto& part : cell->contentView().subviews()) {
        if (part->tag() == kNextTag)
            part->setFrame({width - m(34), (height - m(20)) / 2, m(20), m(20)});
        else if (part->tag() == kLineTag)
            part->setFrame({m(12), height - m(2), width - m(24), m(2)});
    }
    cell->setBackgroundColor(platform::Color::clear());
    if (path.row >= 0 && static_cast<std::size_t>(path.row) < m_myAssets.size()) {
        const auto row = static_cast<std::size_t>(path.row);
        cell->textLabel().setText(m_myAssets[row]);
        cell->textLabel().setFont(platform::Font::boldSystemFont(std::round(m(16) * textGrown)));
        cell->textLabel().setTextColor(platform::Color::white());
        cell->imageView().setImage(platform::Image::namedOrStandIn(kPictures[row % std::size(kPictures)]));
        cell->imageView().setContentMode(platform::ContentMode::ScaleAspectFit);
        // The picture stands in the middle of a frame a little wider than it,
        // so the label starts well clear of it.
        const platform::Size picture {std::round(m(60) * grown), std::round(m(44) * grown)};
        cell->imageView().setFrame({m(8), std::round((height - picture.height) / 2), picture.width, picture.height});
    }
    return cell;
}

std::optional<double> AssetsView::tableViewHeightForRowAtIndexPath(platform::TableView& table, platform::IndexPath)
{
    return rowHeight(table);
}

void AssetsView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    m_rowIndex = path.row;
    auto* screens = UIController::screenStack();
    auto profile = screens ? screens->top<ProfileItemsHost>() : nullptr;
    if (!profile)
        return;
    profile->showMyProfileItems();
    auto panel = std::dynamic_pointer_cast<ItemProfileView>(profile->itemProfileView());
    auto& service = GlobalService::getInstance();
    switch (path.row) {
    case 0:
        if (panel)
            panel->observeList(ItemProfileView::kReloadMyAvatars);
        service.requestBoughtAvatars();
        break;
    case 1:
        if (panel)
            panel->observeList(ItemProfileView::kReloadMyItems);
        service.requestGetUserItemsByCategory(2, 0, 0);
        break;
    case 2:
        if (panel)
            panel->observeList(ItemProfileView::kReloadItemEvent);
        service.requestEventItems();
        break;
    default:
        break;
    }
}
