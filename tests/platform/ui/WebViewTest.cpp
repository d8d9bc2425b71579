/*
 * Checks how a web view loads pages and what it tells its delegate. The fixture is itself the
 * delegate: each callback adds a line to one list, and a test compares that list after it has run
 * the main loop. A load reaches the callbacks only once the loop turns, so the tests run it before
 * they look. Addresses go through a page loader set for the whole class, which the fixture clears
 * again at its end.
 */
#include "platform/ui/WebView.h"
#include "platform/ui/WebViewDelegate.h"
#include "support/LogCapture.h"
#include "support/MainLoopTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

class WebViewTest : public testing_support::MainLoopTest, public WebViewDelegate {
protected:
    WebViewTest()
    {
        web = std::make_shared<WebView>(Rect{0, 0, 480, 280});
        web->setDelegate(this);
    }
    ~WebViewTest() override
    {
        // The loader captures this fixture and is shared by the whole class, so it goes first. The
        // joins are needed because a std::thread destroyed while still joinable ends the program.
        WebView::setPageLoader({});
        for (auto& t : fetchers)
            t.join();
    }

    void webViewDidStartLoad(WebView&) override { calls.push_back("start"); }
    void webViewDidFinishLoad(WebView& w) override { calls.push_back("finish " + w.text()); }
    void webViewDidFailLoadWithError(WebView&, const std::string& error) override { calls.push_back("fail " + error); }

    std::shared_ptr<WebView> web;
    std::vector<std::string> calls;
    std::vector<std::thread> fetchers;
};

TEST_F(WebViewTest, AnHtmlTextLoadsOnALaterTurnAndKeepsWhatItShows)
{
    web->loadHTMLString("<h1>Điều khoản</h1><p>Nội dung</p>");
    EXPECT_TRUE(web->isLoading());
    EXPECT_TRUE(calls.empty());
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish Điều khoản\n\nNội dung"}));
    EXPECT_EQ(web->html(), "<h1>Điều khoản</h1><p>Nội dung</p>");
    EXPECT_FALSE(web->isLoading());
    EXPECT_FALSE(web->baseUrl());
}

TEST_F(WebViewTest, ANewerLoadSupersedesAnOlderOne)
{
    // Both loads are asked for in the same turn, so the first one never reports a start: one start
    // and one finish for two calls.
    web->loadHTMLString("<p>guide</p>");
    web->loadHTMLString("<p>terms</p>");
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish terms"}));
    web->loadHTMLString("<p>late</p>");
    web->stopLoading();
    runUntilIdle();
    EXPECT_EQ(web->text(), "terms");
}

TEST_F(WebViewTest, AnAddressIsFetchedThroughThePageLoaderOnAnyThread)
{
    WebView::setPageLoader([this](const std::string& url, WebView::Done done) {
        // The thread owns copies of the address and of done, since the loader may have returned by
        // the time it runs.
        fetchers.emplace_back([url, done] {
            if (url == "http://example.invalid/ok")
                done(std::string("<p>ok page</p>"), {});
            else
                done(std::nullopt, "404");
        });
    });
    web->loadRequest("http://example.invalid/ok");
    // The answer comes from another thread, so an idle loop does not yet mean a finished load.
    ASSERT_TRUE(waitUntil([&] { return !web->isLoading(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "finish ok page"}));
    EXPECT_EQ(web->url(), "http://example.invalid/ok");
    calls.clear();
    testing_support::LogCapture log;
    web->loadRequest("http://example.invalid/missing");
    ASSERT_TRUE(waitUntil([&] { return !web->isLoading(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "fail 404"}));
    EXPECT_EQ(web->text(), "ok page"); // a failed load leaves the page shown
    EXPECT_TRUE(log.contains("failed: 404"));
}

TEST_F(WebViewTest, WithoutAPageLoaderAnAddressFailsAndAGoneViewHearsNothing)
{
    web->loadRequest("http://example.invalid/");
    runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "fail no page loader"}));
    calls.clear();
    web->loadHTMLString("<p>x</p>");
    web.reset();
    runUntilIdle();
    EXPECT_TRUE(calls.empty());
}

} // namespace
