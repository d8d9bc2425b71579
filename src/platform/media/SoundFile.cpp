/*
 * Tries the named file itself first, then the same path with .ogg, then .wav; the error_code
 * overloads make a failed lookup count as absent instead of throwing.
 */
#include "platform/media/SoundFile.h"

namespace platform {

std::optional<std::filesystem::path> SoundFile::locate(const std::filesystem::path& named)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(named, error))
        return named;
    for (const char* extension : { ".ogg", ".wav" }) {
        auto standIn = named;
        standIn.replace_extension(extension);
        if (std::filesystem::is_regular_file(standIn, error))
            return standIn;
    }
    return std::nullopt;
}

} // namespace platform
