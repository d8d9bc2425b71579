/*
 * Turns a layout document into view trees bound to an owner. load() finds and parses the file and
 * hands it to build(), which makes sure the built-in classes are registered and runs one Builder
 * over the top-level nodes. The Builder makes each view from a factory in a process-wide,
 * mutex-guarded registry, sets its properties, recurses into its children and then binds actions
 * and outlet. Shared parts are merged into the including node as JSON before any view is made from
 * it. Layout mistakes found on the way are thrown as InterfaceLoader::Error, which load() logs and
 * passes on.
 */
#include "platform/ui/InterfaceLoader.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutValue.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/ui/View.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// The mutex guards the map. std::less<> lets a std::string_view be looked up without first
// building a std::string.
struct Registry {
    std::mutex mutex;
    std::map<std::string, InterfaceLoader::Factory, std::less<>> factories;
};

Registry& registry()
{
    // Created on first use, so a class registered by a static initialiser in another source file
    // finds a constructed map whatever order the files are initialised in.
    static Registry r;
    return r;
}

// The classes this layer defines are always available, whatever the linker kept.
void registerBuiltIns()
{
    static std::once_flag once;
    // A class registered under a built-in name before this runs is replaced by the built-in; one
    // registered afterwards stays, because the block does not run again.
    std::call_once(once, [] {
        InterfaceLoader::registerClass<View>("View");
        InterfaceLoader::registerClass<Control>("Control");
        InterfaceLoader::registerClass<Label>("Label");
        InterfaceLoader::registerClass<Button>("Button");
        InterfaceLoader::registerClass<ImageView>("ImageView");
    });
}

// Matches the exact spelling, case included. A new entry also needs the array size raised.
std::optional<ControlEvents> eventNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, ControlEvents>, 14> kEvents{{
        {"touchDown", ControlEvent::TouchDown},
        {"touchDownRepeat", ControlEvent::TouchDownRepeat},
        {"touchDragInside", ControlEvent::TouchDragInside},
        {"touchDragOutside", ControlEvent::TouchDragOutside},
        {"touchDragEnter", ControlEvent::TouchDragEnter},
        {"touchDragExit", ControlEvent::TouchDragExit},
        {"touchUpInside", ControlEvent::TouchUpInside},
        {"touchUpOutside", ControlEvent::TouchUpOutside},
        {"touchCancel", ControlEvent::TouchCancel},
        {"valueChanged", ControlEvent::ValueChanged},
        {"editingDidBegin", ControlEvent::EditingDidBegin},
        {"editingChanged", ControlEvent::EditingChanged},
        {"editingDidEnd", ControlEvent::EditingDidEnd},
        {"editingDidEndOnExit", ControlEvent::EditingDidEndOnExit},
    }};
    for (const auto& [n, e] : kEvents) {
        if (n == name)
            return e;
    }
    return std::nullopt;
}

// Reads a layout document; a missing or malformed file throws.
nlohmann::json readLayout(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw InterfaceLoader::Error("layout file " + path.filename().string() + " not found in "
            + path.parent_path().string() + ": the resources folder is " + ResourceDirectory::describe());
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as the loader's own error so that includedNode() and load() have one type to
        // catch.
        throw InterfaceLoader::Error(path.filename().string() + ": not valid JSON: " + e.what());
    }
}

std::filesystem::path layoutPath(std::string_view name)
{
    // The extension is appended as text, so "parts/SideMenu" gives layouts/parts/SideMenu.json and
    // a dot within a name is kept.
    return ResourceDirectory::pathOf(std::filesystem::path("layouts") / (std::string(name) + ".json"));
}

// Builds the nodes of one document. The path passed along is a trail for messages, such as
// "[0]/View/Label" for a label inside the first top-level view.
class Builder {
public:
    Builder(InterfaceOwner& owner, std::string_view file) : m_owner(owner), m_file(file) {}

