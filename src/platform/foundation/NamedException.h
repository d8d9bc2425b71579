#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// An error that carries a name of its own besides its reason: the message
// handlers' guards log the name ("Exception %@"), not the reason.
class NamedException : public std::runtime_error {
public:
    NamedException(std::string name, const std::string& reason) : std::runtime_error(reason), m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    std::string reason() const { return what(); }

    // The name to log for any exception: its own name, or the reason of a foreign one.
    static std::string nameOf(const std::exception& error)
    {
        if (auto* named = dynamic_cast<const NamedException*>(&error))
            return named->name();
        return error.what();
    }

private:
    std::string m_name;
};

} // namespace platform
