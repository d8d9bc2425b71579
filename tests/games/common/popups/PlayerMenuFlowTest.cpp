/*
 * Checks the menu that opens on a player's seat: which buttons it offers, where they stand, and
 * what each one sends or opens. The first fixture reaches the menu by tapping a seat and reads the
 * visible buttons back as a sorted column. Two more fixtures build on it, one running the kick
 * rule on the games' registered board screens, the other repeating the layout on a tablet. What
 * decides the menu is the table's owner, the player set or tapped as current, and whether a game
 * is under way, so these are set before the menu opens. Two closing tests look at the player
 * card's text and at popup headings.
 */
#include "TablePopupsFlowTest.h"

#include "app/GameRegistry.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/popups/menuGift.h"
#include "games/common/popups/menuPlayer.h"
#include "games/common/ui/ChessPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class PlayerMenuFlowTest : public TablePopupsFlowTest {
protected:
    // Goes from user id to seat to button, so callers need not know where a player sits. Returns
    // null when the option view is not this menu; failures are only recorded, so callers assert on
    // the result before using it.
    std::shared_ptr<menuPlayer> tapSeatOf(const std::shared_ptr<PopupCardTable>& table, int32_t userId)
    {
        EXPECT_TRUE(driver.tap(*table->btnSeat(table->getSeatFromID(userId))));
        settle();
        auto menu = std::dynamic_pointer_cast<menuPlayer>(table->optionView());
        EXPECT_TRUE(menu && isOpen(*menu, *table));
        return menu;
    }

    // The titles of the visible buttons, top to bottom, each checked to stand in
    // its slot of the one column: centred at x 240, y 40, 75, 110, 145, 180 on the
    // phone; at x 512 and 1.6 times those heights on the tablet.
    std::vector<std::string> shownButtons(menuPlayer& menu, double columnX, double scale = 1)
    {
        // Pairs compare by their first member, so sorting orders the buttons by height on screen,
        // whatever order the names below are listed in.
        std::vector<std::pair<double, std::string>> shown;
        for (const char* name : { "btnKick", "btnViewInfo", "btnAddFriend", "btnPresentGift", "btnBuzz" }) {
            auto button = driver.outlet<platform::Button>(menu, name);
            // Hidden buttons are left out here, which is how a gap is caught: with kick hidden,
            // the next button must have moved up to 40.
            if (button && !button->isHidden()) {
                EXPECT_EQ(button->center().x, columnX) << name;
                shown.push_back({ button->center().y, button->titleForState(platform::ControlStates::Normal).value_or("") });
            }
        }
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> titles;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The slot depends only on the position among the visible buttons. The third one, i =
            // 2, stands at (40 + 70) * 1 = 110 on the phone and at 110 * 1.6 = 176 on the tablet.
            EXPECT_DOUBLE_EQ(shown[i].first, (40 + 35 * static_cast<double>(i)) * scale) << shown[i].second;
            titles.push_back(shown[i].second);
        }
        return titles;
    }
};

