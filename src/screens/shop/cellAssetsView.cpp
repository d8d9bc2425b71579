/*
 * Sets up a table row whose picture and labels are filled from an interface file: the constructor
 * hands the default style and the reuse identifier to the base cell, and the table ties outlet
 * names to members.
 */
#include "screens/shop/cellAssetsView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewTypes.h"

cellAssetsView::cellAssetsView() : platform::TableViewCell(platform::TableViewCellStyle::Default, kReuseIdentifier) { }

cellAssetsView::~cellAssetsView() = default;

const platform::InterfaceTable& cellAssetsView::cellAssetsViewInterfaceTable()
{
    // Built once, on the first call, and shared by all rows: it holds pointers to members, not to
    // one row's views.
    static const platform::InterfaceTable table = platform::InterfaceTable("cellAssetsView")
                                                      .outlet("imgIcon", &cellAssetsView::m_imgIcon)
                                                      .outlet("lblName", &cellAssetsView::m_lblName)
                                                      .outlet("lblDescription", &cellAssetsView::m_lblDescription)
                                                      .outlet("lblAmount", &cellAssetsView::m_lblAmount);
    return table;
}
