/*
 * Gives a SurfacePrefetcher lists of text lines and pictures to make on its own thread, then takes
 * the results from the test's thread. Fake decode and render callbacks record each item and can
 * hold the thread at a chosen one, so a test knows what is finished, in progress or not begun when
 * it calls take(), takeText() or finishTexts(). Held tests wait for reached first, act while the
 * gate is shut, then open it.
 */
#include "platform/desktop/SurfacePrefetcher.h"
#include "platform/desktop/TextureKey.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// The caller owns the surface and frees it; the width is what tells one fake result from another.
SDL_Surface* blank(int width)
{
    return SDL_CreateRGBSurfaceWithFormat(0, width, 2, 32, SDL_PIXELFORMAT_ARGB8888);
}

// What the thread was asked to make, in order, a gate that holds it at one
// item, and a signal when it begins another.
struct Recorder {
    // Guards made alone. The names and the gate are set before the prefetcher is built and are not
    // changed afterwards.
    std::mutex mutex;
    std::vector<std::string> made;
    std::string holdAt;
    // A promise can be set only once, so the item named in holdAt may be made only once per test;
    // a second time would throw.
    std::promise<void> reached;
    std::shared_future<void> release;
    std::string signalAt;
    std::promise<void> signalled;

    void note(const std::string& what)
    {
        {
            // The lock is dropped before the gate is waited on, so madeSoFar() can be called while
            // the thread is held.
            std::lock_guard lock(mutex);
            made.push_back(what);
        }
        // Comes after the item is recorded, so whoever the signal wakes finds it in made.
        if (what == signalAt)
            signalled.set_value();
        if (what == holdAt) {
            reached.set_value();
            release.wait();
        }
    }
    std::vector<std::string> madeSoFar()
    {
        std::lock_guard lock(mutex);
        return made;
    }
    SurfacePrefetcher::Decode decode()
    {
        // The callback keeps a pointer to this recorder, so the recorder must be declared before
        // the prefetcher and thus outlive it.
        return [this](const std::string& path) {
            note(path);
            return SurfacePrefetcher::Picture{blank(static_cast<int>(path.size())), path.starts_with("opaque")};
        };
    }
    SurfacePrefetcher::Render render()
    {
        return [this](const TextKey& text) {
            note(text.text);
            return blank(static_cast<int>(text.text.size()));
        };
    }
};

} // namespace

TEST(SurfacePrefetcherTest, WhatTheThreadMadeIsTakenOnceAndWhatItWasNotGivenIsNot)
{
    Recorder recorder;
    std::promise<void> open;
    recorder.release = open.get_future().share();
    // The gate is open from the start, so holdAt here only reports that the last picture has
    // begun.
    open.set_value();
    recorder.holdAt = "opaque-last.png";
    SurfacePrefetcher ahead({{"Đăng nhập", true, 16}, {"Mật khẩu", false, 13}}, {"clear.png", "opaque-last.png"},
        recorder.decode(), recorder.render());

    // The lines come in their order, each waited for.
    SDL_Surface* second = ahead.takeText({"Mật khẩu", false, 13});
    ASSERT_NE(second, nullptr);
    // The width counts UTF-8 bytes, not letters: "Mật khẩu" has 8 characters but 12 bytes, so a
    // surface 12 wide belongs to this line.
    EXPECT_EQ(second->w, static_cast<int>(std::string("Mật khẩu").size()));
    SDL_FreeSurface(second);
    SDL_Surface* first = ahead.takeText({"Đăng nhập", true, 16});
    ASSERT_NE(first, nullptr);
    SDL_FreeSurface(first);
    EXPECT_EQ(ahead.takeText({"Đăng nhập", true, 16}), nullptr);
    EXPECT_EQ(ahead.takeText({"Đăng nhập", false, 16}), nullptr) << "another weight is another line";

    // Once the last picture is begun, the first is done.
    recorder.reached.get_future().wait();
    const auto clear = ahead.take("clear.png");
    ASSERT_NE(clear.surface, nullptr);
    EXPECT_FALSE(clear.opaque);
    SDL_FreeSurface(clear.surface);
    // This picture may still be in the making, in which case take() has to wait for it.
    const auto last = ahead.take("opaque-last.png");
    ASSERT_NE(last.surface, nullptr);
    EXPECT_TRUE(last.opaque);
    SDL_FreeSurface(last.surface);
    EXPECT_EQ(ahead.take("opaque-last.png").surface, nullptr);
    EXPECT_EQ(ahead.take("never-given.png").surface, nullptr);
    // Two lines and two pictures; the calls that returned null do not count.
    EXPECT_EQ(ahead.taken(), 4u);
}

