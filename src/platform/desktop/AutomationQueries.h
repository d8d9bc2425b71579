#pragma once

#include "platform/ui/Rect.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

namespace platform {

class View;
class Window;

// The answers of the UI automation (see AutomationServer) about the window's
// view tree, on the main thread. Each answer is a JSON object; a view is
// described as
//   {"class": "Button", "outlet": "btnLogin", "text": "...", "frame": [x, y, w, h],
//    "visible": true, "enabled": true, "hittable": true, "moving": false}
// with the frame in the desktop window's pixels (where a mouse click lands),
// "visible" when it lies in the window and neither it nor a view it lies in is
// hidden or transparent,
// "hittable" when a tap at its centre reaches it or the view it is part of
// (nothing covers it), and "moving" while an animation moves it or a view it
// lies in (the frame is then where it will stop).
//
// Requests:
//   outlet NAME   the view a layout file bound to outlet NAME (the frontmost
//                 visible one when several are): {"found": true, "view": {...}}
//   action NAME   the control whose action of that name a tap would run (a
//                 layout file's action, or one added in code), as for outlets
//   text TEXT     the frontmost visible view showing exactly TEXT (a label, a
//                 button's title, a field's text), else any view showing it
//   screen        {"screen": top screen's class, "stack": [...], "presented": [...],
//                  "moving": whether an animation runs, "animating": ["Class outlet", ...]
//                  (a few of the views it runs on)}
//   alerts        {"alerts": [{"title", "message", "buttons": [titles]}]}, oldest first
//   focus         {"focus": class of the view with the keyboard focus, or null}
//   NAME ARGUMENT one of the queries added by the program (add())
class AutomationQueries {
public:
    using ToPixels = std::function<Rect(const Rect& inWindowPoints)>;
    using Describe = std::function<nlohmann::json(const View& view)>;
    // A query of the program's own: gets the text after its name and a way to
    // describe views.
    using Query = std::function<nlohmann::json(const std::string& argument, const Describe& describe)>;

    AutomationQueries(Window& window, ToPixels toPixels);

    void add(std::string name, Query query);
    nlohmann::json answer(const std::string& request) const;
    nlohmann::json describe(const View& view) const;

    // The class name of an object as the program spells it (no namespace).
    template <class T>
    static std::string classNameOf(const T& object)
    {
        return demangled(typeid(object).name());
    }

private:
    static std::string demangled(const char* name);
    nlohmann::json findView(const std::function<bool(const View&)>& matches) const;
    nlohmann::json screens() const;
    nlohmann::json alerts() const;
    nlohmann::json focus() const;

    Window& m_window;
    ToPixels m_toPixels;
    std::map<std::string, Query, std::less<>> m_queries;
};

} // namespace platform
