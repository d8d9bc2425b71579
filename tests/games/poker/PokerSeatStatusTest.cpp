#include "PokerFullTableTest.h"

#include "games/common/ui/CardViewPhom.h"
#include "games/poker/network/PokerMessageHandler.h"
#include "games/poker/ui/PokerPlayer.h"
#include "games/poker/ui/PokerSeatViews.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace poker_action_tag {

using Handler = PokerMessageHandler;
using Idiom = platform::Device::Idiom;

// What a seat's action tag shows and where it lies, at both sizes: every
// display seat taken, the cards dealt, and each player acting in turn.
class PokerActionTagTest : public PokerFullTableTest {
protected:
    // A player's action, the turn passing to `next`.
    void act(int32_t code, int32_t cur, int32_t next)
    {
        const Ints allowed { 5, 3, 2, 6 };
        Ints fields { cur };
        if (code == Handler::SC_SUB_POKER_FOLD)
            fields.push_back(900);
        else if (code != Handler::SC_SUB_POKER_CHECK)
            fields.insert(fields.end(), { 100, 900 });
        fields.push_back(next);
        fields.insert(fields.end(), allowed.begin(), allowed.end());
        deliverAndSettle(moveReply(static_cast<int8_t>(code), fields));
    }

    // Everything of the table a tag must leave in sight, by name: each seat's
    // avatar, ring, plate, chips, cards and the places of its markers, and the
    // user's buttons and slider.
    std::vector<std::pair<std::string, platform::Rect>> tableParts() const
    {
        std::vector<std::pair<std::string, platform::Rect>> parts;
        const platform::Size marker = table->imgDealer()->frame().size;
        for (int32_t seat = 0; seat < 6; ++seat) {
            const std::string at = " " + std::to_string(seat);
            const auto widgets = table->seatWidgets(seat);
            parts.push_back({ "avatar" + at, widgets.btnSeat->frame() });
            parts.push_back({ "ring" + at, widgets.imgTimer->frame() });
            parts.push_back({ "name" + at, widgets.lblName->frame() });
            parts.push_back({ "stack" + at, widgets.lblPlayerStack->frame() });
            parts.push_back({ "chips" + at, widgets.viePlayerMoney->frame() });
            const auto entry = table->seats().playing(kSeated[size_t(seat)]);
            for (const auto& card : entry->playerCards())
                if (card->superview())
                    parts.push_back({ "card" + at, card->frame() });
            using Corner = PokerSeatViews::Corner;
            for (const auto& [corner, size] : { std::pair { Corner::SideUpper, marker },
                     std::pair { Corner::SideLower, marker },
                     std::pair { Corner::TopRight, widgets.imgAnte->frame().size } }) {
                const platform::Point centre = table->seatViews().markerPlace(entry, corner, size);
                parts.push_back({ "marker" + at,
                    { centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height } });
            }
        }
        for (int32_t code = 1; code <= 6; ++code)
            parts.push_back({ "button " + std::to_string(code), table->actionButton(code)->frame() });
        parts.push_back({ "slider", table->viewSlider()->frame() });
        return parts;
    }

    std::vector<std::string> coveredBy(int32_t seat) const
    {
        const platform::Rect tag = table->seatWidgets(seat).lblAction->frame();
        std::vector<std::string> covered;
        for (const auto& [name, part] : tableParts())
            if (tag.intersects(part))
                covered.push_back(name);
        for (int32_t other = 0; other < 6; ++other)
            if (other != seat && tag.intersects(table->seatWidgets(other).lblAction->frame()))
                covered.push_back("tag " + std::to_string(other));
        return covered;
    }

    bool inWindow(const platform::Rect& r) const
    {
        const platform::Rect window = table->view().bounds();
        return r.minX() >= window.minX() && r.maxX() <= window.maxX() && r.minY() >= window.minY()
            && r.maxY() <= window.maxY();
    }

    static bool whole(const platform::Label& label)
    {
        return label.font().sizeOf(label.text()).width + 4 <= label.frame().size.width;
    }
};

TEST_P(PokerActionTagTest, EachSeatShowsItsPlayersNameAndItsLastActionOnATagOfItsOwn)
{
    joinFullTable();
    deliver(startReply(kMe, kAn, kCuong, 10, kDung), [&] { return table->isStartGame(); });
    driver.advance(4.5);

    // Every seat acts in turn, each with an action that leaves its cards on
    // the table; the last passes the turn to nobody, so all six tags show.
    constexpr std::array<int32_t, 6> kCodes { 1, 2, 3, 4, 6, 3 };
    for (size_t d = 0; d < kSeated.size(); ++d)
        act(kCodes[d], kSeated[d], d + 1 < kSeated.size() ? kSeated[d + 1] : -1);
    for (int32_t seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE("display seat " + std::to_string(seat));
        const auto tag = table->seatWidgets(seat).lblAction;
        EXPECT_EQ(nameAt(seat), kNames[size_t(seat)]);
        EXPECT_EQ(actionAt(seat), text(PokerSeatViews::statusKey(kCodes[size_t(seat)])));
        EXPECT_EQ(tag->backgroundColor(), PokerSeatViews::statusColour(kCodes[size_t(seat)]));
        EXPECT_TRUE(whole(*tag)) << tag->text();
        EXPECT_TRUE(inWindow(tag->frame()));
        EXPECT_EQ(coveredBy(seat), std::vector<std::string> {});
    }

    // The turn coming back to a seat takes its tag away, its name staying.
    act(Handler::SC_SUB_POKER_CALL, kSeated[0], kSeated[1]);
    EXPECT_EQ(actionAt(1), "");
    EXPECT_EQ(nameAt(1), kNames[1]);
    EXPECT_EQ(actionAt(0), text("VURO_call"));
    // A fold, the longest text, shows whole.
    act(Handler::SC_SUB_POKER_FOLD, kSeated[1], kSeated[2]);
    EXPECT_EQ(actionAt(1), text("VURO_fold"));
    EXPECT_TRUE(whole(*table->seatWidgets(1).lblAction));
    EXPECT_EQ(nameAt(1), kNames[1]);

    // A new street: every tag goes, every name stays.
    deliverAndSettle(streetReply(Handler::SC_SUB_POKER_FLOP, kSeated[2], { 0, 13, 26 }, { 700 }));
    for (int32_t seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(actionAt(seat), "") << seat;
        EXPECT_EQ(nameAt(seat), kNames[size_t(seat)]) << seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PokerActionTagTest, testing::Values(Idiom::Phone, Idiom::Pad),
    [](const testing::TestParamInfo<Idiom>& info) { return info.param == Idiom::Phone ? "Phone" : "Tablet"; });

} // namespace poker_action_tag
