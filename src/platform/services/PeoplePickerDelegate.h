#pragma once

namespace platform {

class ContactPicker;
struct Person;

class PeoplePickerDelegate {
public:
    virtual ~PeoplePickerDelegate() = default;
    virtual void peoplePickerNavigationControllerDidCancel(ContactPicker& picker) = 0;
    // Return false to end the picking with this person.
    virtual bool peoplePickerNavigationController(ContactPicker& picker, const Person& person) = 0;
};

} // namespace platform
