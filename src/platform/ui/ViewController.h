#pragma once

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/InterfaceOwner.h"
#include "platform/ui/Responder.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class NavigationController;
class View;

// A screen: a view tree loaded on first use from its layout file, plus the code
// that runs it. The platform's life cycle, in order: viewDidLoad (once),
// then viewWillAppear / viewDidAppear and viewWillDisappear / viewDidDisappear
// each time the screen is shown or hidden (also when another screen is pushed
// over it). Screens are held by shared_ptr.
class ViewController : public Responder,
                       public InterfaceOwner,
                       public std::enable_shared_from_this<ViewController> {
public:
    // `interfaceName` names the layout file (resources/layouts/<name>.json);
    // empty: an empty view of the screen's size.
    explicit ViewController(std::string interfaceName = {});
    ~ViewController() override;

    const std::string& interfaceName() const { return m_interfaceName; }

    // The screen's root view, loaded (and viewDidLoad run) on first use.
    View& view();
    const std::shared_ptr<View>& rootView();
    bool isViewLoaded() const { return m_view != nullptr; }
    void setView(std::shared_ptr<View> view);

    // Builds the view: loads the layout file, or makes an empty view. Throws
    // InterfaceLoader::Error when the file is missing or does not fit the class.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    virtual void didReceiveMemoryWarning() {}
    // Every screen turns to landscape right only, unless it says otherwise.
    virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const
    {
        return orientation == InterfaceOrientation::LandscapeRight;
    }

    // Shown: between viewDidAppear and viewWillDisappear.
    bool isVisible() const { return m_appearance == Appearance::Appeared; }

    ViewController* parentViewController() const { return m_parent; }
    NavigationController* navigationController() const;

    // Shows `controller` over the whole window until dismissed.
    void presentModalViewController(std::shared_ptr<ViewController> controller, bool animated);
    // Dismisses the screen this one presented (or, called on a presented screen,
    // that screen itself).
    void dismissModalViewController(bool animated);
    ViewController* modalViewController() const { return m_presented.get(); }
    ViewController* presentingViewController() const { return m_presenting; }

    // The view a layout file bound to outlet `name`, if any (for tests).
    std::shared_ptr<View> outletNamed(std::string_view name) const;

    // The table every screen's table extends: it holds the outlet "view".
    static const InterfaceTable& baseInterfaceTable();
    const InterfaceTable& interfaceTable() const override { return baseInterfaceTable(); }
    void didBindOutlet(std::string_view name, const std::shared_ptr<View>& view) override;

    Responder* nextResponder() const override;
    Window* responderWindow() const override;

    // Containers tell their children when they start and finish appearing or
    // disappearing; each runs the matching callbacks once.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // Set by the container that shows this screen.
    void setParentViewController(ViewController* parent) { m_parent = parent; }

protected:
    // A container passes appearance on to the child it shows.
    virtual void forwardAppearanceTransition(bool begin, bool appearing, bool animated)
    {
        (void)begin;
        (void)appearing;
        (void)animated;
    }

    // Duration of a modal slide.
    static constexpr double kModalTransitionDuration = 0.3;

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController& fullScreenHost();

    std::string m_interfaceName;
    std::shared_ptr<View> m_view;
    std::map<std::string, std::weak_ptr<View>, std::less<>> m_outlets;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_transitionAnimated = false;
    ViewController* m_parent = nullptr;
    std::shared_ptr<ViewController> m_presented;
    ViewController* m_presenting = nullptr;
};

} // namespace platform