TEST(SurfacePrefetcherTest, APictureNotBegunIsLeftToTheCallerAndOneTakingTooLongIsGivenUp)
{
    Recorder recorder;
    std::promise<void> open;
    recorder.release = open.get_future().share();
    recorder.holdAt = "slow.png";
    recorder.signalAt = "end.png";
    {
        // The inner scope destroys the prefetcher before the record is compared.
        SurfacePrefetcher ahead({}, {"slow.png", "later.png", "end.png"}, recorder.decode(), recorder.render());
        recorder.reached.get_future().wait();
        // Not begun: the caller decodes it, and the thread never will.
        EXPECT_EQ(ahead.take("later.png").surface, nullptr);
        // Being decoded past the caller's patience: given up, and freed when it comes.
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(ahead.take("slow.png", 20ms).surface, nullptr);
        EXPECT_GE(std::chrono::steady_clock::now() - before, 20ms);
        open.set_value();
        // Without this wait the scope could end before the thread got to "end.png", and the list
        // below would fall short.
        recorder.signalled.get_future().wait();
    }
    EXPECT_EQ(recorder.madeSoFar(), (std::vector<std::string>{"slow.png", "end.png"}));
}

TEST(SurfacePrefetcherTest, TakingAPictureBeingDecodedWaitsForIt)
{
    Recorder recorder;
    std::promise<void> open;
    recorder.release = open.get_future().share();
    recorder.holdAt = "felt.png";
    SurfacePrefetcher ahead({}, {"felt.png"}, recorder.decode(), recorder.render());
    recorder.reached.get_future().wait();
    auto taking = std::async(std::launch::async, [&] { return ahead.take("felt.png"); });
    // The gate is still shut, so a take() that returned within 30 ms would not have waited for the
    // decode.
    EXPECT_EQ(taking.wait_for(30ms), std::future_status::timeout);
    open.set_value();
    const auto felt = taking.get();
    ASSERT_NE(felt.surface, nullptr);
    SDL_FreeSurface(felt.surface);
}

// Text is drawn by one thread at a time: once finishTexts() returns, the
// thread is out of its last line and draws no more.
TEST(SurfacePrefetcherTest, FinishingTheTextsWaitsForTheLineBeingDrawnAndStopsTheRest)
{
    Recorder recorder;
    std::promise<void> open;
    recorder.release = open.get_future().share();
    recorder.holdAt = "Tên đăng nhập";
    // Written on the prefetcher's thread and read by the test, hence atomic.
    std::atomic<bool> drawing{false};
    const auto render = [&](const TextKey& text) {
        drawing = true;
        recorder.note(text.text);
        drawing = false;
        return blank(4);
    };
    SurfacePrefetcher ahead({{"Tên đăng nhập", false, 14}, {"Quên mật khẩu?", false, 13}}, {}, recorder.decode(), render);
    recorder.reached.get_future().wait();
    // The line is held at the gate, so the 20 ms run out and the result is false, with drawing
    // still true.
    EXPECT_FALSE(ahead.finishTexts(20ms));
    EXPECT_TRUE(drawing);
    auto finishing = std::async(std::launch::async, [&] { return ahead.finishTexts(); });
    EXPECT_EQ(finishing.wait_for(30ms), std::future_status::timeout);
    open.set_value();
    EXPECT_TRUE(finishing.get());
    EXPECT_FALSE(drawing);
    // The second line was never begun, although it was on the list.
    EXPECT_EQ(recorder.madeSoFar(), std::vector<std::string>{"Tên đăng nhập"});
    EXPECT_EQ(ahead.takeText({"Quên mật khẩu?", false, 13}), nullptr);
    // Stopping the texts does not throw away a line that was finished.
    SDL_Surface* drawn = ahead.takeText({"Tên đăng nhập", false, 14});
    EXPECT_NE(drawn, nullptr);
    SDL_FreeSurface(drawn);
}

TEST(SurfacePrefetcherTest, ALineTakingLongerThanThePatienceStopsTheThreadsText)
{
    Recorder recorder;
    std::promise<void> open;
    recorder.release = open.get_future().share();
    recorder.holdAt = "Ghi nhớ";
    SurfacePrefetcher ahead({{"Ghi nhớ", false, 13}, {"Hướng dẫn", false, 13}}, {}, recorder.decode(), recorder.render());
    recorder.reached.get_future().wait();
    // The gate outlasts the 20 ms, so the caller gets nothing, and the line after it must never be
    // drawn.
    EXPECT_EQ(ahead.takeText({"Ghi nhớ", false, 13}, 20ms), nullptr);
    open.set_value();
    EXPECT_TRUE(ahead.finishTexts());
    EXPECT_EQ(recorder.madeSoFar(), std::vector<std::string>{"Ghi nhớ"});
}
