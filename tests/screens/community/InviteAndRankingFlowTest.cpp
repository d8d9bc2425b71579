/*
 * Plays the invitation list, the ranking pages and the player card against scripted server
 * replies. The invitation screen is fed by the friend list or by the waiting list, depending on
 * the type set before it is pushed, and a tap sends the chosen player's id. The ranking test goes
 * from categories to a paged list and on to a player's card, and each step uses an id taken from
 * the reply before it. One helper writes the player rows for the waiting list and both rankings,
 * which share a row layout. The last test works on a card that is never pushed and needs no
 * server.
 */
#include "CommunityFlowTest.h"

#include "app/Util.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/InviteFriendView.h"
#include "screens/community/PlayerDetailView.h"
#include "screens/community/RankingView.h"
#include "screens/community/SubRankingView.h"
#include "screens/community/TellFriendView.h"

namespace {

class InviteAndRankingFlowTest : public CommunityFlowTest {
protected:
    // Opens the invitation screen for type 1, filled by the friend list, or type 2, filled by the
    // waiting list. The type is set before the push, so the screen knows it by the time its view
    // loads and its title is chosen.
    std::shared_ptr<InviteFriendView> openInvitation(int32_t type)
    {
        auto screen = ScreenRegistry::make<InviteFriendView>("InviteFriendView");
        EXPECT_NE(screen, nullptr);
        screen->setTypeInvite(type);
        push(screen);
        return screen;
    }

    // Appends player rows to a reply whose leading bytes the caller has already written, since
    // those differ by command. The order is id, name, money, level, experience and status, with
    // the integer widths the client reads. The default experience of 250 is what the rows show as
    // "2 + 75%".
    static ReplyBytes listedPlayers(ReplyBytes reply, const std::vector<std::pair<int32_t, std::string>>& players,
        int32_t exp = 250)
    {
        for (const auto& [id, name] : players)
            reply.int32(id).utf(name).int64(1234567).int16(2).int32(exp).utf("sẵn sàng");
        return reply;
    }
};

TEST_F(InviteAndRankingFlowTest, InvitingAnOnlineFriendToTheTable)
{
    signInAsBinh();
    auto invite = openInvitation(1);
    EXPECT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey("VURO_friendI"));
    ReplyBytes friends(LobbyCommand::SC_FRIEND);
    friends.byte(5);
    addFriendRow(friends, 11, "lan", 100, true, "");
    addFriendRow(friends, 12, "minh", 100, false, "");
    addFriendRow(friends, 13, "hoa", 100, true, "");
    ASSERT_TRUE(server.send(friends.received()));
    // Three friends are sent but minh is offline, so the list settles at two and row 1 is hoa.
    // Tapping that row must therefore invite id 13; an index into the full list would give minh's
    // 12.
    ASSERT_TRUE(waitUntil([&] { return invite->onlineList().size() == 2; }));
    settle();
    EXPECT_EQ(invite->onlineList()[1].name(), "hoa");
    // Taken before the tap, because choosing a player also closes the screen; one level less
    // afterwards shows that exactly one screen was popped.
    const auto depth = driver.navigationStack().size();
    ASSERT_TRUE(driver.selectRow(*invite->myTableView(), platform::IndexPath::forRow(1, 0)));
    settle();
    auto asked = request(LobbyCommand::CS_INVITE);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 13);
    EXPECT_EQ(driver.navigationStack().size(), depth - 1) << "back to the table";
}

