#include "games/common/support/CardTableFixture.h"

#include "app/Resources.h"
#include "app/model/Player.h"
#include "games/baicao/network/BaiCaoMessageHandler.h"
#include "games/common/ui/BaiCaoPlayer.h"
#include "games/common/ui/CardTableScreen.h"
#include "games/common/ui/TienLenPlayer.h"
#include "games/phomMoi/network/PhomNewMessageHandler.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerView.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "games/tienlenMB/network/TienLenMBMessageHandler.h"
#include "games/xizach/network/XiZachMessageHandler.h"
#include "lobby/LobbyCommand.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "support/WatchingSound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whether a visible label under `view` shows `text`.
bool showsText(const platform::View& view, const std::string& text)
{
    if (view.isHidden())
        return false;
    if (const auto* label = dynamic_cast<const platform::Label*>(&view); label && label->text() == text)
        return true;
    for (const auto& subview : view.subviews()) {
        if (subview && showsText(*subview, text))
            return true;
    }
    return false;
}

// How far the newcomer has got at the table: not there, in the seat records
// only, or drawn at his seat.
enum class Place { Away, RecordOnly, Shown };

void PrintTo(Place place, std::ostream* out)
{
    *out << (place == Place::Away ? "away" : place == Place::RecordOnly ? "in the records only" : "shown");
}

class CardTableJoinSoundTest : public CardTableFixture {
protected:
    CardTableJoinSoundTest()
        : CardTableFixture({ &TienLenMessageHandler::registerWithGameController,
              &TienLenMBMessageHandler::registerWithGameController, &PhomNewMessageHandler::registerWithGameController,
              &BaiCaoMessageHandler::registerWithGameController, &XiZachMessageHandler::registerWithGameController,
              &PokerMessageHandler::registerWithGameController })
    {
        platform::SystemSound::shared().setBackend(std::make_shared<testing_support::WatchingSound>([this](std::uint32_t id) {
            if (id != 0 && id == m_joinSound)
                m_tableAtJoinSound.push_back(newcomersPlace());
        }));
        // A new backend forgets the sounds loaded so far: the resources load them again.
        Resources::resetForTesting();
        m_joinSound = Resources::getInstance().com_player_join_board;
    }
    ~CardTableJoinSoundTest() override { platform::SystemSound::shared().setBackend(nullptr); }

    static constexpr int32_t kDung = 11;
    // The empty chair of the join.
    static constexpr int8_t kChair = 2;

    Place newcomersPlace() const
    {
        auto* screen = driver.topScreen();
        if (!screen || !isSeated(*screen))
            return Place::Away;
        return showsText(screen->view(), "dung") ? Place::Shown : Place::RecordOnly;
    }

    static bool isSeated(platform::ViewController& screen)
    {
        // The Poker table keeps its seats apart from the join's list.
        if (auto* poker = dynamic_cast<PokerView*>(&screen))
            return poker->seats().isSeated(kDung);
        auto* table = dynamic_cast<CardTableScreen*>(&screen);
        if (!table)
            return false;
        for (const auto& seat : table->players()) {
            if (seat && seat->IDDB() == kDung)
                return true;
        }
        return false;
    }

    // The table at each join sound since the last call.
    std::vector<Place> joinSounds() { return std::exchange(m_tableAtJoinSound, {}); }

    uint32_t m_joinSound = 0;
    std::vector<Place> m_tableAtJoinSound;
};

// The user's own join plays the join sound once; another player's once too, at
// each table in its place: before he is seated, or once he is seated and the
// seats are laid out.
TEST_F(CardTableJoinSoundTest, EachJoinPlaysTheJoinSoundOnceInItsPlace)
{
    ASSERT_NE(m_joinSound, 0u);
    struct Case {
        const char* table;
        int8_t game;
        Place atTheSound;
    };
    const Case cases[] = {
        { "Tiến lên", 3, Place::Away },
        { "Tiến lên MB", 12, Place::Away },
        { "Phỏm", 13, Place::Shown },
        { "Ba cây", 11, Place::Away },
        { "Xì dách", 2, Place::Away },
        { "Poker", 4, Place::Shown },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        selectGame(c.game);
        joinSounds();
        auto* table = showTable<CardTableScreen>(cardTableJoin(kAn));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(joinSounds(), std::vector<Place> { Place::Away });

        deliver(ReplyBytes(LobbyCommand::SC_SOMEONE_JOINBOARD).byte(kChair).int32(kDung).utf("dung").int64(3000).int16(3).int32(1),
            [&] { return !m_tableAtJoinSound.empty(); });
        EXPECT_EQ(joinSounds(), std::vector<Place> { c.atTheSound });

        application->navigation()->popViewController(false);
        driver.runUntilIdle();
    }
}

// Putting a newcomer at his chair only replaces the record there; the join then
// lays the seats out once. At Phỏm the table lays them out itself, and its
// join does not.
TEST_F(CardTableJoinSoundTest, PuttingANewcomerAtHisChairLaysTheSeatsOutOnlyAtPhom)
{
    struct Case {
        const char* table;
        int8_t game;
        bool betTable;
        Place afterSetAtSeat;
    };
    const Case cases[] = {
        { "Tiến lên", 3, false, Place::RecordOnly },
        { "Tiến lên MB", 12, false, Place::RecordOnly },
        { "Phỏm", 13, false, Place::Shown },
        { "Ba cây", 11, true, Place::RecordOnly },
        { "Xì dách", 2, true, Place::RecordOnly },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        selectGame(c.game);
        auto* table = showTable<CardTableScreen>(cardTableJoin(kAn));
        ASSERT_NE(table, nullptr);
        std::shared_ptr<Player> dung = c.betTable ? std::make_shared<BaiCaoPlayer>() : std::make_shared<TienLenPlayer>();
        dung->setIDDB(kDung);
        dung->setName("dung");
        table->setAtSeat(kChair, dung);
        EXPECT_EQ(newcomersPlace(), c.afterSetAtSeat);
        table->resetSeat();
        EXPECT_EQ(newcomersPlace(), Place::Shown);

        application->navigation()->popViewController(false);
        driver.runUntilIdle();
    }
}

} // namespace
