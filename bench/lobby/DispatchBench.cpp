// What the reading thread spends on one incoming message: the dispatcher's
// switch and guard, the reading of a lobby list, and the hand-off of a table
// command to the current game.

#include "lobby/GlobalLogicHandler.h"
#include "lobby/GlobalMessageHandler.h"
#include "lobby/IGameMessageHandler.h"
#include "lobby/SharedTableReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/RunLoop.h"
#include "transport/Message.h"

#include <benchmark/benchmark.h>

namespace {

class ChatReadingGame : public IGameMessageHandler {
public:
    bool isGameType(int8_t gameId) const override { return gameId == 3; }
    void onMessage(transport::Message& message) override
    {
        benchmark::DoNotOptimize(SharedTableReader::readChatFromBoard(message));
    }
    void onPostSetupGameType() override { }
};

transport::Message boardList(int boards)
{
    transport::Message message(7);
    message.writeByte(2);
    for (int board = 1; board <= boards; ++board) {
        message.writeByte(static_cast<int8_t>(board));
        message.writeByte(static_cast<int8_t>(board % 5));
        message.writeBool(board % 7 == 0);
        message.writeInt(board * 1000);
    }
    return message;
}

void quietLog()
{
    platform::Log::setSink([](std::string_view) {});
}

void BM_BoardListOf40(benchmark::State& state)
{
    quietLog();
    platform::RunLoop::main().bindToCurrentThread();
    const auto reply = boardList(40);
    for (auto _ : state) {
        auto message = reply;
        GlobalMessageHandler::getInstance().onMessage(message);
        // No board grid is on top: the hand-off to the main thread is all that follows.
        platform::RunLoop::main().runUntilIdle();
    }
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_BoardListOf40);

void BM_TableChatToTheCurrentGame(benchmark::State& state)
{
    quietLog();
    GlobalMessageHandler::getInstance().setGameMessageHandler(std::make_shared<ChatReadingGame>());
    transport::Message reply(9);
    reply.writeByte(2);
    reply.writeByte(5);
    reply.writeInt(17);
    reply.writeUTF("xin chào cả bàn");
    for (auto _ : state) {
        auto message = reply;
        GlobalMessageHandler::getInstance().onMessage(message);
    }
    GlobalMessageHandler::getInstance().resetForTesting();
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_TableChatToTheCurrentGame);

} // namespace
