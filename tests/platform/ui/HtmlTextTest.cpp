/*
 * Checks how HTML is turned into plain text, with its title and the ranges of its headings. Most
 * tests are tables of markup and the exact text expected, including broken markup, which must
 * still give a result.
 */
#include "platform/ui/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::HtmlText;

namespace {

TEST(HtmlTextTest, BlocksBecomeLinesAndWhiteSpaceFolds)
{
    // Paragraphs are parted by an empty line, a br gives one line break, a list item gets a bullet
    // (the bytes E2 80 A2), and pre keeps its spaces and breaks.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>Điều   khoản\n sử dụng</p><p>Mục 2</p>", "Điều khoản sử dụng\n\nMục 2"},
        {"a<br>b<br/><br>c", "a\nb\n\nc"},
        {"<ul><li>một</li><li>hai</li></ul>", "\xE2\x80\xA2 một\n\xE2\x80\xA2 hai"},
        {"<b>in</b> <i>đậm</i>", "in đậm"},
        {"<pre>x  y\n z</pre>", "x  y\n z"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlText::toPlainText(c.html), c.text) << c.html;
}

TEST(HtmlTextTest, HiddenPartsAndCommentsAreLeftOut)
{
    // The comment and the script both hold a p tag, which must not start a paragraph.
    const char* page = "<!DOCTYPE html><html><head><title>Hướng dẫn</title><style>p{color:red}</style></head>"
                       "<body><!-- note <p>x</p> --><script>var a = '<p>';</script><h1>Luật</h1>Chơi</body></html>";
    EXPECT_EQ(HtmlText::toPlainText(page), "Luật\n\nChơi");
    // The title stays out of the plain text and is read separately.
    EXPECT_EQ(HtmlText::title(page), "Hướng dẫn");
}

// The headings' text, each as the page marks it, for the web view to set apart.
TEST(HtmlTextTest, HeadingsAreMarkedInTheText)
{
    struct Case {
        const char* html;
        std::vector<std::string> headings;
    } cases[] = {
        {"<h1>Hướng dẫn</h1><p>Chọn bàn.</p><h2>Tiến lên</h2><ul><li>Bốn người</li></ul>", {"Hướng dẫn", "Tiến lên"}},
        {"<p>Không có tiêu đề</p>", {}},
        {"<h3> Cách <b>chơi</b> </h3>tiếp", {"Cách chơi"}},
        {"<h1>Chưa đóng", {"Chưa đóng"}},          // the page ends inside it
        {"<h1></h1><p>x</p>", {}},                 // an empty heading marks nothing
        {"<h1>A<h2>B</h2>C</h1>D", {"A\n\nB\n\nC"}}, // one inside another is part of it
    };
    for (const Case& c : cases) {
        const auto page = HtmlText::toPage(c.html);
        EXPECT_EQ(page.text, HtmlText::toPlainText(c.html)) << c.html;
        std::vector<std::string> marked;
        for (const auto& [begin, end] : page.headings) {
            // These stop the test before substr() is given a range that doesn't fit the text;
            // begin and end are byte offsets, with end one past the heading.
            ASSERT_LE(begin, end);
            ASSERT_LE(end, page.text.size());
            marked.push_back(page.text.substr(begin, end - begin));
        }
        EXPECT_EQ(marked, c.headings) << c.html;
    }
}

TEST(HtmlTextTest, EntitiesDecodeAndUnknownOnesStay)
{
    EXPECT_EQ(HtmlText::toPlainText("1 &lt; 2 &amp;&amp; &#272;&#x1ED3;ng &copy; &bogus; & x"),
        "1 < 2 && \xC4\x90\xE1\xBB\x93ng \xC2\xA9 &bogus; & x");
    // A lone surrogate and the zero character can't stand in text, so each becomes U+FFFD.
    EXPECT_EQ(HtmlText::toPlainText("&#xD800;&#0;"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HtmlTextTest, BrokenMarkupStillGivesText)
{
    // An unfinished tag stays as text, but an unclosed script or comment swallows everything after
    // it.
    EXPECT_EQ(HtmlText::toPlainText("abc <b"), "abc <b");
    EXPECT_EQ(HtmlText::toPlainText("<script>never closed"), "");
    EXPECT_EQ(HtmlText::toPlainText("<!-- open"), "");
    EXPECT_EQ(HtmlText::toPlainText(""), "");
}

} // namespace
