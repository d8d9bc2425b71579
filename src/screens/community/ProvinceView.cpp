/*
 * Lists provinces in a table and reports the picked one through a callback. The list is set from
 * outside and the table reads it row by row, so a caller that changes it after loading must reload
 * the table. A tap passes the province to the callback and then slides the picker out.
 */
#include "screens/community/ProvinceView.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

VURO_REGISTER_SCREEN(ProvinceView)


std::optional<double> ProvinceView::tableViewHeightForRowAtIndexPath(platform::TableView&, platform::IndexPath)
{
    return kRowHeight;
}

const platform::InterfaceTable& ProvinceView::provinceViewInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("ProvinceView", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("tableView", &ProvinceView::m_tableView)
              .action("slideOut", &ProvinceView::slideOut);
    return table;
}

void ProvinceView::viewDidLoad()
{
    CustomUIActionSheetViewController::viewDidLoad();
    // Source and delegate are set before the reload, since the reload asks them for the rows.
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
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    // A cell is made only when none can be reused. The text is set below in both cases, as a
    // reused cell still carries another row's name.
    if (!cell) {
        cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Subtitle, identifier);
        cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    }
    const auto row = static_cast<std::size_t>(path.row);
    if (row < m_listProvinces.size()) {
        cell->textLabel().setText(m_listProvinces[row].name());
        cell->textLabel().setTextColor(platform::Color::white());
    }
    return cell;
}

void ProvinceView::tableViewDidSelectRowAtIndexPath(platform::TableView&, platform::IndexPath path)
{
    // A negative row becomes a huge unsigned number, so the one comparison rejects it as well as a
    // row past the end.
    const auto row = static_cast<std::size_t>(path.row);
    if (row >= m_listProvinces.size())
        return;
    if (m_onChoose)
        m_onChoose(m_listProvinces[row]);
    slideOut();
}