TEST_F(PlayerMenuFlowTest, TheButtonsFollowWhoseSeatItIsWhoOwnsTheTableAndWhetherAGameRuns)
{
    using Titles = std::vector<std::string>;
    const std::string kick = text("VURO_kick"), info = text("VURO_showInfo"), friendTitle = text("VURO_addFriend"),
                      gift = text("VURO_presentGift"), buzz = "BUZZ";
    struct Case {
        int game;
        // The user's id makes the user the owner; 8 hands the table to another player, which takes
        // the kick away.
        int32_t owner;
        bool gameRuns;
        int32_t tapped;
        // Listed from top to bottom, since shownButtons returns them in that order.
        Titles shown;
        // Two, three, four and five buttons give 100, 135, 170 and 200: the last step is 30, not
        // 35, so the height cannot be worked out from the slot distance alone.
        double backgroundHeight;
        // The panel rests centred down the 320-point screen, whichever seat
        // was tapped: (320 - height) / 2.
        double panelTop;
    };
    // The second row has the user's own seat in game 4, where the kick button turns into "stand
    // up". Its three buttons give a height of 135 and a top of (320 - 135) / 2 = 92.5.
    const Case cases[] = {
        { 3, kMe, false, kMe, { info, gift }, 100, 110 },
        { 4, 8, false, kMe, { text("VURO_standUp"), info, gift }, 135, 92.5 },
        { 3, kMe, false, 8, { kick, info, friendTitle, gift, buzz }, 200, 60 },
        { 3, kMe, true, 8, { info, friendTitle, gift, buzz }, 170, 75 },
        { 3, kMe, false, 9, { kick, info, friendTitle, gift, buzz }, 200, 60 },
        { 11, 8, false, 9, { info, friendTitle, gift, buzz }, 170, 75 },
        // After the user's own Poker seat, another Poker seat shows kick again.
        { 4, kMe, false, 8, { kick, info, friendTitle, gift, buzz }, 200, 60 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " tapped " << c.tapped);
        auto table = joinCardTable(c.game, 1, 1, c.owner, { kMe, 8, 9 });
        // The table stores the opposite of the case's flag: a running game means that the game end
        // is false.
        table->setIsGameEnd(!c.gameRuns);
        auto menu = tapSeatOf(table, c.tapped);
        ASSERT_TRUE(menu);
        EXPECT_EQ(shownButtons(*menu, 240), c.shown);
        EXPECT_EQ(menu->imgBg()->frame().size, (platform::Size { 240, c.backgroundHeight }));
        // The panel is as wide as the screen and as tall as its background.
        EXPECT_EQ(menu->actionSheetView()->frame(), (platform::Rect { 0, c.panelTop, 480, c.backgroundHeight }));
        // The menu is closed and settled before the next case, so that the next tap lands on a
        // seat and not on this menu.
        menu->slideOut();
        settle();
    }
}

TEST_F(PlayerMenuFlowTest, EachActionSendsItsRequestForTheTappedPlayer)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    // Every action closes the menu, so it is opened again for each button. The closing is checked
    // before the caller reads the request.
    auto tap = [&](const char* button) {
        auto menu = tapSeatOf(table, 8);
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*menu, button)));
        settle();
        EXPECT_FALSE(isOpen(*menu, *table));
    };

    tap("btnKick");
    auto kick = server.expectRequest(LobbyCommand::CS_KICK);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->readByte(), 3);
    EXPECT_EQ(kick->readByte(), 4);
    EXPECT_EQ(kick->readInt(), 8);

    tap("btnViewInfo");
    auto info = server.expectRequest(LobbyCommand::CS_PLAYER_INFO);
    ASSERT_TRUE(info);
    // Only the player's id is read here, with no table bytes in front of it, unlike the kick
    // above.
    EXPECT_EQ(info->readInt(), 8);
    EXPECT_EQ(PlayerInfo::ava(), 508);

    tap("btnAddFriend");
    auto search = server.expectRequest(LobbyCommand::CS_SEARCH_FRIEND);
    ASSERT_TRUE(search);
    // The friend search goes by name, not by id, and the same name is kept in the user defaults
    // under REQUEST_ADD_FRIEND.
    EXPECT_EQ(search->readUTF(), "p8");
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("REQUEST_ADD_FRIEND"), "p8");

    tap("btnBuzz");
    auto buzz = server.expectRequest(LobbyCommand::CS_BUZZ);
    ASSERT_TRUE(buzz);
    EXPECT_EQ(buzz->readInt(), 8);

    // The gift comes last because it leaves a popup of its own open over the table.
    tap("btnPresentGift");
    EXPECT_TRUE(isOpen(*table->viewGift(), *table));
}

// The server's answer to "view info" opens the player card over the table, filled
// with what it says.
TEST_F(PlayerMenuFlowTest, TheAnswerToViewInfoShowsThePlayerCardOverTheTable)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto menu = tapSeatOf(table, 8);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*menu, "btnViewInfo")));
    // Takes the request off the server first, so that the reply below is sent as the answer to it.
    ASSERT_TRUE(server.expectRequest(LobbyCommand::CS_PLAYER_INFO));
    // The reply is a bare run of typed values, so their order and widths have to match what the
    // client reads. The 2 sent as int16 starts the level text, and the 10 that follows 250 is
    // shown as the wins.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_PLAYER_INFO)
                                .int32(8).utf("p8").int64(1234567).int16(2).int32(250)
                                .int32(10).int32(4).int32(2).int32(1).received()));
    auto card = table->playerDetail();
    ASSERT_TRUE(card) << "the player card is not built";
    // The card opens only once the reply has been handled, so the test waits for that before it
    // lets the slide settle.
    ASSERT_TRUE(waitUntil([&] { return isOpen(*card, *table); }));
    settle();
    EXPECT_EQ(driver.outlet<platform::Label>(*card, "lblLevel")->text(), "2 + 75%");
    EXPECT_EQ(driver.outlet<platform::Label>(*card, "lblWin")->text(), "10");
}

