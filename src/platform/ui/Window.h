#pragma once

#include "platform/ui/Touch.h"
#include "platform/ui/View.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

class AlertView;
class ViewController;

// The root of what is on screen: the root screen's view, the screens presented
// over it, and the alerts over everything. It turns raw finger input into
// touches on views (hit testing, then the responder chain), keeps the keyboard
// focus (the first responder), and shows alerts one at a time.
class Window : public View {
public:
    // A finger's step as the input device reports it, in window coordinates.
    struct TouchInput {
        int finger = 0;
        Touch::Phase phase = Touch::Phase::Began;
        Point location;
    };

    explicit Window(Size screenSize);
    ~Window() override;

    std::string_view className() const override { return "Window"; }

    // The window the application shows; alerts appear there.
    static Window* keyWindow();
    void makeKeyAndVisible();

    // The screen turns upright for a screen that stands only upright (portrait)
    // and back to landscape for any other: the window takes the device's screen
    // held that way, and the views that filled it follow.
    void followOrientationOf(const ViewController& screen);
    bool isUpright() const { return bounds().size.height > bounds().size.width; }

    const std::shared_ptr<ViewController>& rootViewController() const { return m_root; }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    // Delivers one step of input: every finger that went down, moved, lifted or
    // was cancelled. Views are laid out first, so hit testing sees current frames.
    void handleTouches(const std::vector<TouchInput>& inputs);
    // The touches currently down.
    std::size_t activeTouchCount() const { return m_active.size(); }

    Responder* firstResponder() const;
    // Moves the focus; false when the current first responder refuses to let go.
    bool makeFirstResponder(Responder* responder);
    // Drops the focus if it is inside `view` (a view leaving the screen).
    void resignFirstResponderWithin(const View& view);

    // The alerts shown, oldest first; only the last is visible.
    const std::vector<std::shared_ptr<AlertView>>& alerts() const { return m_alerts; }
    AlertView* visibleAlert() const { return m_alerts.empty() ? nullptr : m_alerts.back().get(); }

    // Screens presented over the root, oldest first (modal presentation).
    const std::vector<std::shared_ptr<ViewController>>& presentedControllers() const { return m_presented; }

private:
    friend class AlertView;
    friend class ViewController;

    void showAlert(std::shared_ptr<AlertView> alert);
    void removeAlert(const AlertView& alert);
    void addPresented(std::shared_ptr<ViewController> controller);
    void removePresented(const ViewController& controller);
    void restackOverlays();

    using Delivery = void (Responder::*)(const Touches&, const Event&);
    using RecognizerDelivery = void (GestureRecognizer::*)(const Touches&, const Event&);
    void deliver(const Touches& touches, const Event& event, Delivery toView, RecognizerDelivery toRecognizer);

    struct LastTap {
        Point location;
        double time = -1;
        int count = 0;
        const View* view = nullptr;
    };

    void setScreenSize(Size size);

    Size m_landscape;
    std::shared_ptr<ViewController> m_root;
    std::map<int, std::shared_ptr<Touch>> m_active;
    LastTap m_lastTap;
    Responder* m_firstResponder = nullptr;
    std::weak_ptr<const void> m_firstResponderAlive;
    std::vector<std::shared_ptr<AlertView>> m_alerts;
    std::vector<std::shared_ptr<ViewController>> m_presented;
};

} // namespace platform
