#include "screens/community/ProvinceView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/ui/RowMetrics.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

VURO_REGISTER_SCREEN(ProvinceView)

namespace {

constexpr int kNameTag = 1;
constexpr int kMarkTag = 2;

} // namespace

std::optional<double> ProvinceView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return RowMetrics::forDevice()(kRowHeight);
}

const platform::InterfaceTable& ProvinceView::provinceViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ProvinceView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("lblTitle", &ProvinceView::m_lblTitle)
              .outlet("tableView", &ProvinceView::m_tableView)
              .action("slideOut", &ProvinceView::slideOut);
    return table;
}

void ProvinceView::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    if (m_lblTitle)
        m_lblTitle->setText(Resources::getInstance().textOrEmpty("VURO_City"));
    if (m_tableView) {
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->reloadData();
    }
}

int ProvinceView::tableViewNumberOfRowsInSection(platform::TableView&, int)
{
    return static_cast<int>(m_listProvinces.size());
}

std::shared_ptr<platform::TableViewCell> ProvinceView::tableViewCellForRowAtIndexPath(
    platform::TableView& table, platform::IndexPath path)
{
    static const std::string identifier = "cellProvince";
    const auto& m = RowMetrics::forDevice();
    const double width = table.bounds().size.width;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
        cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
        // The name, the mark of the user's own province, and a thin line under
        // the row so that the eye keeps to it.
        auto name = std::make_shared<platform::Label>(platform::Rect {m(12), 0, width - m(44), m(kRowHeight)});
        name->setTag(kNameTag);
        name->setFont(m.systemFont(15));
        name->setBackgroundColor(platform::Color::clear());
        cell->contentView().addSubview(std::move(name));
        auto mark = std::make_shared<platform::ImageView>(
            platform::Rect {width - m(30), m(kRowHeight - 18) / 2, m(18), m(18)});
        mark->setTag(kMarkTag);
        mark->setImage(platform::Image::named("check.png"));
        mark->setContentMode(platform::ContentMode::ScaleAspectFit);
        cell->contentView().addSubview(std::move(mark));
        auto line = std::make_shared<platform::View>(platform::Rect {m(8), m(kRowHeight) - 1, width - m(16), 1});
        line->setBackgroundColor(platform::Color::rgb(255, 255, 255, 0.12));
        cell->contentView().addSubview(std::move(line));
    }
    const auto row = static_cast<std::size_t>(path.row);
    if (row < m_listProvinces.size()) {
        const bool chosen = m_listProvinces[row].pId() == m_selectedProvinceId;
        if (auto* name = dynamic_cast<platform::Label*>(cell->contentView().viewWithTag(kNameTag))) {
            name->setText(m_listProvinces[row].name());
            name->setTextColor(chosen ? platform::Color::rgb(255, 204, 51) : platform::Color::white());
        }
        if (auto* mark = cell->contentView().viewWithTag(kMarkTag))
            mark->setHidden(!chosen);
    }
    return cell;
}

void ProvinceView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listProvinces.size())
        return;
    if (m_onChoose)
        m_onChoose(m_listProvinces[row]);
    slideOut();
}
