/*
 * Shows a fixed menu of three kinds of belongings and turns a tap into a request for that list.
 * The answer is not handled here: the tap opens the profile's list panel, registers that panel for
 * the matching notification, and then asks GlobalService. The row number ties the captions, filled
 * in when the view loads, to the requests in the selection handler.
 */
#include "screens/shop/AssetsView.h"

#include "app/ProfileItemsHost.h"
#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenStack.h"
#include "app/UIController.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/shop/ItemProfileView.h"


VURO_REGISTER_SCREEN(AssetsView)

namespace {

// The trailing space belongs to the identifier. Lookup and creation both use this constant, so
// recycled cells are found.
constexpr const char* kAssetsCellIdentifier = "AssetsCellIdentifier ";

} // namespace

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
    const auto& texts = Resources::getInstance();
    // The order is fixed by the switch in tableViewDidSelectRowAtIndexPath: row 0 is avatars, 1
    // items, 2 event items. Moving a caption means moving its case too.
    m_myAssets = {texts.textOrEmpty("VURO_avatar"), texts.textOrEmpty("VURO_items"), texts.textOrEmpty("VURO_EventItem")};
    if (m_myTableView) {
        m_myTableView->setDataSource(this);
        m_myTableView->setDelegate(this);
        m_myTableView->reloadData();
    }
}

int AssetsView::tableViewNumberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(m_myAssets.size()); }

std::shared_ptr<platform::TableViewCell> AssetsView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    auto cell = table.dequeueReusableCellWithIdentifier(kAssetsCellIdentifier);
    if (!cell)
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, kAssetsCellIdentifier);
    // A row outside the captions gets a cell without new content instead of reading past the
    // vector.
    if (path.row >= 0 && static_cast<std::size_t>(path.row) < m_myAssets.size()) {
        cell->textLabel().setText(m_myAssets[static_cast<std::size_t>(path.row)]);
        cell->textLabel().setFont(platform::Font::systemFont(15));
        cell->textLabel().setTextColor(platform::Color::white());
        cell->imageView().setImage(platform::Image::named("full.png"));
    }
    return cell;
}

std::optional<double> AssetsView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

void AssetsView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    m_rowIndex = path.row;
    auto* screens = UIController::screenStack();
    auto profile = screens ? screens->top<ProfileItemsHost>() : nullptr;
    // Without a profile on the stack there is nowhere to show a list, so nothing is requested.
    if (!profile)
        return;
    // The profile is told to show its items before its panel is fetched on the next line.
    profile->showMyProfileItems();
    auto panel = std::dynamic_pointer_cast<ItemProfileView>(profile->itemProfileView());
    auto& service = GlobalService::getInstance();
    switch (path.row) {
    case 0:
        // The panel registers before the request is sent, so the answer cannot come ahead of its
        // observer. Without a panel of the expected type the request still goes out. The other two
        // cases follow the same order.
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
