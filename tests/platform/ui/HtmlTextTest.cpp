#include "platform/ui/HtmlText.h"

#include <gtest/gtest.h>

using platform::HtmlText;

namespace {

TEST(HtmlTextTest, BlocksBecomeLinesAndWhiteSpaceFolds)
{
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
    const char* page = "<!DOCTYPE html><html><head><title>Hướng dẫn</title><style>p{color:red}</style></head>"
                       "<body><!-- note <p>x</p> --><script>var a = '<p>';</script><h1>Luật</h1>Chơi</body></html>";
    EXPECT_EQ(HtmlText::toPlainText(page), "Luật\n\nChơi");
    EXPECT_EQ(HtmlText::title(page), "Hướng dẫn");
}

TEST(HtmlTextTest, EntitiesDecodeAndUnknownOnesStay)
{
    EXPECT_EQ(HtmlText::toPlainText("1 &lt; 2 &amp;&amp; &#272;&#x1ED3;ng &copy; &bogus; & x"),
        "1 < 2 && \xC4\x90\xE1\xBB\x93ng \xC2\xA9 &bogus; & x");
    EXPECT_EQ(HtmlText::toPlainText("&#xD800;&#0;"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(HtmlTextTest, BrokenMarkupStillGivesText)
{
    EXPECT_EQ(HtmlText::toPlainText("abc <b"), "abc <b");
    EXPECT_EQ(HtmlText::toPlainText("<script>never closed"), "");
    EXPECT_EQ(HtmlText::toPlainText("<!-- open"), "");
    EXPECT_EQ(HtmlText::toPlainText(""), "");
}

} // namespace
