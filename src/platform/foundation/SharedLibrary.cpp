/*
 * Opens a library with dlopen and looks up its functions with dlsym, keeping the reason for a
 * failure as text in place of throwing.
 */
#include "platform/foundation/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const std::string& soname) : m_soname(soname)
{
    m_handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        // dlerror() may return null, and a std::string cannot be built from that.
        const char* reason = dlerror();
        m_error = reason ? reason : soname + " cannot be opened";
    }
}

void* SharedLibrary::symbol(const char* name)
{
    if (!m_handle)
        return nullptr;
    dlerror();
    void* found = dlsym(m_handle, name);
    if (!found)
        m_error = m_soname + " has no function " + name;
    return found;
}

} // namespace platform
