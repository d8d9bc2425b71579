/*
 * Checks how profile, password, ranking and player-card messages travel between GlobalService, the
 * connection and the screens. A test calls a service method, takes the outgoing message with
 * request() and reads its fields in wire order; replies are written by hand with ReplyBytes and
 * handed over with send(). Handling is asynchronous, so settle() has to run before a result is
 * read or the top screen is changed. The screen on top of the shell decides who receives a reply,
 * while the province list is updated whatever is shown.
 */
#include "ConnectedLobbyTest.h"
#include "RecordingCommunityScreens.h"

#include "app/Resources.h"
#include "app/model/Province.h"
#include "lobby/GlobalService.h"
#include "platform/foundation/CredentialStore.h"

#include <gtest/gtest.h>

namespace {

using platform::CredentialStore;

std::string text(const char* key) { return Resources::getInstance().textOrEmpty(key); }

// Province keeps one static list for the whole process. Each test therefore starts from a list
// holding just province 1, and the destructor empties it so that no province added by a reply
// leaks into the next test.
class LobbyProfileTest : public ConnectedLobbyTest {
protected:
    LobbyProfileTest() { Province::setList({ province(1, "Hà Nội") }); }
    ~LobbyProfileTest() override { Province::setList({}); }

    static Province province(int8_t id, const std::string& name)
    {
        Province p;
        p.setPId(id);
        p.setName(name);
        return p;
    }
    // Keeps the list's order and repeats, so a comparison with the result catches a province added
    // twice or in the wrong place, not just a missing one.
    static std::vector<std::string> provinceNames()
    {
        std::vector<std::string> names;
        for (const auto& p : Province::list())
            names.push_back(p.name());
        return names;
    }
    // Writes a 1005 reply whose fields stand in the order the client reads them; moving one shifts
    // the meaning of those behind it. Only the province varies between callers. Its id goes out as
    // a signed byte, so -1 is possible, and the name follows even then. Behind it come birth month
    // 5, birth day 6, later percent 40, the playing time and avatar id 7.
    static ReplyBytes profile(int8_t provinceId, const std::string& provinceName)
    {
        return ReplyBytes(1005)
            .int32(42)
            .utf("binh")
            .int64(5000)
            .utf("Trần Bình")
            .byte(1)
            .boolean(true)
            .int16(1990)
            .utf("12 Hàng Bông")
            .utf("0123")
            .boolean(false)
            .utf("vui :)")
            .utf("0912")
            .byte(provinceId)
            .utf(provinceName)
            .byte(5)
            .byte(6)
            .boolean(true)
            .int32(40)
            .boolean(false)
            .utf("10 giờ")
            .int32(7);
    }
};

TEST_F(LobbyProfileTest, theProfileReachesTheProfileScreenAndAddsAProvinceTheListLacks)
{
    auto screen = std::make_shared<RecordingProfile>();
    shell.show(screen);
    GlobalService::getInstance().requestUserProfile(42);
    auto asked = request(1005);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 42);

    send(profile(34, "Lào Cai"));
    settle();
    // Has to be an ASSERT: it ends the test when no profile arrived, before the next line would
    // index an empty container.
    ASSERT_EQ(screen->users.size(), 1u);
    const User& user = screen->users[0];
    EXPECT_EQ(user.nickname(), "binh");
    EXPECT_EQ(user.dmoney(), 5000);
    EXPECT_EQ(user.birthYear(), 1990);
    EXPECT_EQ(user.provinceId(), 34);
    EXPECT_EQ(user.birthMonth(), 5);
    EXPECT_EQ(user.birthDay(), 6);
    EXPECT_EQ(user.percent(), 40);
    EXPECT_EQ(user.playingTime(), "10 giờ");
    EXPECT_EQ(user.avatarId(), 7);
    // Province 34 was not in the seeded list, so it is appended behind province 1 under the name
    // the reply carried.
    EXPECT_EQ(provinceNames(), (std::vector<std::string> { "Hà Nội", "Lào Cai" }));

    // Province -1: its name is read all the same and nothing is added; a known one
    // is not added twice. The screen not on top drops the record, not the province.
    send(profile(-1, ""));
    send(profile(1, "Hà Nội"));
    // Both replies must be handled while the profile screen is still on top. Without this wait the
    // ranking screen could be shown first and the count of three below would fail.
    settle();
    shell.show(std::make_shared<RecordingRanking>());
    send(profile(35, "Yên Bái"));
    settle();
    // One profile from the first part plus those with provinces -1 and 1 make three; the fourth,
    // with province 35, arrived under the ranking screen.
    EXPECT_EQ(screen->users.size(), 3u);
    EXPECT_EQ(provinceNames(), (std::vector<std::string> { "Hà Nội", "Lào Cai", "Yên Bái" }));

