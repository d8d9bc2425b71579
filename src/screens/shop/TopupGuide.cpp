#include "screens/shop/TopupGuide.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

VURO_REGISTER_SCREEN(TopupGuide)

const platform::InterfaceTable& TopupGuide::topupGuideInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TopupGuide", &customUIActionSheetInterfaceTable())
              .outlet("tview", &TopupGuide::m_tview)
              .outlet("lblTitle", &TopupGuide::m_lblTitle)
              .action("close", &TopupGuide::close);
    return table;
}

void TopupGuide::viewWillAppear(bool)
{
    CustomUIActionSheetViewController::viewWillAppear(false);
    if (m_lblTitle)
        m_lblTitle->setText(Resources::getInstance().textOrEmpty("VURO_guide"));
    if (m_tview) {
        m_tview->setText("");
        m_tview->setTextAlignment(platform::TextAlignment::Left);
    }
}

void TopupGuide::showInfo(const std::string& info)
{
    if (m_tview)
        m_tview->setText(info);
}