// A row is its player's name, money and status beside the avatar, with the
// online mark as its accessory and nothing else: no button, no separator.
TEST_F(InviteAndRankingFlowTest, AnInvitationRowHoldsTheOnlineMarkAndNoButton)
{
    signInAsBinh();
    auto invite = openInvitation(1);
    ReplyBytes friends(LobbyCommand::SC_FRIEND);
    friends.byte(5);
    addFriendRow(friends, 11, "lan", 100, true, "");
    ASSERT_TRUE(server.send(friends.received()));
    ASSERT_TRUE(waitUntil([&] { return invite->onlineList().size() == 1; }));
    settle();
    auto cell = invite->myTableView()->cellForRowAtIndexPath(platform::IndexPath::forRow(0, 0));
    ASSERT_TRUE(cell);
    // The cast gives null both for a missing accessory and for one of another kind, so the single
    // check below covers both.
    auto* mark = dynamic_cast<platform::ImageView*>(cell->accessoryView().get());
    ASSERT_NE(mark, nullptr) << "the accessory is the online mark";
    ASSERT_TRUE(mark->image());
    EXPECT_EQ(mark->image()->name(), "online.png");
    // Looks at the direct children of the row's content for a button or for the separator picture
    // that the mailbox rows do use.
    for (const auto& part : cell->contentView().subviews()) {
        EXPECT_FALSE(dynamic_cast<platform::Button*>(part.get()));
        auto* picture = dynamic_cast<platform::ImageView*>(part.get());
        EXPECT_FALSE(picture && picture->image() && picture->image()->name() == "line_server_list.png");
    }
}

// A row is built once, when it is made: a list that replaces the first leaves
// the rows as they were; a tap invites the player now at that index.
TEST_F(InviteAndRankingFlowTest, AnInvitationRowIsBuiltOnce)
{
    signInAsBinh();
    auto invite = openInvitation(2);
    EXPECT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey("VURO_waitingList"));
    // The leading 2 marks this SC_GET_LIST as the waiting list; the ranking test gets its
    // categories from the same command with a leading 1.
    ASSERT_TRUE(server.send(listedPlayers(ReplyBytes(LobbyCommand::SC_GET_LIST).byte(2), {{21, "an"}, {22, "bao"}}).received()));
    ASSERT_TRUE(waitUntil([&] { return invite->onlineList().size() == 2; }));
    settle();
    EXPECT_TRUE(rowShows(*invite->myTableView(), 0, "an"));
    ASSERT_TRUE(server.send(listedPlayers(ReplyBytes(LobbyCommand::SC_GET_LIST).byte(2), {{31, "cuc"}, {32, "dung"}}).received()));
    // Both lists have two players, so the count could not tell when the second has arrived. The
    // first player's id can: it goes from 21 to 31.
    ASSERT_TRUE(waitUntil([&] { return invite->onlineList().front().IDDB() == 31; }));
    settle();
    EXPECT_TRUE(rowShows(*invite->myTableView(), 0, "an"));
    EXPECT_FALSE(rowShows(*invite->myTableView(), 0, "cuc"));
    ASSERT_TRUE(driver.selectRow(*invite->myTableView(), platform::IndexPath::forRow(0, 0)));
    settle();
    auto asked = request(LobbyCommand::CS_INVITE);
    ASSERT_TRUE(asked);
    // The row still reads "an", but the tap looks up index 0 in the current list, where cuc
    // stands, and so sends 31.
    EXPECT_EQ(asked->readInt(), 31);
}

