#pragma once

#include <string>
#include <string_view>

namespace platform {

// The readable text of an HTML page, as a web view shows it when all we draw is
// text: tags dropped, blocks and line breaks turned into new lines, entities
// decoded, runs of white space folded (kept inside <pre>), and the contents of
// <head>, <script>, <style> and comments left out. Linear in the input; any
// input, however broken, gives some text and never reads past its end.
class HtmlText {
public:
    static std::string toPlainText(std::string_view html);
    // The text of the page's <title>, or "" when it has none.
    static std::string title(std::string_view html);
};

} // namespace platform
