#pragma once

#include <string>

namespace platform {

// A shared library opened when it is first needed rather than when the program
// starts: the sound, HTTP and password-store libraries and the dozens they pull
// in would otherwise be loaded and relocated before the first frame, for
// features a session may never use. A library once opened stays loaded until
// the program ends (GLib and the libraries on it cannot be unloaded safely), so
// the functions bound from it stay valid.
class SharedLibrary {
public:
    // Opens the library by its run-time name ("libcurl.so.4").
    explicit SharedLibrary(const std::string& soname);

    bool isLoaded() const { return m_handle != nullptr; }
    // Why the library or the last function asked for could not be found.
    const std::string& error() const { return m_error; }

    // Points `function` at the library's function `name`; false, with the
    // reason in error(), when the library or the function is missing.
    template <typename Function>
    bool bind(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    std::string m_soname;
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace platform