TEST_F(InviteAndRankingFlowTest, OpeningAPlayerCardFromARankingPageAndAddingThatPlayer)
{
    signInAsBinh();
    auto ranking = open<RankingView>("RankingView");
    auto categories = request(LobbyCommand::CS_GET_LIST);
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->readByte(), 1);
    // After the leading 1 come pairs of a category id and its name. Row 0 is id 0, which opens the
    // richest list; row 1 is id 3, which comes back as the first byte of the request for the
    // strongest.
    ASSERT_TRUE(server.send(
        ReplyBytes(LobbyCommand::SC_GET_LIST).byte(1).byte(0).utf("Đại gia").byte(3).utf("Cao thủ Tiến lên").received()));
    ASSERT_TRUE(waitUntil([&] { return ranking->listRanking().size() == 2; }));
    settle();

    // The strongest of game 3, page by page with the pull-up.
    ASSERT_TRUE(driver.selectRow(*ranking->myTableView(), platform::IndexPath::forRow(1, 0)));
    settle();
    EXPECT_EQ(WindowTitle::text(), "Cao thủ Tiến lên");
    auto* strongest = dynamic_cast<SubRankingView*>(driver.topScreen());
    ASSERT_NE(strongest, nullptr);
    auto page0 = request(LobbyCommand::CS_STRONGEST);
    ASSERT_TRUE(page0);
    // The request for the strongest names the game and then the page, counted from 0.
    EXPECT_EQ(page0->readByte(), 3);
    EXPECT_EQ(page0->readByte(), 0);
    ASSERT_TRUE(server.send(listedPlayers(ReplyBytes(LobbyCommand::SC_STRONGEST).byte(3).byte(0), {{51, "vua"}}).received()));
    ASSERT_TRUE(waitUntil([&] { return strongest->listSubRanking().size() == 1; }));
    settle();
    EXPECT_TRUE(rowShows(*strongest->myTableView(), 0, "Level: 2 + 75%"));
    // The row's place in the ranking. It runs on over the pages: the sole player of page 1 is
    // shown as "2", not as "1" again.
    EXPECT_TRUE(rowShows(*strongest->myTableView(), 0, "1"));
    // The pull-up footer speaks the client's language.
    EXPECT_EQ(strongest->footer()->statusLabel().text(), text("VURO_pullDownToRefresh"));
    // rfind with position 0 is a test for a prefix: the label must begin with the translated
    // words, and whatever follows them is left open.
    EXPECT_EQ(strongest->footer()->lastUpdatedText().rfind(text("VURO_lastUpdate") + ": ", 0), 0u);
    driver.dragContent(*strongest->myTableView(), {0, -80});
    settle();
    auto page1 = request(LobbyCommand::CS_STRONGEST);
    ASSERT_TRUE(page1);
    EXPECT_EQ(page1->readByte(), 3);
    EXPECT_EQ(page1->readByte(), 1);
    // The list counts as reloading from the drag until the page arrives. The second drag below
    // falls in that span and must not ask for page 2 or for page 1 again.
    EXPECT_TRUE(strongest->isReloading());
    driver.dragContent(*strongest->myTableView(), {0, -80});
    settle();
    ASSERT_TRUE(server.send(listedPlayers(ReplyBytes(LobbyCommand::SC_STRONGEST).byte(3).byte(1), {{52, "hau"}}).received()));
    ASSERT_TRUE(waitUntil([&] { return strongest->listSubRanking().size() == 2; }));
    settle();
    EXPECT_FALSE(strongest->isReloading());
    EXPECT_TRUE(rowShows(*strongest->myTableView(), 1, "2"));
    driver.navigation()->popViewController(false);
    settle();
    // The requests for pages 0 and 1 have been taken by the checks above, so anything still found
    // here would come from the second drag.
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_STRONGEST)) << "one pull-up while a page loads asks once";

    // The richest, then a player's card, then adding that player.
    ASSERT_TRUE(driver.selectRow(*ranking->myTableView(), platform::IndexPath::forRow(0, 0)));
    settle();
    auto* richest = dynamic_cast<SubRankingView*>(driver.topScreen());
    ASSERT_NE(richest, nullptr);
    auto richPage = request(LobbyCommand::CS_RICHEST);
    ASSERT_TRUE(richPage);
    // The richest list is not tied to a game, so its request carries the page alone.
    EXPECT_EQ(richPage->readByte(), 0);
    ASSERT_TRUE(server.send(listedPlayers(ReplyBytes(LobbyCommand::SC_RICHEST).byte(0), {{61, "phu"}}).received()));
    ASSERT_TRUE(waitUntil([&] { return richest->listSubRanking().size() == 1; }));
    settle();
    // Kept in a variable because the search needs begin and end of the same vector; two calls to
    // rowTexts() could give iterators into different ones.
    const auto rowTextsOfRichest = rowTexts(*richest->myTableView(), 0);
    EXPECT_NE(std::find_if(rowTextsOfRichest.begin(), rowTextsOfRichest.end(),
                  [&](const std::string& t) { return t.find(text("VURO_zel")) != std::string::npos; }),
        rowTextsOfRichest.end());
    // The category's own name heads the list it opened, as written; back from a
    // screen pushed over it, the list is headed by the ranking word.
    EXPECT_EQ(WindowTitle::text(), "Đại gia");
    open<TellFriendView>("TellFriendView");
    settle();
    driver.navigation()->popViewController(false);
    settle();
    ASSERT_EQ(driver.topScreen(), richest);
    EXPECT_EQ(WindowTitle::text(), WindowTitle::uppercaseTextOfKey("VURO_ranking"));
    ASSERT_TRUE(driver.selectRow(*richest->myTableView(), platform::IndexPath::forRow(0, 0)));
    settle();
    auto info = request(LobbyCommand::CS_PLAYER_INFO);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->readInt(), 61);
    // The same fields as a list row up to the experience, without the status, then four counters
    // of the player's record. The first of them, 10, is the number of wins checked below.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_PLAYER_INFO)
                                .int32(61).utf("phu").int64(1234567).int16(2).int32(250)
                                .int32(10).int32(4).int32(2).int32(1).received()));
    auto& card = *richest->playerDetailView();
    // The card holds no player until the reply is in, so its optional value is what tells that the
    // data has arrived.
    ASSERT_TRUE(waitUntil([&] { return card.playerDetail().has_value(); }));
    settle();
    EXPECT_EQ(card.view().frame(), (platform::Rect {{0, 0}, platform::Device::screenSize()}));
    EXPECT_EQ(driver.outlet<platform::Label>(card, "lblLevel")->text(), "2 + 75%");
    EXPECT_EQ(driver.outlet<platform::Label>(card, "lblWin")->text(), "10");
    // The wanted button is the second from the end among the sheet's children, so this depends on
    // their order and on there being at least two.
    driver.tap(*card.actionSheetView()->subviews()[card.actionSheetView()->subviews().size() - 2]);
    settle();
    // Adding from the card starts with a search by name, as it does in the friend list. The name
    // is also kept in the user defaults under REQUEST_ADD_FRIEND.
    auto search = request(LobbyCommand::CS_SEARCH_FRIEND);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->readUTF(), "phu");
    EXPECT_EQ(platform::UserDefaults::standardUserDefaults().stringForKey("REQUEST_ADD_FRIEND"), "phu");
}