TEST_F(PlayerMenuFlowTest, StandingUpFromTheUsersOwnPokerSeatAsksThePokerTable)
{
    auto table = joinCardTable(4, 1, 2, 8, { kMe, 8 });
    auto menu = tapSeatOf(table, kMe);
    ASSERT_TRUE(menu);
    // On the user's own seat in game 4 this same button means "stand up", so the tap has to reach
    // the table's stand-up call, counted below, exactly once.
    EXPECT_TRUE(driver.tap(*menu->btnKick()));
    settle();
    EXPECT_EQ(table->standUps, 1);
}

TEST_F(PlayerMenuFlowTest, KickOnATwoPlayerTableKicksEveryChairButTheUsers)
{
    struct Case {
        std::initializer_list<int32_t> ids;
        // The ids in the order in which the requests arrive. An id of -1 is expected as well: the
        // chair is kicked whoever its id says is there.
        std::vector<int32_t> kicked;
    };
    const Case cases[] = {
        { { kMe, -1 }, { -1 } },
        { { 8, kMe }, { 8 } },
    };
    // Raised before each use, giving 1001 and 1002, so the cases have different end marks and
    // neither can be mistaken for a chair's id.
    int32_t sentinel = 1000;
    for (const auto& c : cases) {
        auto table = joinTwoPlayerTable(1, 2, 3, kMe, c.ids);
        ASSERT_TRUE(table);
        // The front chair is the user in the first case and player 8 in the second, yet the result
        // follows the same rule, so the kick does not depend on which player is current.
        table->setCurrentControlPlayer(table->seated.front());
        auto menu = std::dynamic_pointer_cast<menuPlayer>(ScreenRegistry::make("menuPlayer"));
        table->view().addSubview(menu->view().shared_from_this());
        menu->viewWillAppear(false);
        // The Caro skin.
        EXPECT_EQ(menu->btnKick()->currentBackgroundImage()->name(), "caro-menu-item.png");
        menu->doKick();
        // Sends one more kick with a known id behind the real ones. Reading up to it collects
        // every kick from doKick(), and an unexpected extra one is found without waiting for a
        // timeout.
        GlobalService::getInstance().kickWithRoomId(0, 0, ++sentinel);
        std::vector<int32_t> kicked;
        for (;;) {
            auto request = server.expectRequest(LobbyCommand::CS_KICK);
            ASSERT_TRUE(request);
            // The two leading bytes are read and dropped only to reach the id behind them.
            request->readByte();
            request->readByte();
            const int32_t id = request->readInt();
            if (id == sentinel)
                break;
            kicked.push_back(id);
        }
        EXPECT_EQ(kicked, c.kicked);
    }
}

// The board games' own tables, not stand-ins: each family keeps "a game is
// under way" in its own state, and the kick is the owner's between games only.
class PlayerMenuOnEveryTableTest : public PlayerMenuFlowTest {
protected:
    // Points each two-player board game at the screen class the registry lists for it, before any
    // test joins a table. Card games are left as they are.
    PlayerMenuOnEveryTableTest()
    {
        for (const GameInfo* game : GameRegistry::games()) {
            if (game->family == GameFamily::TwoPlayerBoard)
                GameController::setScreenClassForTesting(game->id, std::string(game->screenClass));
        }
    }

    // The table of `game` joined with the user and player 8, owned by `owner`.
    std::shared_ptr<GameTableScreen> join(int game, int32_t owner)
    {
        UIController::setGameType(game);
        GameTableScreen::PlayerList players;
        // The order matters: offersKick takes the second player to be player 8. The 8 is written
        // as int32_t so that both elements of the list have one type.
        for (const int32_t id : { kMe, int32_t { 8 } }) {
            // Board games get a ChessPlayer and all other games a plain Player, both held through
            // the common base.
            auto player = GameRegistry::isFamily(game, GameFamily::TwoPlayerBoard) ? std::make_shared<ChessPlayer>()
                                                                                   : std::make_shared<Player>();
            player->setIDDB(id);
            player->setName("p" + std::to_string(id));
            players.push_back(player);
        }
        GameController::showScreen(game, 1, 2, owner, 0, players);
        // The join event lays the seats out after the join.
        if (auto seated = GameController::cardScreenOfGameId(game))
            seated->resetSeat();
        settle();
        return GameController::screenOfGameId(game);
    }

