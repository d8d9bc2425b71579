#include "screens/shop/TopupGuide.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include <algorithm>
#include <cstddef>
#include <string>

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
    if (!m_tview)
        return;
    // Each of the guide's lines is one way to top up: a blank line between
    // them keeps them apart.
    std::string spaced;
    std::size_t start = 0;
    while (start <= info.size()) {
        const std::size_t end = std::min(info.find('\n', start), info.size());
        std::string line = info.substr(start, end - start);
        line.erase(std::min(line.size(), line.find_last_not_of(" \t\r") + 1));
        if (!line.empty())
            spaced += (spaced.empty() ? "" : "\n\n") + line;
        start = end + 1;
    }
    m_tview->setText(spaced);
}