    // A province list replaces the whole list, whatever screen is on top.
    send(ReplyBytes(78).byte(3).byte(1).utf("Hà Nội").byte(2).utf("Hải Phòng"));
    settle();
    EXPECT_EQ(provinceNames(), (std::vector<std::string> { "Hà Nội", "Hải Phòng" }));
    // The ranking screen is still on top, so the profile screen beneath is not told about the new
    // list.
    EXPECT_TRUE(screen->provinces.empty());
}

TEST_F(LobbyProfileTest, personalDataWithoutAProvinceEndsAfterTheProvinceId)
{
    auto screen = std::make_shared<RecordingProfile>();
    shell.show(screen);
    // The first byte of a 40 reply selects its layout: 1 is personal data, 2 an asset, 3 an
    // achievement. Here the message stops right after province -1 with no name behind it, unlike
    // the 1005 profile, so reading a name regardless would run past the end.
    send(ReplyBytes(40).byte(1).utf("Trần Bình").byte(2).int16(1991).utf("HN").utf("0123").utf("vui").utf("09").byte(-1));
    send(ReplyBytes(40).byte(3).byte(5).int32(1200).int32(10).int32(4).int32(2).int32(1));
    send(ReplyBytes(40).byte(2).int32(3).utf("Hộp quà").utf("mở ra").int32(2));
    settle();
    ASSERT_EQ(screen->users.size(), 1u);
    EXPECT_EQ(screen->users[0].fullname(), "Trần Bình");
    EXPECT_EQ(screen->users[0].status(), "vui");
    ASSERT_EQ(screen->achievements.size(), 1u);
    EXPECT_EQ(screen->achievements[0].first, 5);
    // The leading byte 5 appears twice, as the key of the pair and as the first field of the
    // record; the five ints follow in wire order.
    EXPECT_EQ(screen->achievements[0].second, (IProfileScreen::Achievement { 5, 1200, 10, 4, 2, 1 }));
    ASSERT_EQ(screen->assets.size(), 1u);
    // The amount is the last int of the asset reply, 2, and not the 3 it starts with.
    EXPECT_EQ(screen->assets[0].amount(), 2);

    GlobalService::getInstance().requestUserAchievementWithGameId(13);
    auto asked = request(40);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readByte(), 3);
    EXPECT_EQ(asked->readByte(), 13);
}

// Follows the two stored copies, loginOldPass and loginNewPass, through a profile save, a refused
// change and an accepted one. Each step builds on the state the step before it left, so their
// order matters.
TEST_F(LobbyProfileTest, onlyAnAcceptedPasswordChangeReplacesTheStoredCopy)
{
    auto& credentials = CredentialStore::shared();
    credentials.setPassword("cũ", CredentialStore::loginOldPass);

    User user;
    user.setFullname("Trần Bình");
    user.setGender(1);
    user.setBirthYear(1990);
    user.setAddress("HN");
    user.setIdnumber("0123");
    user.setPhoneNum("0912");
    user.setProvinceId(34);
    user.setBirthMonth(5);
    user.setBirthDay(6);
    user.setStatus("not sent with the profile");
    // Set on purpose although a profile save must neither send it nor store it; the checks below
    // look for both.
    user.setNewPass("mới");
    GlobalService::getInstance().updateDateProfileWithUser(user);
    auto saved = request(1002);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->readUTF(), "Trần Bình");
    EXPECT_EQ(saved->readByte(), 1);
    EXPECT_EQ(saved->readShort(), 1990);
    EXPECT_EQ(saved->readUTF(), "HN");
    EXPECT_EQ(saved->readUTF(), "0123");
    EXPECT_EQ(saved->readUTF(), "0912");
    EXPECT_EQ(saved->readByte(), 34);
    EXPECT_EQ(saved->readByte(), 5);
    EXPECT_EQ(saved->readByte(), 6);
    // Nothing is left after the birth day, which shows that the status and the new password set
    // above did not go out with the save.
    EXPECT_FALSE(saved->available());
    // A profile save, confirmed, leaves the password copies alone.
    send(ReplyBytes(41));
    settle();
    EXPECT_EQ(dialogs.messages().back(), text("VURO_changePassSuccess"));
    EXPECT_EQ(credentials.passwordForName(CredentialStore::loginOldPass), "cũ");
    EXPECT_FALSE(credentials.passwordForName(CredentialStore::loginNewPass));

    // Refused: the stored copy stays, and a later save does not bring the refused one in.
    GlobalService::getInstance().updatePasswordWithOldPass("cũ", "bị từ chối");
    auto change = request(1003);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->readUTF(), "cũ");
    EXPECT_EQ(change->readUTF(), "bị từ chối");
    send(ReplyBytes(1003).boolean(false));
    settle();
    EXPECT_EQ(dialogs.messages().back(), text("VURO_changePassUnSuccess"));
    EXPECT_FALSE(credentials.passwordForName(CredentialStore::loginNewPass));
    // The refused password is put into the user and saved, and the save is confirmed. If the
    // confirmation copied the user's new password into the store, the last check of this part
    // would find it there.
    user.setNewPass("bị từ chối");
    GlobalService::getInstance().updateDateProfileWithUser(user);
    ASSERT_TRUE(request(1002));
    send(ReplyBytes(41));
    settle();
    EXPECT_EQ(credentials.passwordForName(CredentialStore::loginOldPass), "cũ");

    // Accepted: the new password is the stored copy at once, and nothing stays pending.
    GlobalService::getInstance().updatePasswordWithOldPass("cũ", "mới");
    ASSERT_TRUE(request(1003));
    send(ReplyBytes(1003).boolean(true));
    settle();
    EXPECT_EQ(dialogs.messages().back(), text("VURO_changePassSuccess"));
    EXPECT_EQ(credentials.passwordForName(CredentialStore::loginOldPass), "mới");
    EXPECT_FALSE(credentials.passwordForName(CredentialStore::loginNewPass));

    GlobalService::getInstance().updateStatusWithStatus("buồn");
    auto status = request(1004);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->readUTF(), "buồn");
}

