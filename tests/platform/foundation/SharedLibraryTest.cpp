/*
 * Checks opening a library at run time and binding its functions to typed pointers, using the C
 * library as one that is present. Failures come back as false together with an error text that
 * names what was not found.
 */
#include "platform/foundation/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

using platform::SharedLibrary;

TEST(SharedLibrary, BindsAFunctionOfALibraryOpenedAtRunTime)
{
    SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc.isLoaded()) << libc.error();
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(libc.bind(length, "strlen"));
    EXPECT_EQ(length("Tiến lên"), std::strlen("Tiến lên"));
}

// What is missing is named, so the log line that reports it says which.
TEST(SharedLibrary, NamesWhatIsMissing)
{
    SharedLibrary missing("libvuro-no-such-library.so.1");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_NE(missing.error().find("libvuro-no-such-library.so.1"), std::string::npos);
    // Starts as a non-null value, so the check below proves that a failed bind clears the pointer.
    int (*function)() = reinterpret_cast<int (*)()>(1);
    EXPECT_FALSE(missing.bind(function, "anything"));
    EXPECT_EQ(function, nullptr);

    SharedLibrary libc("libc.so.6");
    EXPECT_FALSE(libc.bind(function, "vuro_no_such_function"));
    EXPECT_EQ(function, nullptr);
    EXPECT_EQ(libc.error(), "libc.so.6 has no function vuro_no_such_function");
}
