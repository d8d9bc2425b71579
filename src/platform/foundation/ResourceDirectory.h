#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Where the bundled resources (texts, configuration, layout files, pictures,
// sounds) live. One rule for the whole program: the folder set here, else the one
// named by VURO_RESOURCES (the tests point it at the source tree), else a
// "resources" folder beside the program or one level up, else the installed
// "share/vuro-online" one level up, else the source tree's.
class ResourceDirectory {
public:
    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path pathOf(const std::filesystem::path& relative) { return root() / relative; }
    // The folder and which of the rules above chose it, for messages about a
    // resource that is missing: "/opt/vuro/resources (from VURO_RESOURCES)".
    static std::string describe();
};

} // namespace platform