    std::shared_ptr<View> node(const nlohmann::json& n, const std::string& path)
    {
        if (!n.is_object())
            fail(path, "a view must be an object");
        // Comes before the key check because "include" is not among the known keys. Any unknown
        // key beside it is merged in and rejected when the merged node comes back through here.
        if (n.contains("include"))
            return includedNode(n, path);
        for (const auto& [key, value] : n.items()) {
            static constexpr std::array<std::string_view, 7> kKeys{
                "class", "frame", "outlet", "properties", "actions", "children", "comment"};
            if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
                fail(path, "unknown key \"" + key + "\"");
        }
        const std::string className = n.contains("class") ? text(n["class"], path, "class") : "View";
        auto view = make(className, path);
        const std::string here = path + "/" + className;
        if (n.contains("frame"))
            set(*view, "frame", n["frame"], here);
        if (n.contains("properties")) {
            if (!n["properties"].is_object())
                fail(here, "\"properties\" must be an object");
            // nlohmann::json keeps object keys sorted by default, so properties are set in name
            // order: "tag" before "title", however the file lists them. The frame has already been
            // set by then.
            for (const auto& [name, value] : n["properties"].items())
                set(*view, name, value, here);
        }
        if (n.contains("children")) {
            if (!n["children"].is_array())
                fail(here, "\"children\" must be a list");
            // A child is complete, with its own outlet bound, before it joins its parent.
            for (const auto& child : n["children"])
                view->addSubview(node(child, here));
        }
        if (n.contains("actions"))
            bindActions(*view, n["actions"], here);
        // Bound last, so that when the owner hears of the view its properties, children and
        // actions are in place.
        if (n.contains("outlet"))
            bindOutlet(view, text(n["outlet"], here, "outlet"), here);
        return view;
    }

private:
    // Parts that include parts, this deep at most: deeper is a part that
    // includes itself.
    static constexpr int kMaxIncludeDepth = 8;

    // A node that takes in a shared part: the part's node, with this node's
    // properties set over the part's, its children added after the part's, and
    // any other key in place of the part's.
    std::shared_ptr<View> includedNode(const nlohmann::json& n, const std::string& path)
    {
        const std::string name = text(n["include"], path, "include");
        // Joining a path that starts with "/" would discard the "layouts" folder in front of it,
        // and ".." could climb out of it.
        if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
            fail(path, "\"include\" must name a file under layouts/: \"" + name + "\"");
        // Counts includes nested in one another, not their total: the eighth level sees 7 and
        // passes, a ninth sees 8 and fails.
        if (m_includeDepth == kMaxIncludeDepth)
            fail(path, "layout parts include each other more than " + std::to_string(kMaxIncludeDepth)
                    + " deep (does \"" + name + "\" include itself?)");
        nlohmann::json merged;
        try {
            merged = readLayout(partPath(name));
        } catch (const InterfaceLoader::Error& e) {
            fail(path, "layout part \"" + name + "\": " + e.what());
        }
        if (!merged.is_object())
            fail(path, "layout part \"" + name + "\" must hold one view");
        for (const auto& [key, value] : n.items()) {
            if (key == "include")
                continue;
            // A key the part lacks is created here as null, so it falls to the last branch and
            // takes the value whole. With properties {"tag": 1, "title": "A"} in the part and
            // {"title": "B"} here, the result is {"tag": 1, "title": "B"}. The update is shallow:
            // a property whose value is itself an object is replaced, not merged.
            auto& mine = merged[key];
            if (key == "properties" && mine.is_object() && value.is_object())
                mine.update(value);
            else if (key == "children" && mine.is_array() && value.is_array())
                mine.insert(mine.end(), value.begin(), value.end());
            else
                mine = value;
        }
        ++m_includeDepth;
        // The merged node may still hold the part's own "include", which this call resolves in
        // turn. m_file stays that of the outer document, so nested parts follow its device variant
        // too.
        auto view = node(merged, path + "/" + name);
        --m_includeDepth;
        return view;
    }

    // A part included from a tablet file is the part's tablet variant where
    // the part has one, so a shared part is sized once per device.
    std::filesystem::path partPath(const std::string& name) const
    {
        static constexpr std::string_view kTabletFile = "-iPad.json";
        static constexpr std::string_view kTabletPart = "-iPad";
        // From a file ending in "-iPad.json", "parts/SideMenu" first tries
        // layouts/parts/SideMenu-iPad.json and falls back to layouts/parts/SideMenu.json. A failed
        // existence check counts as absent instead of throwing.
        if (m_file.ends_with(kTabletFile) && !name.ends_with(kTabletPart)) {
            auto tablet = layoutPath(name + std::string(kTabletPart));
            std::error_code ignored;
            if (std::filesystem::exists(tablet, ignored))
                return tablet;
        }
        return layoutPath(name);
    }

    // Gives messages such as: Main.json: Label has no property "colour" (at /View/Label).
    [[noreturn]] void fail(const std::string& path, const std::string& what) const
    {
        throw InterfaceLoader::Error(std::string(m_file) + ": " + what + " (at " + path + ")");
    }

    std::string text(const nlohmann::json& value, const std::string& path, const char* key) const
    {
        if (!value.is_string())
            fail(path, std::string("\"") + key + "\" must be a text");
        return value.get<std::string>();
    }

    std::shared_ptr<View> make(const std::string& className, const std::string& path) const
    {
        // The factory is copied out under the lock and run after it is released, so a factory may
        // itself register classes or build layouts without locking the same mutex twice. An empty
        // factory is reported as an unknown class.
        InterfaceLoader::Factory factory;
        {
            auto& r = registry();
            std::lock_guard lock(r.mutex);
            if (auto found = r.factories.find(className); found != r.factories.end())
                factory = found->second;
        }
        if (!factory)
            fail(path, "unknown view class \"" + className + "\"");
        return factory();
    }