    // Whether the player menu opened on player 8's seat offers the kick.
    bool offersKick(GameTableScreen& table)
    {
        // Index 1 is player 8, because join puts the user in first.
        table.setCurrentControlPlayer(table.players()[1]);
        auto menu = std::dynamic_pointer_cast<menuPlayer>(ScreenRegistry::make("menuPlayer"));
        // A GameTableScreen is not a view controller by its static type, so the cast goes across
        // to the other base and gives null if the object has none.
        auto* screen = dynamic_cast<platform::ViewController*>(&table);
        // The failure is recorded explicitly because the plain false returned here would otherwise
        // pass in the cases that expect no kick.
        if (!menu || !screen) {
            ADD_FAILURE() << "no player menu or no table screen";
            return false;
        }
        screen->view().addSubview(menu->view().shared_from_this());
        menu->viewWillAppear(false);
        // Being visible is not enough, since the same button can carry the "stand up" title; the
        // title must be the kick's.
        const bool kick = !menu->btnKick()->isHidden()
            && menu->btnKick()->titleForState(platform::ControlStates::Normal) == text("VURO_kick");
        menu->slideOut();
        settle();
        return kick;
    }
};

TEST_F(PlayerMenuOnEveryTableTest, TheOwnerMayKickBetweenGamesOnEveryTableAndNobodyElseEver)
{
    // How each family starts and ends a game: the card tables by their isGameEnd,
    // the board tables by their start and end events.
    const auto cardTable = [](GameTableScreen& table, bool running) { table.setIsGameEnd(!running); };
    const auto boardTable = [](GameTableScreen& table, bool running) {
        // Casting to a reference throws if the table is not a board table, so a game listed with
        // the wrong starter stops the test instead of being skipped.
        auto& board = dynamic_cast<TwoPlayerTableOperations&>(table);
        if (running)
            board.startWithMoveFirst(kMe, 60000);
        else
            board.closeBoardWithInfo("");
    };
    struct Game {
        int id;
        // Called with true to start a game and with false to end it.
        std::function<void(GameTableScreen&, bool)> play;
    };
    const Game games[] = {
        { 3, cardTable }, { 11, cardTable }, { 13, cardTable }, { 4, cardTable },
        { 1, boardTable }, { 5, boardTable }, { 8, boardTable }, { 9, boardTable },
    };
    enum Phase { kJoined, kPlaying, kEnded };
    struct Case {
        Phase phase;
        bool owner;
        bool kick;
    };
    // The kick is expected only for the owner and only outside kPlaying, which leaves two of the
    // six rows true.
    const Case cases[] = {
        { kJoined, true, true },
        { kPlaying, true, false },
        { kEnded, true, true },
        { kJoined, false, false },
        { kPlaying, false, false },
        { kEnded, false, false },
    };
    for (const auto& game : games) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "game " << game.id << " phase " << c.phase << (c.owner ? " owner" : ""));
            auto table = join(game.id, c.owner ? kMe : 8);
            ASSERT_TRUE(table);
            // The case before may have ended with a game still running, as kPlaying does, so this
            // makes sure the join has cleared that state before the phase is set up.
            ASSERT_FALSE(table->isGameUnderWay()) << "a join seats the players between games";
            // kEnded passes through here too: it starts a game and then ends it, so it differs
            // from kJoined, where no game was ever started.
            if (c.phase != kJoined)
                game.play(*table, true);
            if (c.phase == kEnded)
                game.play(*table, false);
            EXPECT_EQ(table->isGameUnderWay(), c.phase == kPlaying);
            EXPECT_EQ(offersKick(*table), c.kick);
        }
    }
}

