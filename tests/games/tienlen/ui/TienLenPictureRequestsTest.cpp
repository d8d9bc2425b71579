#include "TienLenTableTest.h"

#include "games/tienlen/network/TienLenService.h"
#include "lobby/LobbyCommand.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "transport/Message.h"

#include <map>
#include <mutex>
#include <sstream>
#include <string>

namespace {

// A PNG header claiming 3 x 2 pixels: enough for a picture.
const std::vector<uint8_t> kAvatarPicture { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0,
    0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0 };

// 3♠ 3♣, then one card of each rank up to the 2: no instant win.
const std::vector<uint8_t> kNoInstantWinHand { 0, 1, 6, 10, 13, 17, 22, 26, 30, 35, 40, 44, 49 };

// The seats' avatars (see cardTableJoin) and the one of a player who comes later.
constexpr int32_t kAnAvatar = 1, kBinhAvatar = 2, kCuongAvatar = 3, kDungAvatarId = 4;
constexpr int32_t kDungId = 11;

class TienLenPictureRequestsTest : public TienLenTableTest {
protected:
    TienLenPictureRequestsTest()
    {
        // An's and Dung's pictures come at once; the server has none for Binh
        // (an answer without data); Cuong's answer never comes.
        server.respondTo(LobbyCommand::CS_GET_IMAGE, [this](transport::Message& request) {
            request.readByte();
            const int32_t id = request.readInt();
            {
                std::lock_guard lock(m_mutex);
                ++m_asked[id];
            }
            ReplyBytes reply(LobbyCommand::SC_GET_IMAGE);
            reply.byte(4).int32(id);
            if (id == kAnAvatar || id == kDungAvatarId) {
                reply.int16(static_cast<int16_t>(kAvatarPicture.size()));
                for (uint8_t b : kAvatarPicture)
                    reply.byte(static_cast<int8_t>(b));
            } else if (id == kBinhAvatar) {
                reply.int16(0);
            } else {
                return;
            }
            server.send(reply.received());
        });
    }

    std::map<int32_t, int> asked()
    {
        // Everything the client did so far has been sent once the barrier is through.
        server.sentBeforeBarrier(LobbyCommand::CS_GET_IMAGE);
        std::lock_guard lock(m_mutex);
        return m_asked;
    }

    static std::string listed(const std::map<int32_t, int>& counts)
    {
        std::ostringstream out;
        for (const auto& [id, count] : counts)
            out << "avatar " << id << ": " << count << " requests\n";
        return out.str();
    }

    bool showsPicture(int32_t seat) const
    {
        const auto image = table->ava(seat)->image();
        return image && image->size() == platform::Size { 3, 2 };
    }

private:
    std::mutex m_mutex;
    std::map<int32_t, int> m_asked;
};

TEST_F(TienLenPictureRequestsTest, AWholeGameAsksForEachPlayersPictureAtMostOnce)
{
    joinTable(kSouthern);
    // An sits on the left.
    ASSERT_TRUE(waitUntil([&] { driver.runUntilIdle(); return showsPicture(3); }));

    tapMainButton();
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_READY));
    deliver(readyReply(kMe, true), [&] { return mainTitle() == text("VURO_noReady"); });
    deliver(startReply(kNoInstantWinHand, kCuong), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(moveReply(kCuong, { 2 }, kAn), [&] { return table->currentCardsValue() == Ids { 2 }; });
    deliver(skipReply(kAn, kMe, false), [&] { return table->currentPlayer() == kMe; });
    driver.advance(21); // the turn runs out: the client skips by itself
    EXPECT_TRUE(server.expectRequest(TienLenService::CS_SKIP));
    deliver(skipReply(kMe, kCuong, true), [&] { return table->currentPlayer() == kCuong; });
    deliver(finishReply(kCuong, 0, 10), [&] { return !table->okMark(2)->isHidden(); });
    deliver(bonusReply(kMe, -100, "thua"), [&] { return me->money() == 4900; });
    deliver(stopReplyShowing(kAn, { 3, 7 }), [&] { return table->isGameEnd(); });

    // Between games Dung takes the empty chair and Cuong leaves and comes back.
    ReplyBytes dung(LobbyCommand::SC_SOMEONE_JOINBOARD);
    dung.byte(2).int32(kDungId).utf("dung").int64(3000).int16(kDungAvatarId).int32(5);
    deliver(dung, [&] { return table->getPlayerNameFromID(kDungId) == "dung"; });
    deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_LEAVEBOARD).int32(kCuong).int32(kAn),
        [&] { return table->getPlayerNameFromID(kCuong).empty(); });
    ReplyBytes cuong(LobbyCommand::SC_SOMEONE_JOINBOARD);
    cuong.byte(3).int32(kCuong).utf("cuong").int64(7100).int16(kCuongAvatar).int32(30);
    deliver(cuong, [&] { return table->getPlayerNameFromID(kCuong) == "cuong"; });

    // The next game, and its end.
    if (mainTitle() == text("VURO_continuee"))
        tapMainButton();
    tapMainButton();
    EXPECT_TRUE(server.expectRequest(LobbyCommand::CS_READY));
    deliver(readyReply(kMe, true), [&] { return mainTitle() == text("VURO_noReady"); });
    deliver(startReply(kNoInstantWinHand, kAn), [&] { return table->isStartGame(); });
    waitForDeal();
    deliver(finishReply(kAn, 0, 10), [&] { return !table->okMark(3)->isHidden(); });
    deliver(stopReply(), [&] { return table->isGameEnd(); });

    const auto counts = asked();
    for (const int32_t avatar : { kAnAvatar, kBinhAvatar, kCuongAvatar, kDungAvatarId }) {
        const auto found = counts.find(avatar);
        EXPECT_TRUE(found != counts.end() && found->second == 1) << "avatar " << avatar << "\n" << listed(counts);
    }
    for (const auto& [avatar, count] : counts)
        EXPECT_LE(count, 1) << "avatar " << avatar << "\n" << listed(counts);
    // The pictures that came stay shown.
    EXPECT_TRUE(showsPicture(3));
}

} // namespace
