/*
 * Moves the top bar below or above the screens each time their container reports a change. The
 * constructor installs the handler, then places the bar once for what is already shown; the
 * destructor clears the handler, which captures this object.
 */
#include "shell/BarUnderPopups.h"

#include "app/VuroOnlineAppDelegate.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"

BarUnderPopups::BarUnderPopups(VuroOnlineAppDelegate& shell)
    : m_shell(shell), m_screens(shell.navigationController()->screenContainer().shared_from_this())
{
    m_screens->setChangeHandler([this] { place(); });
    place();
}

BarUnderPopups::~BarUnderPopups()
{
    m_screens->setChangeHandler({});
}

void BarUnderPopups::place()
{
    const bool under = CustomUIActionSheetViewController::frontmostIn(*m_screens) != nullptr;
    // Views move only when the state flips. Without a top bar the flag is left alone, so a later
    // call tries again.
    if (under == m_barUnder || !m_shell.viewTopBar())
        return;
    m_barUnder = under;
    platform::View& top = m_shell.navigationController()->view();
    // In the bar's own order: the bar, then the back and menu buttons over it.
    const std::shared_ptr<platform::View> bar[] = {m_shell.viewTopBar(), m_shell.btnBack(), m_shell.btnMenu()};
    // Each view goes in directly below the screens, hence above the one inserted before it, so
    // both branches keep the array's order.
    for (const auto& view : bar) {
        if (under)
            top.insertSubviewBelow(view, *m_screens);
        else
            top.addSubview(view);
    }
}
