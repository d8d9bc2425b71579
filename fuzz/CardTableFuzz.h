#pragma once

// The run that the card-table targets (Tiến lên, Phỏm, Ba cây, Xì dách, Poker)
// share: the input is a run of server messages handed to the game's message
// handler after the user joined a table, each followed by the main-thread work it
// posted and half a second of the table's clock (the deal, the clock, the
// bubbles). The real handler, logic handler and table screen are wired as their
// tests wire them, without a server. Input: per message a big-endian 16-bit
// command id, a big-endian 16-bit payload length and the payload (cut short by
// the input's end).

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "lobby/RecordingPresenter.h"

#include "app/Resources.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/common/ui/GameController.h"
#include "lobby/IGameMessageHandler.h"
#include "platform/foundation/ManualClock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "transport/Message.h"
#include "transport/MobileClient.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace fuzzing {

class CardTableFuzz {
public:
    using Deliver = std::function<void(transport::Message&)>;
    using Registration = void (*)();

    // Once per process: the manual clock and a settings folder of the target's own.
    static void initialise(const char* name)
    {
        static const ScratchFolder folder(name);
        clock() = new platform::ManualClock();
        platform::UserDefaults::setStandardDirectory(folder.path());
        Resources::getInstance();
    }

    // The join at room 2, board 5 owned by An (7): An, the user (42), Cuong (9),
    // then an empty seat.
    static transport::Message fourSeatJoin()
    {
        transport::Message join(8);
        join.writeByte(2);
        join.writeByte(5);
        join.writeInt(7);
        join.writeInt(100);
        const std::pair<int32_t, const char*> seats[] = { { 7, "an" }, { 42, "binh" }, { 9, "cuong" } };
        for (const auto& [id, name] : seats) {
            join.writeInt(id);
            join.writeUTF(name);
            join.writeLong(5000);
            join.writeShort(1);
            join.writeInt(10);
            join.writeBool(0);
        }
        join.writeInt(-1);
        return join;
    }

    // Runs the input through `handler` (game `gameId`, registered by
    // `registrations`) after `join`, then `check` with the table screen of
    // the game and a message sink into the handler; the table is taken down after.
    template <class Table>
    static void run(const std::uint8_t* data, std::size_t size, IGameMessageHandler& handler,
        std::int8_t gameId, std::initializer_list<Registration> registrations,
        transport::Message join, const std::function<void(Table&, const Deliver&)>& check)
    {
        auto& loop = platform::RunLoop::main();
        loop.reset();
        loop.bindToCurrentThread();
        loop.setClock(*clock());
        RecordingPresenter dialogs;
        UIController::setDialogPresenter(&dialogs);
        GameController::resetForTesting();
        for (Registration registration : registrations)
            registration();
        // Held here for the run: the registry keeps the stack weakly.
        auto root = std::make_shared<platform::ViewController>();
        auto navigation = std::make_shared<platform::NavigationController>(root);
        GameController::setNavigationController(navigation);
        auto me = std::make_shared<Player>();
        me->setIDDB(42);
        me->setName("binh");
        me->setMoney(5000);
        UIController::setMyInfo(me);
        UIController::setGameType(gameId);

        const Deliver deliver = [&](transport::Message& message) {
            handler.onMessage(message);
            loop.runUntilIdle();
        };
        deliver(join);
        for (std::size_t at = 0; at + 4 <= size;) {
            const auto command = static_cast<std::int16_t>(data[at] << 8 | data[at + 1]);
            const std::size_t length = std::min<std::size_t>(data[at + 2] << 8 | data[at + 3], size - at - 4);
            at += 4;
            transport::Message message(command, std::vector<std::uint8_t>(data + at, data + at + length));
            at += length;
            deliver(message);
            loop.advance(0.5);
        }

        auto table = std::dynamic_pointer_cast<Table>(GameController::screenOfGameId(gameId));
        FUZZ_CHECK(table);
        check(*table, deliver);

        table.reset();
        GameController::resetForTesting();
        UIController::resetForTesting();
        transport::MobileClient::resetForTesting();
        loop.reset();
        platform::Animator::reset();
    }

private:
    static platform::ManualClock*& clock()
    {
        static platform::ManualClock* manual = nullptr;
        return manual;
    }
};

} // namespace fuzzing