TEST_F(InviteAndRankingFlowTest, ThePlayerCardShowsLevelMoneyAndRecordAndItsBackgroundFollowsTheGame)
{
    struct Case {
        int32_t exp;
        const char* level;
    };
    auto card = ScreenRegistry::make<PlayerDetailView>("PlayerDetailView");
    ASSERT_NE(card, nullptr);
    // The third value handed to the card stays 2 in all four cases while the expected level goes
    // from 1 to 2, so the label must follow the experience. Level 1 runs from 0 to 99, one percent
    // a point. Level 2 starts at 100, and 250 is 150 points into it; 75% fits a level 200 points
    // long.
    for (const Case& c : {Case {0, "1 + 0%"}, Case {99, "1 + 99%"}, Case {100, "2 + 0%"}, Case {250, "2 + 75%"}}) {
        card->updateViewWithData({"lan", 1234567, 2, c.exp, 3, 1, 0, 12345});
        EXPECT_EQ(driver.outlet<platform::Label>(*card, "lblLevel")->text(), c.level) << c.exp;
    }
    // Counters are shown as plain digits, unlike the money below, which goes through
    // Util::formatNumber.
    EXPECT_EQ(driver.outlet<platform::Label>(*card, "lblGiveup")->text(), "12345") << "no grouping";
    EXPECT_EQ(driver.outlet<platform::Label>(*card, "lblMoney")->text(),
        Util::formatNumber(1234567) + " " + text("VURO_zel"));
    // The background is chosen when the card is about to appear, from the shared game type. The
    // type must therefore be set first and viewWillAppear called again for each game.
    for (const auto& [game, picture] : {std::pair {1, "caro-bg-menu.png"}, std::pair {3, "bg_profile.png"}}) {
        UIController::setGameType(game);
        card->viewWillAppear(false);
        EXPECT_EQ(driver.outlet<platform::ImageView>(*card, "imgBg")->image()->name(), picture);
    }
}

} // namespace
