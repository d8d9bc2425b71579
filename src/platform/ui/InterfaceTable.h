#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Control;
class InterfaceOwner;
class View;

// The outlets and actions a class lets its layout files name, declared once per
// class next to its members:
//
//   const InterfaceTable& LoginView::interfaceTable() const
//   {
//       static const InterfaceTable table = InterfaceTable("LoginView", &ViewController::baseInterfaceTable())
//           .outlet("txtUser", &LoginView::txtUser)       // std::shared_ptr<TextField> txtUser;
//           .action("doLogin", &LoginView::doLogin);      // void doLogin(Control& sender);
//       return table;
//   }
//
// A lookup that misses falls back to the base table, so a class inherits its
// base's outlets and actions.
class InterfaceTable {
public:
    using OutletBinder = std::function<bool(InterfaceOwner& owner, const std::shared_ptr<View>& view)>;
    using ActionCall = std::function<void(InterfaceOwner& owner, Control& sender)>;

    struct Outlet {
        std::string name;
        OutletBinder bind; // false when the view is of the wrong kind
    };
    struct Action {
        std::string name;
        ActionCall call;
    };

    explicit InterfaceTable(std::string className, const InterfaceTable* base = nullptr)
        : m_className(std::move(className)), m_base(base)
    {
    }

    const std::string& className() const { return m_className; }

    template <class Owner, class V>
    InterfaceTable& outlet(std::string name, std::shared_ptr<V> Owner::*member)
    {
        m_outlets.push_back({std::move(name), [member](InterfaceOwner& owner, const std::shared_ptr<View>& view) {
                                 auto* typed = dynamic_cast<Owner*>(&owner);
                                 auto cast = std::dynamic_pointer_cast<V>(view);
                                 if (!typed || !cast)
                                     return false;
                                 typed->*member = std::move(cast);
                                 return true;
                             }});
        return *this;
    }

    template <class Owner>
    InterfaceTable& action(std::string name, void (Owner::*method)(Control& sender))
    {
        m_actions.push_back({std::move(name), [method](InterfaceOwner& owner, Control& sender) {
                                 if (auto* typed = dynamic_cast<Owner*>(&owner))
                                     (typed->*method)(sender);
                             }});
        return *this;
    }

    template <class Owner>
    InterfaceTable& action(std::string name, void (Owner::*method)())
    {
        m_actions.push_back({std::move(name), [method](InterfaceOwner& owner, Control&) {
                                 if (auto* typed = dynamic_cast<Owner*>(&owner))
                                     (typed->*method)();
                             }});
        return *this;
    }

    const Outlet* findOutlet(std::string_view name) const;
    const Action* findAction(std::string_view name) const;

private:
    std::string m_className;
    const InterfaceTable* m_base;
    std::vector<Outlet> m_outlets;
    std::vector<Action> m_actions;
};

} // namespace platform
