// What the reading thread spends on the larger community replies: a friend list
// of 100 (with the online status text of each), a ranking page of 50, and a
// 16 KB picture, which is stored in the settings before it is shown.

#include "lobby/GlobalMessageHandler.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "transport/Message.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Swallows the log lines so that writing them is not timed, and makes the calling thread the main
// loop's own, so the benchmarks can run that loop themselves. Each benchmark ends by setting the
// sink to nullptr, so the quiet one does not outlast it.
void quietLogOnTheMainThread()
{
    platform::Log::setSink([](std::string_view) {});
    platform::RunLoop::main().bindToCurrentThread();
}

// The order and width of the writes are the format, with no field names to catch a slip: change
// them only together with the reader.
transport::Message friendList(int friends)
{
    transport::Message message(104);
    message.writeByte(5);
    for (int i = 0; i < friends; ++i) {
        message.writeInt(1000 + i);
        message.writeUTF("bạn số " + std::to_string(i));
        message.writeLong(1000000LL * i);
        message.writeShort(static_cast<int16_t>(i % 40));
        const bool online = i % 3 == 0;
        message.writeByte(online ? 1 : 0);
        // Only an online friend carries these three bytes: friend 3 writes 1, 3, 3, 3 before the
        // text, friend 4 just 0. Of 100 friends, 34 are online.
        if (online) {
            message.writeByte(static_cast<int8_t>(i % 9));
            message.writeByte(static_cast<int8_t>(i % 20));
            message.writeByte(3);
        }
        message.writeUTF("đang vui");
    }
    return message;
}

void BM_FriendListOf100(benchmark::State& state)
{
    quietLogOnTheMainThread();
    const auto reply = friendList(100);
    for (auto _ : state) {
        // Each pass reads its own copy, so no pass starts from a message already read; the copying
        // is timed too.
        auto message = reply;
        GlobalMessageHandler::getInstance().onMessage(message);
        // No friend screen is on top: the hand-off is all that follows.
        platform::RunLoop::main().runUntilIdle();
    }
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_FriendListOf100);

void BM_RankingPageOf50(benchmark::State& state)
{
    quietLogOnTheMainThread();
    transport::Message reply(31);
    reply.writeByte(0);
    for (int i = 0; i < 50; ++i) {
        reply.writeInt(i);
        reply.writeUTF("Người Chơi " + std::to_string(i));
        // Too large for 32 bits, and falling by one per row, as in a ranking.
        reply.writeLong(9000000000LL - i);
        reply.writeShort(static_cast<int16_t>(i));
        reply.writeInt(i * 1000);
        reply.writeUTF("giàu nhất");
    }
    for (auto _ : state) {
        auto message = reply;
        GlobalMessageHandler::getInstance().onMessage(message);
        platform::RunLoop::main().runUntilIdle();
    }
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_RankingPageOf50);

void BM_PictureOf16KBStored(benchmark::State& state)
{
    quietLogOnTheMainThread();
    // The process id keeps two runs at once out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vuro-picture-bench-" + std::to_string(::getpid()));
    platform::UserDefaults::setStandardDirectory(folder);
    transport::Message reply(79);
    reply.writeByte(4);
    reply.writeInt(5);
    // Must equal the number of bytes written below; 16384 still fits a signed 16-bit short.
    reply.writeShort(16 * 1024);
    for (int i = 0; i < 16 * 1024; ++i)
        reply.writeByte(static_cast<int8_t>(i * 31));
    // The main loop is not run here, so work queued for it is not timed.
    for (auto _ : state) {
        auto message = reply;
        GlobalMessageHandler::getInstance().onMessage(message);
    }
    std::filesystem::remove_all(folder);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_PictureOf16KBStored);

} // namespace
