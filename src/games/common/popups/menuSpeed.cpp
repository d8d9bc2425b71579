/*
 * Shows which speed the current two-player table holds and writes a tapped choice back to it. The
 * code 0, 1 or 2 links everything: it is the value the table keeps, the tag of the tapped button
 * and the index of the mark to show.
 */
#include "games/common/popups/menuSpeed.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "games/common/popups/CurrentTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace {

// The Caro table the menu was opened on: the current game's.
std::shared_ptr<TwoPlayerTableOperations> caroTable()
{
    const auto table = CurrentTable::ofCurrentGame();
    return table ? table->twoPlayer : nullptr;
}

} // namespace

const platform::InterfaceTable& menuSpeed::menuSpeedInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("menuSpeed", &CustomUIActionSheetViewController::customUIActionSheetInterfaceTable())
              .outlet("btnFaster", &menuSpeed::m_btnFaster)
              .outlet("btnNormal", &menuSpeed::m_btnNormal)
              .outlet("btnSlower", &menuSpeed::m_btnSlower)
              .outlet("imgFaster", &menuSpeed::m_imgFaster)
              .outlet("imgNormal", &menuSpeed::m_imgNormal)
              .outlet("imgSlower", &menuSpeed::m_imgSlower)
              .action("doSetupSpeed:", &menuSpeed::doSetupSpeed);
    return table;
}

void menuSpeed::viewWillAppear(bool animated)
{
    CustomUIActionSheetViewController::viewWillAppear(animated);
    auto& texts = Resources::getInstance();
    // The entries point at the members, so no button is copied, and a null one is skipped in the
    // loop.
    const std::pair<const std::shared_ptr<platform::Button>*, const char*> titles[] = {
        { &m_btnFaster, "VURO_setFaster" }, { &m_btnNormal, "VURO_setNormal" }, { &m_btnSlower, "VURO_setSlower" } };
    for (const auto& [button, key] : titles) {
        if (*button)
            (*button)->setTitle(texts.textOrEmpty(key));
    }
    auto caro = caroTable();
    // -1 stands for no table. Like any other value outside 0 to 2, it leaves the three marks as
    // they were.
    const int32_t speed = caro ? caro->customInterval() : -1;
    if (speed < 0 || speed > 2)
        return;
    // The order must follow the speed codes, since the code indexes this array. With speed 1 the
    // loop hides entries 0 and 2 and shows entry 1.
    const std::shared_ptr<platform::ImageView> marks[] = { m_imgFaster, m_imgNormal, m_imgSlower };
    for (int32_t code = 0; code < 3; ++code) {
        if (marks[code])
            marks[code]->setHidden(code != speed);
    }
}

void menuSpeed::doSetupSpeed(platform::Control& button)
{
    if (auto caro = caroTable())
        caro->setCustomInterval(button.tag());
    slideOut();
}

VURO_REGISTER_SCREEN(menuSpeed)
