/*
 * Counts and cuts UTF-8 text by code point: a byte of the form 10xxxxxx continues a character, any
 * other byte starts one.
 */
#include "screens/community/TextLength.h"

namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

std::size_t TextLength::characters(const std::string& text)
{
    std::size_t count = 0;
    for (char byte : text)
        count += !continuesCharacter(byte);
    return count;
}

std::string TextLength::firstCharacters(const std::string& text, std::size_t count)
{
    std::size_t bytes = 0;
    // For "aé" and a count of 2, bytes goes to 1, then to 3.
    for (std::size_t taken = 0; bytes < text.size() && taken < count; ++taken) {
        ++bytes;
        while (bytes < text.size() && continuesCharacter(text[bytes]))
            ++bytes;
    }
    return text.substr(0, bytes);
}