// The tablet's window, set before the fixture opens it, and the phone's again after.
struct TabletIdiom {
    TabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~TabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

// Bases are constructed in the order listed and destroyed in reverse, so the idiom is Pad before
// the fixture is constructed and stays so until it is destroyed. Swapping the two would break
// that.
class PlayerMenuOnTabletTest : private TabletIdiom, public PlayerMenuFlowTest { };

TEST_F(PlayerMenuOnTabletTest, TheColumnStandsAtTheTabletsMiddleAtTheTabletsSizeAndItsButtonsAnswerTaps)
{
    auto table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
    auto menu = tapSeatOf(table, 8);
    ASSERT_TRUE(menu);
    // The slots at 1.6 are 64, 120, 176, 232 and 288.
    EXPECT_EQ(shownButtons(*menu, 512, 1.6), (std::vector<std::string> { text("VURO_kick"), text("VURO_showInfo"),
                                                text("VURO_addFriend"), text("VURO_presentGift"), "BUZZ" }));
    // The phone's 240 by 200 for five buttons, times 1.6.
    EXPECT_EQ(menu->imgBg()->frame().size, (platform::Size { 384, 320 }));
    // Every button inside the background, with its title at the tablet's size.
    for (const char* name : { "btnKick", "btnViewInfo", "btnAddFriend", "btnPresentGift", "btnBuzz" }) {
        auto button = driver.outlet<platform::Button>(*menu, name);
        ASSERT_TRUE(button) << name;
        const platform::Rect bg = menu->imgBg()->frame(), frame = button->frame();
        EXPECT_TRUE(frame.minX() >= bg.minX() && frame.maxX() <= bg.maxX() && frame.maxY() <= bg.maxY()) << name;
        EXPECT_GE(button->titleLabel().font().pointSize(), 20) << name;
    }

    // A real tap shows that the enlarged button still receives touches where it is drawn.
    EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*menu, "btnBuzz")));
    settle();
    auto buzz = server.expectRequest(LobbyCommand::CS_BUZZ);
    ASSERT_TRUE(buzz);
    EXPECT_EQ(buzz->readInt(), 8);
}

// The card writes each number in plain decimal, the money too.
TEST_F(PlayerMenuFlowTest, ThePlayersCardWritesEveryNumberInDecimal)
{
    PlayerInfo card;
    // Called for its effect, before the card is given its values.
    card.view();
    // The money has seven digits on purpose of the check: a general floating-point format would
    // write it as 1.5e+06, and digit grouping would add separators. The rest are level, wins,
    // losses and give-ups, in that order.
    card.loadInfoWithName("an", 1500000, 7, 12, 3, 1);
    const std::pair<const char*, std::string> rows[] = {{"lblName", text("VURO_nick") + ": an"},
        {"lblMoney", text("VURO_money") + ": 1500000"}, {"lblLevel", text("VURO_level") + ": 7"},
        {"lblWin", text("VURO_vuro") + ": 12"}, {"lblLose", text("VURO_lose") + ": 3"},
        {"lblGiveup", text("VURO_giveup") + ": 1"}};
    for (const auto& [outlet, expected] : rows) {
        auto label = driver.outlet<platform::Label>(card, outlet);
        ASSERT_TRUE(label) << outlet;
        EXPECT_EQ(label->text(), expected) << outlet;
    }
}

// The table popups carry no heading of their own over their choices.
TEST_F(PlayerMenuFlowTest, TheTablePopupsHaveNoHeadings)
{
    // Each popup is paired with the one text it must not show as a label. The pairing matters:
    // VURO_setNumPlayers is refused on menuSoNguoi but is a proper button title on menuSetup.
    const std::pair<const char*, const char*> popups[] = {{"menuSetup", "VURO_option"},
        {"menuSoNguoi", "VURO_setNumPlayers"}, {"menuSpeed", "VURO_toc_do"}, {"PlayerInfo", "VURO_showInfo"},
        {"boardChat", "VURO_chat"}};
    for (const auto idiom : {platform::Device::Idiom::Phone, platform::Device::Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        for (const auto& [name, key] : popups) {
            auto popup = ScreenRegistry::make(name);
            ASSERT_TRUE(popup) << name;
            // Starts at the popup's own view and visits every view below it, so a heading nested
            // inside a panel is found as well.
            std::vector<const platform::View*> pending{&popup->view()};
            while (!pending.empty()) {
                const platform::View* view = pending.back();
                pending.pop_back();
                const auto* label = dynamic_cast<const platform::Label*>(view);
                EXPECT_FALSE(label && label->text() == text(key)) << name;
                for (const auto& child : view->subviews())
                    pending.push_back(child.get());
            }
        }
    }
    // Puts the shared idiom back, so that later tests are laid out for the phone again.
    platform::Device::setIdiom(platform::Device::Idiom::Phone);
}

} // namespace
