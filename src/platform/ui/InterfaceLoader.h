#pragma once

#include "platform/ui/InterfaceOwner.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class View;

// Builds view trees from layout files, resources/layouts/<Name>.json (the
// tablet's are <Name>-iPad.json; see Device::interfaceFileName), and binds
// their outlets and actions to an owner through the owner's InterfaceTable.
//
// A file holds one view node, or a list of them (several top-level views).
// A node:
//
//   {
//     "class": "Button",                 // a registered view class; default "View"
//     "frame": [x, y, width, height],    // in the parent's coordinates
//     "outlet": "btnStart",              // bound to the owner's member of that name
//     "properties": {                    // set by name, in this order (see each class)
//       "title": "Start", "tag": 3, "backgroundImage": "button.png"
//     },
//     "actions": [                       // controls only
//       {"event": "touchUpInside", "action": "clickStartGame"}
//     ],
//     "children": [ ... ]                // subviews, back to front
//   }
//
// Events: touchDown, touchDownRepeat, touchDragInside, touchDragOutside,
// touchDragEnter, touchDragExit, touchUpInside, touchUpOutside, touchCancel,
// valueChanged, editingDidBegin, editingChanged, editingDidEnd,
// editingDidEndOnExit. A "comment" key is allowed anywhere and ignored.
//
// A node may take in a part that several layouts share (the side menu, say),
// a file of one node under layouts/, instead of repeating it:
//
//   {"include": "parts/SideMenu", "children": [ ... ]}
//
// The part's node is used with the including node's "properties" set over the
// part's, its "children" added after the part's, and its other keys in place
// of the part's. A part may include another.
//
// Anything the file says that the classes do not have is an error, thrown as
// InterfaceLoader::Error with a message naming the file and what is wrong: an
// unknown class, key or property, a bad value, and above all an outlet or action
// the owner's class does not declare (naming both the outlet or action and the
// class).
class InterfaceLoader {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using Factory = std::function<std::shared_ptr<View>()>;

    // Loads resources/layouts/<name>.json for `owner`; returns the top-level views.
    static std::vector<std::shared_ptr<View>> load(std::string_view name, InterfaceOwner& owner);
    // The same from a parsed document; `fileName` only names it in messages.
    static std::vector<std::shared_ptr<View>> build(
        const nlohmann::json& document, InterfaceOwner& owner, std::string_view fileName);

    // Makes a class available to layout files. The built-in classes are always
    // there; a class elsewhere registers itself (see VURO_REGISTER_VIEW_CLASS).
    static bool registerClass(std::string name, Factory factory);
    template <class T>
    static bool registerClass(std::string name)
    {
        return registerClass(std::move(name), [] { return std::shared_ptr<View>(std::make_shared<T>()); });
    }
    static bool isClassRegistered(std::string_view name);
};

} // namespace platform

// In a view class's .cpp file: makes the class loadable from layout files.
#define VURO_REGISTER_VIEW_CLASS(Class)                                                                            \
    namespace {                                                                                                     \
    [[maybe_unused]] const bool registered##Class = ::platform::InterfaceLoader::registerClass<Class>(#Class);     \
    }
