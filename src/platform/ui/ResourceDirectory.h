#pragma once

#include <filesystem>

namespace platform {

// Where the bundled resources (pictures, layout files, texts) live: the
// directory named by VURO_RESOURCES, else "resources" under the working
// directory. The executable or a test may set it outright.
class ResourceDirectory {
public:
    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);
    static std::filesystem::path pathOf(const std::filesystem::path& relative) { return root() / relative; }
};

} // namespace platform
