/*
 * Finds outlets and actions by name, walking from a class's own table up through its bases, so an
 * entry in a derived class hides its base's entry of the same name.
 */
#include "platform/ui/InterfaceTable.h"

namespace platform {

const InterfaceTable::Outlet* InterfaceTable::findOutlet(std::string_view name) const
{
    for (const InterfaceTable* t = this; t; t = t->m_base) {
        // Within one table, the entry declared first wins.
        for (const auto& outlet : t->m_outlets) {
            if (outlet.name == name)
                return &outlet;
        }
    }
    return nullptr;
}

const InterfaceTable::Action* InterfaceTable::findAction(std::string_view name) const
{
    for (const InterfaceTable* t = this; t; t = t->m_base) {
        for (const auto& action : t->m_actions) {
            if (action.name == name)
                return &action;
        }
    }
    return nullptr;
}

} // namespace platform
