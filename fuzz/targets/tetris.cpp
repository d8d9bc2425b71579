// The falling-block engine on a piece sequence, garbage rows, heights, speeds and
// the opponent's row count from the server, played by taps and drop ticks that
// the input chooses, on a manual clock.
// Libraries: game_tetris_engine

#include "FuzzCheck.h"

#include "games/tetris/engine/TetrisEngine.h"
#include "games/tetris/engine/TetrisEngineListener.h"
#include "games/tetris/engine/tBoard.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

using games::tetris::PlacementReport;
using games::tetris::TetrisEngine;
using games::tetris::tBoard;

namespace {

class Listener : public games::tetris::TetrisEngineListener {
public:
    void sendBrickToServer(const PlacementReport& report) override { reports.push_back(report); }
    std::vector<PlacementReport> reports;
};

platform::ManualClock* manualClock;
platform::RunLoop* loop;

// Every cell holds what a cell may hold: empty, a colour, garbage, or the floor on the floor row.
void checkBoard(const tBoard& board)
{
    for (int row = 0; row < tBoard::kRows; ++row) {
        for (int column = 0; column < tBoard::kColumns; ++column) {
            const auto cell = board.getValueAtRow(row, column);
            FUZZ_CHECK((cell >= 0 && cell <= 7) || cell == tBoard::kGarbage);
        }
    }
    for (int column = 0; column < tBoard::kColumns; ++column)
        FUZZ_CHECK(board.getValueAtRow(tBoard::kFloorRow, column) == tBoard::kFloor);
}

std::vector<std::int8_t> signedBytes(FuzzedDataProvider& input, std::size_t most)
{
    const auto bytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, most));
    return std::vector<std::int8_t>(bytes.begin(), bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    manualClock = new platform::ManualClock();
    loop = new platform::RunLoop(*manualClock);
    loop->bindToCurrentThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    loop->reset();
    loop->bindToCurrentThread();
    Listener listener;
    std::uint32_t colour = 0;
    {
        TetrisEngine engine(listener, *loop, [&] { return colour++; });
        // Sequences are mostly the seven shapes, sometimes anything.
        auto bricks = signedBytes(input, 64);
        if (input.ConsumeBool()) {
            for (auto& brick : bricks)
                brick = static_cast<std::int8_t>(static_cast<std::uint8_t>(brick) % 7);
        }
        engine.gameInit(bricks);

        int steps = 0;
        while (input.remaining_bytes() > 0 && ++steps < 2000) {
            switch (input.ConsumeIntegralInRange(0, 10)) {
            case 0: engine.moveBlockLeft(); break;
            case 1: engine.moveBlockRight(); break;
            case 2: engine.moveBlockDown(); break;
            case 3: engine.moveBlockDownFast(); break;
            case 4: engine.rotateBlock(); break;
            case 5: engine.addRandomWithRos(signedBytes(input, 24)); break;
            case 6: engine.setRowsOfOpponent(input.ConsumeIntegral<std::int8_t>()); break;
            case 7: engine.getHeightFromServerWithHeight(input.ConsumeIntegral<std::int8_t>()); break;
            case 8: engine.setSpeedWithSpeed(input.ConsumeIntegral<std::int8_t>()); break;
            case 9: loop->advance(input.ConsumeIntegralInRange(0, 12) * 0.05); break;
            default: engine.gameInit(signedBytes(input, 16)); break;
            }
            if (const auto* board = engine.gameBoard())
                checkBoard(*board);
            // Garbage waits for at most as many rows as the board has.
            FUZZ_CHECK(engine.addingRowCount() <= TetrisEngine::kGarbageQueueSize);
            FUZZ_CHECK(engine.dropTime() > 0);
        }
        engine.gameEnd();
        FUZZ_CHECK(!engine.isRunning());
    }
    // Nothing of the engine is left to run after it has gone.
    loop->runUntilIdle();
    for (const auto& report : listener.reports)
        FUZZ_CHECK(report.type >= 0 && report.type <= 6);
    return 0;
}
