#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Finds the file to play for a sound named by its phone file name. The phone's
// containers (CAF, AAC in .m4a) have no decoder on the desktop, so a same-named
// Ogg Vorbis or WAV file beside the named one stands in for it.
class SoundFile {
public:
    static std::optional<std::filesystem::path> locate(const std::filesystem::path& named);
};

} // namespace platform
