/*
 * Answers each present() with a cancel sent through the main thread; the weak pointer drops the
 * answer if the picker is destroyed before it runs.
 */
#include "platform/services/ContactPicker.h"

#include "platform/foundation/RunLoop.h"
#include "platform/services/PeoplePickerDelegate.h"

namespace platform {

ContactPicker::ContactPicker() : m_self(std::make_shared<ContactPicker*>(this)) {}

ContactPicker::~ContactPicker() = default;

void ContactPicker::present()
{
    dispatchToMain([weak = std::weak_ptr<ContactPicker*>(m_self)] {
        auto self = weak.lock();
        if (self && (*self)->m_delegate)
            (*self)->m_delegate->peoplePickerNavigationControllerDidCancel(**self);
    });
}

} // namespace platform
