#include "platform/desktop/AutomationQueries.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace platform {

namespace {

// What a view shows as text, when it shows one. A secure field's text is never told.
bool isShown(const View& view, const Window& window)
{
    if (view.window() != &window)
        return false;
    // Slid out of the window (a closed side menu) is not shown either.
    if (!view.convertRectTo(view.bounds(), nullptr).intersects(window.bounds()))
        return false;
    double alpha = 1;
    for (const View* v = &view; v; v = v->superview()) {
        alpha *= v->alpha();
        if (v->isHidden() || alpha < 0.01)
            return false;
    }
    return true;
}

// The screen whose view holds `view`, if any.
const ViewController* screenOf(const View& view)
{
    for (const View* v = &view; v; v = v->superview()) {
        if (v->viewController())
            return v->viewController();
    }
    return nullptr;
}

// Whether a tap that hit-tests to `hit` reaches `view`: the view itself, a part
// of it, or what it is a part of (a label in a table cell). A view that takes
// no touches (a caption over its button) is reached when the tap stays on its
// own screen rather than on a popup, an alert or another screen over it.
bool isReachedBy(const View* hit, const View& view)
{
    if (!hit)
        return false;
    if (hit == &view || hit->isDescendantOf(view) || view.isDescendantOf(*hit))
        return true;
    return !view.isUserInteractionEnabled() && screenOf(view) && screenOf(*hit) == screenOf(view);
}

// Whether an animation moves the view or a view it lies in: its frame is then
// where it will end, not where it is drawn.
bool isMoving(const View& view)
{
    for (const View* v = &view; v; v = v->superview()) {
        if (v->isAnimating())
            return true;
        // A view inside a scroll view that is still scrolling to a place moves too.
        if (const auto* scroll = dynamic_cast<const ScrollView*>(v); scroll && scroll->isMovingContent())
            return true;
    }
    return false;
}

void eachView(const View& view, const std::function<void(const View&)>& visit)
{
    visit(view);
    for (const auto& subview : view.subviews())
        eachView(*subview, visit);
}

std::string afterWord(const std::string& request, std::size_t wordLength)
{
    return request.size() > wordLength + 1 ? request.substr(wordLength + 1) : std::string();
}

} // namespace

AutomationQueries::AutomationQueries(Window& window, ToPixels toPixels) : m_window(window), m_toPixels(std::move(toPixels)) { }

void AutomationQueries::add(std::string name, Query query) { m_queries.insert_or_assign(std::move(name), std::move(query)); }

std::string AutomationQueries::demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    std::string spelled = status == 0 && readable ? readable.get() : name;
    const auto colons = spelled.rfind("::");
    return colons == std::string::npos ? spelled : spelled.substr(colons + 2);
}

nlohmann::json AutomationQueries::describe(const View& view) const
{
    const Rect frame = m_toPixels(view.convertRectTo(view.bounds(), nullptr));
    const Point centre = view.convertPointTo({view.bounds().midX(), view.bounds().midY()}, nullptr);
    const View* hit = view.window() == &m_window ? m_window.hitTest(centre) : nullptr;
    const auto* control = dynamic_cast<const Control*>(&view);
    nlohmann::json described{
        {"class", classNameOf(view)},
        {"frame", {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height}},
        {"visible", isShown(view, m_window)},
        {"enabled", !control || control->isEnabled()},
        {"hittable", isReachedBy(hit, view)},
        {"moving", isMoving(view)},
    };
    if (!view.outletName().empty())
        described["outlet"] = view.outletName();
    if (const auto text = view.shownText())
        described["text"] = *text;
    return described;
}

nlohmann::json AutomationQueries::findView(const std::function<bool(const View&)>& matches) const
{
    const View* frontmost = nullptr;
    const View* any = nullptr;
    eachView(m_window, [&](const View& view) {
        if (!matches(view))
            return;
        if (!any)
            any = &view;
        if (isShown(view, m_window))
            frontmost = &view;
    });
    const View* found = frontmost ? frontmost : any;
    if (!found)
        return {{"found", false}};
    return {{"found", true}, {"view", describe(*found)}};
}

nlohmann::json AutomationQueries::screens() const
{
    nlohmann::json answer{{"screen", nullptr}, {"stack", nlohmann::json::array()}, {"presented", nlohmann::json::array()},
        {"moving", Animator::runningGroups() > 0}, {"animating", nlohmann::json::array()}};
    // The views an animation runs on, by class and outlet, a few at most.
    eachView(m_window, [&](const View& view) {
        if (view.isAnimating() && answer["animating"].size() < 8)
            answer["animating"].push_back(classNameOf(view) + (view.outletName().empty() ? "" : " " + view.outletName()));
    });
    if (const auto* navigation = dynamic_cast<const NavigationController*>(m_window.rootViewController().get())) {
        for (const auto& screen : navigation->viewControllers())
            answer["stack"].push_back(classNameOf(*screen));
        if (const auto* top = navigation->topViewController())
            answer["screen"] = classNameOf(*top);
    } else if (const auto& root = m_window.rootViewController()) {
        answer["screen"] = classNameOf(*root);
    }
    for (const auto& presented : m_window.presentedControllers())
        answer["presented"].push_back(classNameOf(*presented));
    return answer;
}

nlohmann::json AutomationQueries::alerts() const
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& alert : m_window.alerts()) {
        nlohmann::json buttons = nlohmann::json::array();
        for (int i = 0; i < alert->numberOfButtons(); ++i)
            buttons.push_back(alert->buttonTitleAtIndex(i));
        list.push_back({{"title", alert->title()}, {"message", alert->message()}, {"buttons", buttons}});
    }
    return {{"alerts", list}};
}

nlohmann::json AutomationQueries::focus() const
{
    const auto* view = dynamic_cast<const View*>(m_window.firstResponder());
    if (!view)
        return {{"focus", nullptr}};
    return {{"focus", classNameOf(*view)}, {"view", describe(*view)}};
}

nlohmann::json AutomationQueries::answer(const std::string& request) const
{
    const std::string word = request.substr(0, request.find(' '));
    const std::string argument = afterWord(request, word.size());
    if (word == "outlet")
        return findView([&](const View& view) { return view.outletName() == argument; });
    if (word == "action") {
        return findView([&](const View& view) {
            const auto* control = dynamic_cast<const Control*>(&view);
            return control && control->hasAction(argument);
        });
    }
    if (word == "text") {
        return findView([&](const View& view) {
            // A button is found by its title rather than by the label that draws it.
            if (dynamic_cast<const Button*>(view.superview()) && dynamic_cast<const Label*>(&view))
                return false;
            return view.shownText() == argument;
        });
    }
    if (word == "screen")
        return screens();
    if (word == "alerts")
        return alerts();
    if (word == "focus")
        return focus();
    if (const auto query = m_queries.find(word); query != m_queries.end())
        return query->second(argument, [this](const View& view) { return describe(view); });
    return {{"error", "unknown request \"" + word + "\""}};
}

} // namespace platform
