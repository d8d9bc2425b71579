#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The readable text of an HTML page, as a web view shows it when all we draw is
// text: tags dropped, blocks and line breaks turned into new lines, entities
// decoded, runs of white space folded (kept inside <pre>), and the contents of
// <head>, <script>, <style> and comments left out. Linear in the input; any
// input, however broken, gives some text and never reads past its end.
class HtmlText {
public:
    // The readable text with the places of its headings (<h1> to <h6>), as
    // [begin, end) byte ranges of the text, in order.
    struct Page {
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> headings;
    };

    static std::string toPlainText(std::string_view html);
    static Page toPage(std::string_view html);
    // The text of the page's <title>, or "" when it has none.
    static std::string title(std::string_view html);
};

} // namespace platform
