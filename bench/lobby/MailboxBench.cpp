// The main thread's time for the mails a sign-in brings: 50 in one answer,
// each added to the user's mailbox, which is stored whole after every one.
// Beside it its floor, one durable write of a settings file of the same size
// on the same disk: what the main thread would pay per mail if it waited for
// the disk. Both in wall time, since waiting for the disk costs no processor
// time. The settings live in a folder under the working directory (the
// repository root), on the disk the user's settings share, not in a temporary
// folder that may be kept in memory.

#include "app/UIController.h"
#include "app/model/Player.h"
#include "app/model/VuroMessage.h"
#include "lobby/GlobalLogicHandler.h"
#include "platform/foundation/DurableFile.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMails = 50;

std::filesystem::path benchFolder(const char* name)
{
    return std::filesystem::current_path() / "build" / (std::string(name) + "-" + std::to_string(::getpid()));
}

GlobalLogicHandler::MessageList mailsOfASignIn()
{
    GlobalLogicHandler::MessageList mails;
    for (int i = 0; i < kMails; ++i) {
        auto mail = std::make_shared<VuroMessage>();
        mail->setType(2);
        mail->setTime(1'700'000'000'000 + i);
        mail->setFromID(9);
        mail->setFromName("Cúc");
        mail->setMessage("Chào bạn, tối nay chơi Tiến lên không? Thư số " + std::to_string(i));
        mails.push_back(std::move(mail));
    }
    return mails;
}

void BM_FiftyMailsAtASignIn(benchmark::State& state)
{
    platform::Log::setSink([](std::string_view) {});
    platform::RunLoop::main().bindToCurrentThread();
    const auto folder = benchFolder("vuro-mailbox-bench");
    platform::UserDefaults::setStandardDirectory(folder);
    auto player = std::make_shared<Player>();
    player->setIDDB(23);
    UIController::setMyInfo(player);
    const auto mails = mailsOfASignIn();
    for (auto _ : state) {
        state.PauseTiming();
        // Each sign-in starts from an empty mailbox, with the disk idle.
        UIController::setListMessage({});
        platform::UserDefaults::standardUserDefaults().synchronize();
        state.ResumeTiming();
        GlobalLogicHandler::getInstance().setListNewMessage(mails);
    }
    state.counters["perMail"]
        = benchmark::Counter(double(state.iterations()) * kMails, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    platform::UserDefaults::standardUserDefaults().synchronize();
    UIController::setListMessage({});
    platform::UserDefaults::setStandardDirectory(platform::UserDefaults::defaultDirectory());
    std::filesystem::remove_all(folder);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_FiftyMailsAtASignIn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: one durable replacement of a settings file as large as the
// stored settings after the sign-in.
void BM_DurableSettingsWriteFloor(benchmark::State& state)
{
    const auto folder = benchFolder("vuro-mailbox-floor");
    std::filesystem::create_directories(folder);
    const std::string settings(2048, 's');
    std::string failure;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::DurableFile::replace(folder / "settings.json", settings, {}, failure));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DurableSettingsWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