    void set(View& view, const std::string& name, const nlohmann::json& value, const std::string& path) const
    {
        // Two failures are told apart: std::invalid_argument means the value was refused, false
        // means the view has no such property. Other exceptions pass through unchanged.
        bool known = false;
        try {
            known = view.setProperty(name, value);
        } catch (const std::invalid_argument& e) {
            fail(path, "property \"" + name + "\" of " + std::string(view.className()) + ": " + e.what());
        }
        if (!known)
            fail(path, std::string(view.className()) + " has no property \"" + name + "\"");
    }

    void bindOutlet(const std::shared_ptr<View>& view, const std::string& name, const std::string& path)
    {
        const InterfaceTable& table = m_owner.interfaceTable();
        const auto* outlet = table.findOutlet(name);
        if (!outlet)
            fail(path, "outlet \"" + name + "\" is not declared by class " + table.className());
        // The member is assigned first; only then is the view given its outlet name and the owner
        // told. If two nodes name the same outlet, the member keeps the one bound last.
        if (!outlet->bind(m_owner, view))
            fail(path, "outlet \"" + name + "\" of class " + table.className() + " cannot hold a "
                    + std::string(view->className()));
        view->setOutletName(name);
        m_owner.didBindOutlet(name, view);
    }

    void bindActions(View& view, const nlohmann::json& actions, const std::string& path)
    {
        auto* control = dynamic_cast<Control*>(&view);
        if (!control)
            fail(path, std::string(view.className()) + " is not a control and cannot have actions");
        if (!actions.is_array())
            fail(path, "\"actions\" must be a list");
        const InterfaceTable& table = m_owner.interfaceTable();
        for (const auto& a : actions) {
            if (!a.is_object() || !a.contains("event") || !a.contains("action"))
                fail(path, "an action needs an \"event\" and an \"action\"");
            const std::string eventName = text(a["event"], path, "event");
            const std::string actionName = text(a["action"], path, "action");
            const auto event = eventNamed(eventName);
            if (!event)
                fail(path, "unknown control event \"" + eventName + "\"");
            const auto* action = table.findAction(actionName);
            if (!action)
                fail(path, "action \"" + actionName + "\" is not declared by class " + table.className());
            // The callback outlives this Builder, so it captures the owner and a copy of the call
            // rather than this. The owner is held by reference and must still exist when the
            // control fires.
            InterfaceOwner& owner = m_owner;
            auto call = [&owner, fn = action->call](Control& sender) { fn(owner, sender); };
            if (auto* responder = dynamic_cast<Responder*>(&owner))
                control->addTarget(*responder, actionName, std::move(call), *event);
            else
                control->addTarget(static_cast<const void*>(&owner), actionName, std::move(call), *event);
        }
    }

    InterfaceOwner& m_owner;
    // Not owned: the caller's file name must outlive the Builder.
    std::string_view m_file;
    int m_includeDepth = 0;
};

} // namespace

// The last registration of a name wins. The constant true lets a namespace-scope variable be
// initialised by the call, as VURO_REGISTER_VIEW_CLASS does. This must not call
// registerBuiltIns(), which itself calls here from inside std::call_once.
bool InterfaceLoader::registerClass(std::string name, Factory factory)
{
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.factories.insert_or_assign(std::move(name), std::move(factory));
    return true;
}

bool InterfaceLoader::isClassRegistered(std::string_view name)
{
    // Must run before the lock is taken, since registering takes the same mutex.
    registerBuiltIns();
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.factories.find(name) != r.factories.end();
}

std::vector<std::shared_ptr<View>> InterfaceLoader::build(
    const nlohmann::json& document, InterfaceOwner& owner, std::string_view fileName)
{
    registerBuiltIns();
    Builder builder(owner, fileName);
    std::vector<std::shared_ptr<View>> top;
    // An empty list gives no views and is not an error.
    if (document.is_array()) {
        for (std::size_t i = 0; i < document.size(); ++i)
            top.push_back(builder.node(document[i], "[" + std::to_string(i) + "]"));
    } else {
        top.push_back(builder.node(document, ""));
    }
    return top;
}

std::vector<std::shared_ptr<View>> InterfaceLoader::load(std::string_view name, InterfaceOwner& owner)
{
    const auto path = layoutPath(name);
    try {
        // The temporary file name lives until build() returns, as long as the Builder needs it.
        return build(readLayout(path), owner, path.filename().string());
    } catch (const Error& e) {
        Log::format("InterfaceLoader: %s", e.what());
        throw;
    }
}

} // namespace platform
