/*
 * Shows a text in a popup that is emptied each time it appears. The text arrives separately
 * through showInfo.
 */
#include "screens/shop/TopupGuide.h"

#include "app/ScreenRegistry.h"
#include "platform/ui/TextView.h"

#include <string>

VURO_REGISTER_SCREEN(TopupGuide)

const platform::InterfaceTable& TopupGuide::topupGuideInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("TopupGuide", &customUIActionSheetInterfaceTable())
              .outlet("tview", &TopupGuide::m_tview)
              .action("close", &TopupGuide::close);
    return table;
}

void TopupGuide::viewWillAppear(bool)
{
    CustomUIActionSheetViewController::viewWillAppear(false);
    if (m_tview) {
        // Drops the text of the last showing. showInfo must therefore come after this call, or its
        // text is wiped.
        m_tview->setText("");
        m_tview->setTextAlignment(platform::TextAlignment::Left);
    }
}

void TopupGuide::showInfo(const std::string& info)
{
    if (m_tview)
        m_tview->setText(info);
}
