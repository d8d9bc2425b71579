/*
 * Checks how texting and contact picking behave on a desktop, where neither is available. A
 * presented picker answers with a cancel through the main loop, so the tests look at the
 * delegate's counters before and after running it.
 */
#include "platform/services/ContactPicker.h"
#include "platform/services/MessageComposer.h"
#include "platform/services/PeoplePickerDelegate.h"
#include "platform/services/Person.h"
#include "support/MainLoopTest.h"

using platform::ContactPicker;
using platform::MessageComposer;

namespace {

class CountingPickerDelegate : public platform::PeoplePickerDelegate {
public:
    void peoplePickerNavigationControllerDidCancel(ContactPicker&) override { ++cancels; }
    bool peoplePickerNavigationController(ContactPicker&, const platform::Person&) override
    {
        ++picks;
        return false;
    }
    int cancels = 0;
    int picks = 0;
};

class PhoneServicesTest : public testing_support::MainLoopTest {};

TEST_F(PhoneServicesTest, TheDesktopCannotSendTextMessages)
{
    EXPECT_FALSE(MessageComposer::canSendText());
}

TEST_F(PhoneServicesTest, ShowingTheContactPickerEndsAsACancelOnTheMainThread)
{
    EXPECT_FALSE(ContactPicker::hasContacts());
    CountingPickerDelegate delegate;
    ContactPicker picker;
    picker.setPeoplePickerDelegate(&delegate);
    picker.present();
    EXPECT_EQ(delegate.cancels, 0) << "told later, as a modal picker would be dismissed";
    runUntilIdle();
    EXPECT_EQ(delegate.cancels, 1);
    EXPECT_EQ(delegate.picks, 0);
}

TEST_F(PhoneServicesTest, APickerGoneBeforeItsAnswerTellsNobody)
{
    CountingPickerDelegate delegate;
    {
        ContactPicker picker;
        picker.setPeoplePickerDelegate(&delegate);
        // The picker is destroyed at the closing brace with its answer still pending. The delegate
        // lives on, so a cancel that wrongly got through would be counted.
        picker.present();
    }
    runUntilIdle();
    EXPECT_EQ(delegate.cancels, 0);
}

} // namespace
