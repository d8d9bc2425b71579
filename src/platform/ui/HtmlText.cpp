/*
 * Turns HTML into plain text in one forward pass, without building a tree. run() looks at the byte
 * at hand, hands markup to tag() and entities to decodeEntity(), and appends the words to one
 * output string through text(). Outside <pre>, white space only sets a pending flag, which the
 * next word turns into one space or a block end drops. Headings are kept as byte offsets into that
 * output, so the text before a recorded heading must keep its length.
 */
#include "platform/ui/HtmlText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// `prefix` must be in lower case, as only the text is folded, and `at` must not pass the end of
// `text`, or the unsigned subtraction would wrap round.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i])
            return false;
    }
    return true;
}

std::size_t findNoCase(std::string_view text, std::size_t from, std::string_view needle)
{
    for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
        if (startsWithNoCase(text, at, needle))
            return at;
    }
    return std::string_view::npos;
}

void appendUtf8(std::string& out, std::uint32_t code)
{
    // Zero, surrogates and values past the Unicode range become U+FFFD. The branches then pick one
    // to four bytes by size; 0x2022 takes three: 0xE2, 0x80, 0xA2.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 16> kNamedEntities{{
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0},
    {"copy", 0xA9}, {"reg", 0xAE}, {"trade", 0x2122}, {"hellip", 0x2026}, {"mdash", 0x2014},
    {"ndash", 0x2013}, {"laquo", 0xAB}, {"raquo", 0xBB}, {"bull", 0x2022}, {"middot", 0xB7},
}};

// Decodes the entity at html[at] == '&'; returns how many bytes it used, 0 when
// it is not an entity (the '&' is then kept as it is).
std::size_t decodeEntity(std::string_view html, std::size_t at, std::string& out)
{
    std::size_t semicolon = html.find(';', at + 1);
    // An entity's name can have at most 11 bytes, so a lone '&' far before some semicolon stays
    // text.
    if (semicolon == std::string_view::npos || semicolon - at > 12)
        return 0;
    std::string_view name = html.substr(at + 1, semicolon - at - 1);
    if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        // With at most eight digits `code` cannot overflow: the largest values are 0xFFFFFFFF and
        // 99999999. "&#x41;" gives 0x41, which is 'A', and uses 6 bytes.
        if (digits.empty() || digits.size() > 8)
            return 0;
        std::uint32_t code = 0;
        for (char c : digits) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return 0;
            code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        appendUtf8(out, code);
        return semicolon - at + 1;
    }
    std::string key = lower(name);
    for (const auto& [entity, code] : kNamedEntities) {
        if (key == entity) {
            appendUtf8(out, code);
            return semicolon - at + 1;
        }
    }
    return 0;
}

bool isBlockTag(std::string_view name)
{
    static constexpr std::array<std::string_view, 24> kBlocks{"p", "div", "br", "li", "ul", "ol", "tr", "table",
        "h1", "h2", "h3", "h4", "h5", "h6", "hr", "blockquote", "pre", "section", "article", "header", "footer",
        "dt", "dd", "center"};
    return std::find(kBlocks.begin(), kBlocks.end(), name) != kBlocks.end();
}

// Elements whose content is never shown.
bool isHiddenElement(std::string_view name)
{
    return name == "script" || name == "style" || name == "head" || name == "title";
}

// Holds the state of one pass. run() moves the output away, so an object serves for one call, and
// the HTML must outlive it because only a view is kept.
class Reducer {
public:
    explicit Reducer(std::string_view html) : m_html(html) {}

    HtmlText::Page run()
    {
        std::size_t i = 0;
        while (i < m_html.size()) {
            char c = m_html[i];
            if (c == '<') {
                i = tag(i);
            } else if (c == '&') {
                std::string decoded;
                std::size_t used = decodeEntity(m_html, i, decoded);
                if (used == 0) {
                    text("&");
                    ++i;
                } else {
                    // A decoded no-break space is kept, not folded.
                    if (decoded == "\xC2\xA0")
                        decoded = " ";
                    word(decoded);
                    i += used;
                }
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                // Inside <pre> white space goes straight to the output; elsewhere a run of it
                // leaves just the flag, so "a   b" comes out as "a b".
                if (m_pre > 0)
                    m_out += c == '\r' ? '\n' : c;
                else
                    m_pendingSpace = true;
                ++i;
            } else {
                std::size_t end = i;
                while (end < m_html.size() && m_html[end] != '<' && m_html[end] != '&'
                    && !std::isspace(static_cast<unsigned char>(m_html[end])))
                    ++end;
                text(m_html.substr(i, end - i));
                i = end;
            }
        }
        while (!m_out.empty() && (m_out.back() == '\n' || m_out.back() == ' '))
            m_out.pop_back();
        // A heading left open by the page is closed after the trimming, so its end cannot lie past
        // the final text.
        closeHeading(true);
        HtmlText::Page page;
        for (auto [begin, end] : m_headings) {
            end = std::min(end, m_out.size());
            if (begin < end)
                page.headings.emplace_back(begin, end);
        }
        page.text = std::move(m_out);
        return page;
    }

private:
    void text(std::string_view piece)
    {
        // No space is added at the start of the page, after a line end or after another space, so
        // lines do not begin with a folded one.
        if (m_pendingSpace && !m_out.empty() && m_out.back() != '\n' && m_out.back() != ' ')
            m_out += ' ';
        m_pendingSpace = false;
        m_out += piece;
    }
    void word(std::string_view piece) { text(piece); }

    std::size_t trailingNewlines() const
    {
        std::size_t count = 0;
        for (auto it = m_out.rbegin(); it != m_out.rend() && *it == '\n'; ++it)
            ++count;
        return count;
    }

