/*
 * Moves a popup's panel in and out and takes the popup's view away once it is out. Showing runs
 * viewWillAppear, then slideIn; closing runs slideOut, whose animation ends in animationDidStop.
 * The slide-in count links each closing to the showing it belongs to.
 */
#include "app/ui/CustomUIActionSheetViewController.h"

#include "app/GameRegistry.h"
#include "app/ui/LoadingSpinner.h"
#include "platform/ui/Device.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

CustomUIActionSheetViewController::CustomUIActionSheetViewController(std::string interfaceName)
    : ViewController(platform::Device::interfaceFileName(interfaceName))
{
}

CustomUIActionSheetViewController::CustomUIActionSheetViewController(std::string interfaceName, ExactName)
    : ViewController(std::move(interfaceName))
{
}

const platform::InterfaceTable& CustomUIActionSheetViewController::customUIActionSheetInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("CustomUIActionSheetViewController", &ViewController::baseInterfaceTable())
              .outlet("actionSheetView", &CustomUIActionSheetViewController::m_actionSheetView)
              .action("slideOut", &CustomUIActionSheetViewController::slideOut);
    return table;
}

platform::Size CustomUIActionSheetViewController::popupScreenSize() const
{
    return GameRegistry::currentHas(&GameInfo::upright) ? platform::Device::portraitScreenSize()
                                                        : platform::Device::screenSize();
}

// Searches depth first from the last subview, which lies in front. A popup nested inside another
// is found before the outer one, as a view's own controller is tried only after its subviews.
CustomUIActionSheetViewController* CustomUIActionSheetViewController::frontmostIn(platform::View& root)
{
    if (root.isHidden() || root.alpha() < 0.01)
        return nullptr;
    const auto& subviews = root.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (auto* found = frontmostIn(**it))
            return found;
    }
    return dynamic_cast<CustomUIActionSheetViewController*>(root.viewController());
}

void CustomUIActionSheetViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    slideIn();
}

void CustomUIActionSheetViewController::slideIn()
{
    // Counted before the early return below, so that any showing, even without a panel, outdates a
    // slide-out still running.
    ++m_slideIns;
    const platform::Size screen = popupScreenSize();
    platform::View& layer = view();
    layer.setFrame({{0, 0}, screen});
    if (!m_actionSheetView)
        return;
    // At x 0: a panel narrower than the screen is laid out as wide as it, its
    // plate in the middle.
    const platform::Size panel = m_actionSheetView->frame().size;
    const double x = 0;
    // On a screen 320 high, a panel 200 high with resting top 100 stays there, as 300 fits. With
    // top 150 it would end at 350, so it is centred at 60.
    const bool placed = m_restingTop && *m_restingTop >= 0 && *m_restingTop + panel.height <= screen.height;
    const double y = placed ? *m_restingTop : (screen.height - panel.height) / 2;
    // Set outside the animation block, so the panel jumps to its start and only the move to y is
    // animated.
    m_actionSheetView->setFrame({{x, slideInStartY()}, panel});
    layer.addSubview(m_actionSheetView);

    platform::View::beginAnimations(kPresentAnimation);
    m_actionSheetView->setFrame({{x, y}, panel});
    platform::View::commitAnimations();
}

void CustomUIActionSheetViewController::slideOut()
{
    platform::View& layer = view();
    const std::uint64_t shownBy = m_slideIns;
    auto alive = lifetime();
    platform::View::beginAnimations(kRemoveAnimation);
    // The popup may be destroyed before the animation ends, so the lifetime is tested before any
    // member is read.
    platform::View::setAnimationDidStop([this, alive, shownBy](const std::string& name, bool finished) {
        if (alive.expired() || shownBy != m_slideIns)
            return;
        animationDidStop(name, finished);
    });
    if (m_actionSheetView) {
        const platform::Size panel = m_actionSheetView->frame().size;
        m_actionSheetView->setFrame({{0, layer.frame().size.height - 30}, panel});
    }
    platform::View::commitAnimations();
}

void CustomUIActionSheetViewController::animationDidStop(const std::string& animationName, bool)
{
    if (animationName == kRemoveAnimation)
        view().removeFromSuperview();
}

void CustomUIActionSheetViewController::showLoadingScreen()
{
    // Loads the layout first, since that is what connects the panel; otherwise the choice below
    // could miss it.
    view();
    LoadingSpinner::show(m_actionSheetView ? *m_actionSheetView : view());
}

void CustomUIActionSheetViewController::hideLoadingScreen()
{
    // With no view loaded there is no spinner to hide, and calling view() would load the layout
    // for nothing.
    if (!isViewLoaded())
        return;
    LoadingSpinner::hide(m_actionSheetView ? *m_actionSheetView : view());
}

bool CustomUIActionSheetViewController::isLoading() const
{
    return m_actionSheetView && LoadingSpinner::isShown(*m_actionSheetView);
}
