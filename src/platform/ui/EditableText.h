#pragma once

#include "platform/ui/TextRange.h"

#include <string>
#include <string_view>

namespace platform {

// The text of an editor with its caret. Held as UTF-16 so that ranges handed to
// delegates mean what they meant on the platform; read and written as UTF-8.
// Deleting backward removes a whole user-perceived character (a Vietnamese
// letter typed as base letter plus combining marks goes in one press).
class EditableText {
public:
    EditableText() = default;
    explicit EditableText(std::string_view utf8) { setText(utf8); }

    std::string text() const;
    // The text as it is held, without a copy.
    std::u16string_view units() const { return m_units; }
    // Replaces the whole text; the caret goes to its end. Malformed UTF-8 turns
    // into replacement characters rather than being dropped silently.
    void setText(std::string_view utf8);

    std::size_t length() const { return m_units.size(); }
    bool empty() const { return m_units.empty(); }
    std::size_t caret() const { return m_caret; }
    void setCaret(std::size_t position);

    // A range lies inside the text and cuts no character in half.
    bool isValid(TextRange range) const;
    // Replaces `range` with `utf8` and leaves the caret after the new text.
    // Returns false, changing nothing, when the range is not valid.
    bool replace(TextRange range, std::string_view utf8);

    // The range that typing at the caret replaces (empty, at the caret).
    TextRange insertionRange() const { return {m_caret, 0}; }
    // The character before the caret; empty when the caret is at the start.
    TextRange deletionRange() const;

    std::string substring(TextRange range) const;

    static std::u16string toUtf16(std::string_view utf8);
    static std::string toUtf8(std::u16string_view units);
    static std::size_t utf16Length(std::string_view utf8) { return toUtf16(utf8).size(); }
    // The longest start of `utf8` of at most `maxUnits` UTF-16 units that ends
    // between two user-perceived characters: a limit never splits a surrogate
    // pair or a letter from its combining marks.
    static std::string prefixWithin(std::string_view utf8, std::size_t maxUnits);

private:
    bool isBoundary(std::size_t position) const;

    std::u16string m_units;
    std::size_t m_caret = 0;
};

} // namespace platform
