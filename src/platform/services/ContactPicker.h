#pragma once

#include <memory>

namespace platform {

class PeoplePickerDelegate;

// The address-book picker. The desktop has no address book: there is never a
// contact to pick, and showing the picker ends at once as a cancel, told to the
// delegate on the main thread.
class ContactPicker {
public:
    ContactPicker();
    ~ContactPicker();
    ContactPicker(const ContactPicker&) = delete;
    ContactPicker& operator=(const ContactPicker&) = delete;

    static bool hasContacts() { return false; }

    void setPeoplePickerDelegate(PeoplePickerDelegate* delegate) { m_delegate = delegate; }
    void present();

private:
    PeoplePickerDelegate* m_delegate = nullptr;
    // Lets a pending answer see that the picker is gone.
    std::shared_ptr<ContactPicker*> m_self;
};

} // namespace platform