TEST_F(LobbyProfileTest, rankingsAndPagesOfPlayersReachTheRankingScreensOnTop)
{
    GlobalService::getInstance().getListWithType(1);
    auto categories = request(78);
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->readByte(), 1);
    auto ranking = std::make_shared<RecordingRanking>();
    shell.show(ranking);
    // After the leading 1 come pairs of id and name up to the end of the message, with no count.
    // The same command with a leading 3 carries the province list.
    send(ReplyBytes(78).byte(1).byte(0).utf("Đại gia").byte(3).utf("Tiến lên"));
    settle();
    ASSERT_EQ(ranking->rankings.size(), 2u);
    EXPECT_EQ(ranking->rankings[1].gameId(), 3);
    EXPECT_EQ(ranking->reloads, 1);
    EXPECT_EQ(ranking->spinnerHidden, 1);

    // The arguments are page 2 and game 3, but the message carries the game first; swapping them
    // would still give two valid bytes, so both are checked.
    GlobalService::getInstance().requestStrongestWithPage(2, 3);
    auto strongest = request(30);
    ASSERT_TRUE(strongest);
    EXPECT_EQ(strongest->readByte(), 3) << "game id first";
    EXPECT_EQ(strongest->readByte(), 2);
    GlobalService::getInstance().requestRichestWithPage(1);
    auto richest = request(31);
    ASSERT_TRUE(richest);
    EXPECT_EQ(richest->readByte(), 1);

    auto list = std::make_shared<RecordingSubRanking>();
    shell.show(list);
    send(ReplyBytes(31).byte(0).int32(1).utf("an").int64(9000000000).int16(1).int32(10).utf("số 1"));
    send(ReplyBytes(30).byte(3).byte(1).int32(2).utf("bảo").int64(8).int16(2).int32(20).utf("số 2"));
    settle();
    ASSERT_EQ(list->rows.size(), 2u) << "each page is appended behind the earlier ones";
    // 9000000000 does not fit into 32 bits, so a narrowing anywhere between reply and row would
    // show here.
    EXPECT_EQ(list->rows[0].money(), 9000000000);
    EXPECT_EQ(list->rows[1].name(), "bảo");
    EXPECT_EQ(list->rows[1].userProfile().status(), "số 2");
    EXPECT_EQ(list->reloads, 2);

    shell.show(std::make_shared<RecordingLottoPanelScreen>());
    send(ReplyBytes(31).byte(2).int32(3).utf("chi").int64(7).int16(2).int32(20).utf("số 3"));
    settle();
    EXPECT_EQ(list->rows.size(), 2u) << "a page for a list no longer shown is dropped";
}

TEST_F(LobbyProfileTest, thePlayerCardGoesToTheRankingListOrTheTableOnTop)
{
    GlobalService::getInstance().requestInfoOfWithIDDB(9);
    auto asked = request(34);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 9);

    // One set of bytes serves all three screens, so any difference in the outcome comes from the
    // screen on top.
    const auto card = ReplyBytes(34).int32(9).utf("lan").int64(900).int16(-1).int32(500).int32(1).int32(2).int32(3).int32(4);
    auto table = std::make_shared<RecordingCardTable>();
    shell.show(table);
    send(card);
    // An id of -1 stands alone, with no card fields behind it. It yields a log line instead of a
    // card, hence one card from two replies.
    send(ReplyBytes(34).int32(-1));
    settle();
    ASSERT_EQ(table->cards.size(), 1u);
    EXPECT_EQ(table->cards[0].name, "lan");
    EXPECT_EQ(table->cards[0].avatar, -1);
    EXPECT_EQ(table->cards[0].giveUps, 4);
    EXPECT_TRUE(log.contains("Không thể xem thông tin"));

    auto list = std::make_shared<RecordingSubRanking>();
    shell.show(list);
    send(card);
    settle();
    EXPECT_EQ(list->cards.size(), 1u);
    shell.show(std::make_shared<RecordingProfile>());
    send(card);
    settle();
    // One card at the table plus one in the list; the third sending must add to neither.
    EXPECT_EQ(list->cards.size() + table->cards.size(), 2u) << "the card over the profile is dropped";
}

} // namespace