    // Ends the current line so that at least `lines` line ends follow the text
    // (2: an empty line between paragraphs). Nothing at the start of the page.
    void endLines(std::size_t lines)
    {
        // Spaces at the line's end are dropped first, since they would hide the line ends already
        // there from trailingNewlines(). Only missing ones are added: after "One\n" a call for 2
        // adds one, and "</p><p>" still gives a single empty line.
        m_pendingSpace = false;
        while (!m_out.empty() && m_out.back() == ' ')
            m_out.pop_back();
        if (m_out.empty())
            return;
        for (std::size_t n = trailingNewlines(); n < lines; ++n)
            m_out += '\n';
    }

    // <br>: one more line end each time, but never more than one empty line.
    void forcedBreak()
    {
        m_pendingSpace = false;
        if (!m_out.empty() && trailingNewlines() < 2)
            m_out += '\n';
    }

    // A heading's text runs from where its block starts to where it ends; one
    // opened inside another is part of it.
    void openHeading()
    {
        if (m_headingDepth++ == 0)
            m_headingStart = m_out.size();
    }
    // `all`: the page ended, every open heading with it.
    void closeHeading(bool all = false)
    {
        // A stray end tag finds depth 0 and leaves it there, so the depth cannot go negative; with
        // no start recorded nothing is added.
        m_headingDepth = all || m_headingDepth <= 1 ? 0 : m_headingDepth - 1;
        if (!m_headingStart || m_headingDepth > 0)
            return;
        std::size_t end = m_out.size();
        while (end > *m_headingStart && (m_out[end - 1] == '\n' || m_out[end - 1] == ' '))
            --end;
        if (end > *m_headingStart)
            m_headings.emplace_back(*m_headingStart, end);
        m_headingStart.reset();
    }

    // Handles the markup starting at m_html[at] == '<'; returns where text resumes.
    std::size_t tag(std::size_t at)
    {
        if (startsWithNoCase(m_html, at, "<!--")) {
            std::size_t end = m_html.find("-->", at + 4);
            return end == std::string_view::npos ? m_html.size() : end + 3;
        }
        std::size_t close = m_html.find('>', at + 1);
        // With no '>' left, the rest cannot be a tag and is shown as written, whereas an unclosed
        // comment or hidden element swallows the rest.
        if (close == std::string_view::npos) {
            text(m_html.substr(at));
            return m_html.size();
        }
        std::string_view inside = m_html.substr(at + 1, close - at - 1);
        bool closing = !inside.empty() && inside[0] == '/';
        if (closing)
            inside.remove_prefix(1);
        std::size_t nameEnd = 0;
        // The name stops at the first byte that is not a letter or digit, so attributes and the
        // slash of "<br/>" are left out.
        while (nameEnd < inside.size() && (std::isalnum(static_cast<unsigned char>(inside[nameEnd]))))
            ++nameEnd;
        std::string name = lower(inside.substr(0, nameEnd));
        if (name.empty()) // "<!DOCTYPE", "<?xml", a stray "<" with text
            return close + 1;

        if (!closing && isHiddenElement(name)) {
            // Skip to the matching end tag (these elements do not nest).
            std::size_t end = findNoCase(m_html, close + 1, "</" + name);
            if (end == std::string_view::npos)
                return m_html.size();
            std::size_t after = m_html.find('>', end);
            return after == std::string_view::npos ? m_html.size() : after + 1;
        }
        if (name == "pre")
            m_pre = closing ? std::max(m_pre - 1, 0) : m_pre + 1;
        if (name == "br") {
            forcedBreak();
        } else if (isBlockTag(name)) {
            // The digit test keeps <hr> from being taken for a heading.
            const bool heading = name.size() == 2 && name[0] == 'h' && std::isdigit(static_cast<unsigned char>(name[1]));
            bool paragraph = name == "p" || heading;
            // The end is taken before the line ends are added and the start after them, so the
            // range covers the heading's own text. For "<h1>Hi</h1>x" the text is "Hi\n\nx" and
            // the range [0, 2).
            if (heading && closing)
                closeHeading();
            endLines(paragraph ? 2 : 1);
            if (heading && !closing)
                openHeading();
            if (name == "li" && !closing)
                text("\xE2\x80\xA2 ");
        } else if (name == "td" || name == "th") {
            // Cells in a row are parted by a space; before the first cell text() drops it, because
            // the row's tag has just ended the line.
            if (!closing)
                m_pendingSpace = true;
        }
        return close + 1;
    }

    std::string_view m_html;
    std::string m_out;
    bool m_pendingSpace = false;
    int m_pre = 0;
    std::optional<std::size_t> m_headingStart;
    int m_headingDepth = 0;
    std::vector<std::pair<std::size_t, std::size_t>> m_headings;
};

} // namespace

std::string HtmlText::toPlainText(std::string_view html) { return Reducer(html).run().text; }

HtmlText::Page HtmlText::toPage(std::string_view html) { return Reducer(html).run(); }

std::string HtmlText::title(std::string_view html)
{
    // Lowering works byte by byte and keeps the length, so offsets found in the copy hold in
    // `html` too.
    std::string lowered = lower(html);
    std::size_t open = lowered.find("<title");
    if (open == std::string::npos)
        return {};
    std::size_t start = lowered.find('>', open);
    if (start == std::string::npos)
        return {};
    std::size_t end = lowered.find("</title", start);
    if (end == std::string::npos)
        return {};
    // Only the inside of the element is passed on, as the reducer would skip a whole <title>. Its
    // entities are decoded and its white space folded on the way.
    return toPlainText(html.substr(start + 1, end - start - 1));
}

} // namespace platform
