/*
 * Drives the profile screen as a signed-in user against a scripted server, checking both what the
 * screen shows and what it sends. The tests share one path: open the screen, move the clock until
 * it asks for the profile, take that request, answer it, then tap, type or call the panel and read
 * the next request. Requests are consumed in order, so a save that an editor sends on opening has
 * to be taken before a later one can be checked. A second fixture builds on the first for the
 * items drawn over the avatar, where pictures and details come from process-wide caches.
 */
#include "CommunityFlowTest.h"

#include "app/GameRegistry.h"
#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "app/model/AvatarDetail.h"
#include "app/model/Province.h"
#include "app/model/UsingAvatar.h"
#include "app/ui/LoadingSpinner.h"
#include "platform/foundation/CredentialStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "screens/community/ChangePassView.h"
#include "screens/community/ProfileView.h"
#include "screens/community/ProvinceView.h"
#include "screens/community/UserAchievementView.h"
#include "screens/community/UserDataView.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

class ProfileFlowTest : public CommunityFlowTest {
protected:
    // The province list is static, so it is emptied before each test and again after it. The test
    // that expects the list to be asked for relies on starting with none, and a list set here
    // would otherwise reach the tests that follow.
    ProfileFlowTest() { Province::setList({}); }
    ~ProfileFlowTest() override { Province::setList({}); }

    // Leaves the screen open but its profile not yet requested. Callers advance the clock by 2.0
    // or 2.5 seconds, and take CS_USER_PROFILE before they call sendProfile.
    void openProfile()
    {
        signInAsBinh();
        platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
        profile = open<ProfileView>("ProfileView");
        ASSERT_NE(profile, nullptr);
    }

    // Answers with a full record and returns once the panel holds it. The wait looks for the full
    // name, so it proves arrival only while the panel's record still has another name.
    void sendProfile(const std::string& status)
    {
        ReplyBytes reply(LobbyCommand::SC_USER_PROFILE);
        // The values are read by position, so their order is part of the protocol. Byte 1 is the
        // gender, 1990 the birth year, byte 7 the province with its name after it, bytes 5 and 6
        // the month and then the day, and 60 the percentage shown.
        reply.int32(kMyId).utf("binh").int64(kMoney).utf("Nguyễn Bình").byte(1).boolean(true).int16(1990)
            .utf("Hà Nội").utf("0123").boolean(false).utf(status).utf("0912").byte(7).utf("Hải Phòng")
            .byte(5).byte(6).boolean(true).int32(60).boolean(false).utf("12 giờ").int32(2);
        ASSERT_TRUE(server.send(reply.received()));
        ASSERT_TRUE(waitUntil([&] { return fields().userData()->fullname() == "Nguyễn Bình"; }));
        settle();
    }

    // Dereferences the open screen, so openProfile must have succeeded first.
    UserDataView& fields() { return *profile->userDataView(); }
    platform::Button& fieldButton(const char* name) { return *driver.outlet<platform::Button>(fields(), name); }
    // A button without a title for the normal state reads as "", the same as one whose title is
    // empty.
    std::string title(const char* name) { return fieldButton(name).titleForState(platform::ControlStates::Normal).value_or(""); }

    // The record as a profile save (1002) carries it.
    struct Saved {
        std::string fullname;
        int8_t gender;
        int16_t year;
        std::string address, idNumber, phone;
        int8_t province, month, day;
    };
    // Takes the next profile save from the server and decodes it. Some callers ignore the result:
    // they only use up the save sent when an editor opens, so that the next check sees the one
    // after it.
    Saved expectSave()
    {
        auto saved = request(LobbyCommand::CS_UPDATE_PROFILE);
        // EXPECT and a plain return are used because ASSERT cannot stand in a function that
        // returns a value. The caller goes on with an empty record, and the failure is already
        // noted.
        EXPECT_TRUE(saved);
        if (!saved)
            return {};
        // Each read moves on through the message, so these must stay in the order the fields are
        // sent; month comes before day, as in the profile reply.
        Saved s;
        s.fullname = saved->readUTF().value_or("");
        s.gender = saved->readByte();
        s.year = saved->readShort();
        s.address = saved->readUTF().value_or("");
        s.idNumber = saved->readUTF().value_or("");
        s.phone = saved->readUTF().value_or("");
        s.province = saved->readByte();
        s.month = saved->readByte();
        s.day = saved->readByte();
        return s;
    }

    // The ids of `ids` that are among `today`, in the order of `ids`.
    static std::vector<int32_t> onlyToday(const std::vector<int32_t>& ids, const std::vector<int32_t>& today)
    {
        std::vector<int32_t> kept;
        // Walking `ids` and not `today` keeps the order under test: {3, 40, 12} against {3, 12,
        // 13} gives {3, 12}. Games registered beyond today's are left out, so adding one does not
        // break the comparison.
        for (const int32_t id : ids) {
            if (std::find(today.begin(), today.end(), id) != today.end())
                kept.push_back(id);
        }
        return kept;
    }

    // Every text of the line of game `gameId` in the achievements panel.
    static std::vector<std::string> lineTexts(UserAchievementView& panel, int32_t gameId)
    {
        std::vector<std::string> texts;
        const auto& games = panel.listGameId();
        const auto found = std::find(games.begin(), games.end(), gameId);
        EXPECT_NE(found, games.end()) << gameId;
        // The failure is recorded by the EXPECT, but the function must still leave here, since the
        // section worked out below would lie past the last game.
        if (found == games.end())
            return texts;
        // A game's section is its position in listGameId, and each section is read at its row 0.
        const int section = static_cast<int>(found - games.begin());
        // The cell is asked of the panel itself and not of the table, so a line can be read
        // whether or not it is scrolled into view.
        auto cell = panel.tableViewCellForRowAtIndexPath(*panel.myTableView(), platform::IndexPath::forRow(0, section));
        if (cell)
            collectTexts(*cell, texts);
        return texts;
    }

    // Matches whole texts, so looking for "13" does not succeed on a line that shows "1313".
    static bool contains(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Null until openProfile has run; the helpers above all reach the screen through it.
    std::shared_ptr<ProfileView> profile;
};

TEST_F(ProfileFlowTest, TheProfileIsAskedForAfterTheOpeningAnimationAndShown)
{
    openProfile();
    // The clock has not moved yet, so a request found here would have been sent on opening.
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_USER_PROFILE)) << "not before the tabs have come in";
    driver.advance(2.0);
    auto asked = request(LobbyCommand::CS_USER_PROFILE);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), kMyId);
    EXPECT_EQ(profile->viewingTabIndex(), ProfileView::kFieldsTab);
    sendProfile("");
    EXPECT_EQ(title("btnName"), "binh");
    EXPECT_EQ(title("btnFullname"), "Nguyễn Bình");
    // Day and month are padded to two digits: month 5, day 6 and year 1990 give 06/05/1990.
    EXPECT_EQ(title("btnBirthYear"), "06/05/1990");
    EXPECT_EQ(title("btnCity"), "Hải Phòng");
    EXPECT_EQ(title("btnGender"), text("VURO_Man"));
    // The reply carried an empty status, which is shown as the prompt and not as a blank button.
    EXPECT_EQ(title("btnStatus"), text("VURO_what_you_thinking"));
    EXPECT_EQ(driver.outlet<platform::Label>(fields(), "lblPercentValue")->text(), "60%");
}

// One long session, in which each editor starts from the state the one before it left. Every save
// is taken in the order it was sent, so a step added in between must also take its own.
TEST_F(ProfileFlowTest, EditingTheNameTheStatusAndTheProvinceAndSavingThem)
{
    openProfile();
    driver.advance(2.5);
    ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
    sendProfile("");

    // The name: opening the editor saves once, confirming saves the new name.
    driver.tap(fieldButton("btnFullname"));
    settle();
    // Nothing has been typed yet, so the save sent on opening still carries the old name.
    EXPECT_EQ(expectSave().fullname, "Nguyễn Bình");
    ASSERT_TRUE(fields().txtTemp());
    // Emptied first, so that the name saved is the typed text alone.
    fields().txtTemp()->setText("");
    driver.typeInto(*fields().txtTemp(), "Trần Bình");
    driver.pressReturn();
    settle();
    EXPECT_EQ(expectSave().fullname, "Trần Bình");
    EXPECT_EQ(title("btnFullname"), "Trần Bình");
    EXPECT_EQ(fields().btnSelected(), nullptr);

    // The status is typed, then another field is opened without confirming it:
    // the status is confirmed first and saved as a status, not as the address.
    driver.tap(fieldButton("btnStatus"));
    settle();
    ASSERT_TRUE(fields().statusField());
    // Typed without naming a field, so the text arrives only if the tap gave the status field the
    // focus.
    driver.type("đang vui");
    // Brings the address button to where the tap can reach it.
    fields().scrollView()->setContentOffset({0, 100});
    driver.tap(fieldButton("btnAddress"));
    settle();
    // The status travels under a command of its own, apart from the profile save.
    auto status = request(LobbyCommand::CS_UPDATE_STATUS);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->readUTF(), "đang vui");
    EXPECT_EQ(fields().userData()->status(), "đang vui");
    // Opening the address editor saves the profile as usual. The old address in it shows that the
    // pending status text did not end up in the field opened next.
    EXPECT_EQ(expectSave().address, "Hà Nội");
    EXPECT_EQ(fields().btnSelected(), &fieldButton("btnAddress"));
    driver.pressReturn();
    settle();
    // Confirming without typing still sends a save, with the value unchanged.
    EXPECT_EQ(expectSave().address, "Hà Nội");

    // An emptied status stores "" and shows the prompt.
    driver.tap(fieldButton("btnStatus"));
    settle();
    fields().statusField()->setText("");
    driver.typeInto(*fields().statusField(), "");
    driver.pressReturn();
    settle();
    auto emptied = request(LobbyCommand::CS_UPDATE_STATUS);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->readUTF(), "");

    // With at most two provinces known the list is asked for; the picker shows it.
    fields().scrollView()->setContentOffset({0, 140});
    settle();
    driver.tap(fieldButton("btnCity"));
    settle();
    // Takes the save sent on opening the city field; the province chosen below is checked against
    // a later one.
    expectSave();
    auto list = request(LobbyCommand::CS_GET_LIST);
    ASSERT_TRUE(list);
    // The reply below begins with the same byte 3, followed by pairs of a province id and its
    // name.
    EXPECT_EQ(list->readByte(), 3);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_GET_LIST).byte(3).byte(1).utf("Hà Nội").byte(7).utf("Hải Phòng")
                                .byte(9).utf("Huế").received()));
    ASSERT_TRUE(waitUntil([&] { return profile->proView()->listProvinces().size() == 3; }));
    settle();
    // Rows count from 0, so row 2 is the third pair, id 9 and "Huế". The save must carry that id
    // and not the row.
    ASSERT_TRUE(driver.selectRow(*profile->proView()->tableView(), platform::IndexPath::forRow(2, 0)));
    settle();
    EXPECT_EQ(expectSave().province, 9);
    EXPECT_EQ(title("btnCity"), "Huế");
}

// The picker's rows are 25 points high, each a province's name in white, with
// no mark, line or title of their own.
TEST_F(ProfileFlowTest, TheProvincePickerRowsAreTwentyFivePointsOfWhiteNames)
{
    // Set before the screen opens. Three provinces are more than the two up to which the list is
    // asked for, so the picker can fill its rows without a reply from the server.
    Province::setList({{1, "Hà Nội"}, {7, "Hải Phòng"}, {9, "Huế"}});
    openProfile();
    driver.advance(2.5);
    ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
    sendProfile("");
    fields().scrollView()->setContentOffset({0, 140});
    settle();
    driver.tap(fieldButton("btnCity"));
    settle();
    expectSave();
    EXPECT_FALSE(profile->proView()->outletNamed("lblTitle"));
    auto& table = *profile->proView()->tableView();
    // Has to hold before the loop, which fetches a cell for each of the three rows.
    ASSERT_EQ(table.numberOfRowsInSection(0), 3);
    for (const int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        const auto path = platform::IndexPath::forRow(row, 0);
        // The height is asked of the delegate, because that is where the picker decides it.
        EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, path), 25);
        auto cell = table.cellForRowAtIndexPath(path);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel().text(), (std::vector<std::string> {"Hà Nội", "Hải Phòng", "Huế"}[row]));
        EXPECT_EQ(cell->textLabel().textColor(), platform::Color::white());
        // The cell's own image view is allowed, and so is anything hidden; another visible picture
        // among the content would be a mark the row should not have.
        for (const auto& part : cell->contentView().subviews())
            EXPECT_FALSE(dynamic_cast<platform::ImageView*>(part.get()) && part.get() != &cell->imageView()
                && !part->isHidden()) << "a picture of its own";
    }
}

// The cases run in order on one screen, each starting from the gender the last one stored. The
// reply sets 1, so choosing 2 is a change, choosing 2 again is not, and segment 0, stored as 1, is
// a change once more.
TEST_F(ProfileFlowTest, ChoosingTheGenderSendsOnlyAChange)
{
    openProfile();
    driver.advance(2.5);
    ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
    sendProfile("");
    // The segment's index and the stored number are kept apart because they differ: segment 0
    // stores 1, while segment 2 stores 2.
    struct Case {
        int segment;
        int8_t stored;
        bool sends;
        const char* shown;
    };
    for (const Case& c : {Case {2, 2, true, "VURO_Woman"}, Case {2, 2, false, "VURO_Woman"}, Case {0, 1, true, "VURO_no"}}) {
        SCOPED_TRACE(c.segment);
        fields().scrollView()->setContentOffset({0, 0});
        driver.tap(fieldButton("btnGender"));
        settle();
        // Opening the gender editor sends a save whether or not a choice follows. It is taken here
        // so that the check at the end of the loop sees only what the choice sent.
        expectSave();
        ASSERT_TRUE(fields().genderControl());
        fields().genderControl()->setSelectedSegmentIndex(c.segment);
        // The index is set from code, so the event that a user's choice would raise is sent by
        // hand.
        fields().genderControl()->sendActionsForControlEvents(platform::ControlEvent::ValueChanged);
        settle();
        EXPECT_EQ(fields().userData()->gender(), c.stored);
        EXPECT_EQ(title("btnGender"), text(c.shown));
        if (c.sends)
            EXPECT_EQ(expectSave().gender, c.stored);
        else
            EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_UPDATE_PROFILE));
    }
}

// Follows the panel from its requests to the finished table. Replies are sent in an order unlike
// that of the requests and one is held back, so a table built too early, or filled by order of
// arrival, would show.
TEST_F(ProfileFlowTest, TheAchievementsAreAskedForOncePerAppearanceAndFilledInAnyOrder)
{
    // Every game with a place in the profile is asked for; today's games in this
    // order, of which the falling-block game is asked for but not listed.
    const std::vector<int32_t> today {3, 12, 13, 5, 9, 11, 2, 1, 8};
    std::vector<int32_t> registered;
    for (const GameInfo* game : GameRegistry::achievementGames())
        registered.push_back(game->id);
    openProfile();
    driver.advance(2.5);
    ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
    driver.tap(*driver.outlet(*profile, "btnTabHistory"));
    settle();
    std::vector<int32_t> asked;
    for (std::size_t i = 0; i < registered.size(); ++i) {
        // `this->` is needed because the variable being declared has the method's name and already
        // hides it in its own initialiser.
        auto request = this->request(LobbyCommand::CS_USER_DATA);
        ASSERT_TRUE(request);
        // Byte 3 marks the achievements and the next byte is the game; the replies below open with
        // the same pair.
        EXPECT_EQ(request->readByte(), 3);
        asked.push_back(request->readByte());
    }
    EXPECT_EQ(asked, registered);
    // Comparing against the registry alone would pass if a game had been lost from it; this also
    // pins today's nine and their order.
    EXPECT_EQ(onlyToday(asked, today), today);
    driver.tap(*driver.outlet(*profile, "btnTabHistory"));
    settle();
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_USER_DATA)) << "the chosen tab again does nothing";

    auto& panel = *profile->userAchievementView();
    EXPECT_EQ(onlyToday(panel.listGameId(), today), (std::vector<int32_t> {3, 12, 13, 5, 9, 11, 2, 1}))
        << "the sections' order";
    // The experience serves as a marker for which answer a line shows: game 1 gets 100, while game
    // 13 gets 1300 at first and 1313 and 7 later.
    const auto answer = [&](int32_t game, int32_t experience) {
        return server.send(ReplyBytes(LobbyCommand::SC_USER_DATA).byte(3).byte(static_cast<int8_t>(game))
                               .int32(experience).int32(game).int32(1).int32(2).int32(3).received());
    };
    // Every game but the southern Tiến lên answers, the last asked first. The
    // table is built only once every listed game has answered, so that no line
    // stands for a record while others are missing: with one game silent,
    // every line stays empty.
    for (auto game = asked.rbegin(); game != asked.rend(); ++game) {
        if (*game != 3) {
            ASSERT_TRUE(answer(*game, *game * 100));
        }
    }
    // One less than the games listed, since game 3 is still silent. With today's eight listed
    // games alone that is seven.
    ASSERT_TRUE(waitUntil([&] { return panel.listAchivement().size() == panel.listGameId().size() - 1; }));
    // A game answering again is not the silent game answering: the table still
    // waits, and the game keeps its last answer.
    ASSERT_TRUE(answer(13, 1313));
    // That nothing happens cannot be waited for, so the screen gets time to build the table
    // wrongly before the check that it has not.
    settle(0.5);
    runUntilIdle();
    EXPECT_TRUE(panel.listGameAchivement().empty()) << "built before every game answered";
    for (const int32_t game : panel.listGameId())
        EXPECT_EQ(lineTexts(panel, game), std::vector<std::string>()) << game;
    // The last answer builds the table, each section with its own game's
    // numbers; a second answer for a game shown changes nothing.
    ASSERT_TRUE(answer(3, 300));
    const std::size_t listed = panel.listGameId().size();
    // Waits for one entry per listed game, which game 3's answer makes possible.
    ASSERT_TRUE(waitUntil([&] { return panel.listGameAchivement().size() == listed; }));
    settle();
    EXPECT_EQ(panel.listGameAchivement().count(8), 0u) << "the falling-block game is not listed";
    // 300 is the experience game 3 answered with, so the line belongs to its own game although
    // that answer came last.
    EXPECT_TRUE(contains(lineTexts(panel, 3), "300"));
    EXPECT_TRUE(contains(lineTexts(panel, 13), "1313"));
    EXPECT_TRUE(contains(lineTexts(panel, 1), "100"));
    ASSERT_TRUE(answer(13, 7));
    settle(0.5);
    runUntilIdle();
    // Both sides are checked: the shown number stays, and the late one appears nowhere on the
    // line.
    EXPECT_TRUE(contains(lineTexts(panel, 13), "1313"));
    EXPECT_FALSE(contains(lineTexts(panel, 13), "7"));

    // A game's row takes a tap's highlight, and the tap does nothing more.
    auto& table = *panel.myTableView();
    const auto first = platform::IndexPath::forRow(0, 0);
    ASSERT_TRUE(driver.selectRow(table, first));
    settle();
    EXPECT_EQ(table.indexPathForSelectedRow(), first);
    ASSERT_TRUE(table.cellForRowAtIndexPath(first));
    EXPECT_TRUE(table.cellForRowAtIndexPath(first)->isSelected());
    EXPECT_EQ(driver.topScreen(), profile.get());
    EXPECT_EQ(alertMessage(), "");
}

// Runs the password popup from the profile through to its request. No reply is sent, so what is
// checked at the end is the state as soon as the request has gone out.
TEST_F(ProfileFlowTest, ChangingThePasswordFromTheProfile)
{
    openProfile();
    driver.advance(2.5);
    // Stores as the old password the same text that is typed into the popup below.
    platform::CredentialStore::shared().setPassword("cũ", platform::CredentialStore::loginOldPass);
    profile->doShowChangePasswordView();
    settle();
    auto& popup = *profile->changePassView();
    // The popup works on the fields panel's own user record, which is why the new password can be
    // read back from the panel at the end.
    EXPECT_EQ(popup.userData(), fields().userData());
    popup.txtOldPass()->setText("cũ");
    popup.txtNewPass()->setText("mới");
    // The last field is typed into and not just set, so that Return is pressed in it and confirms
    // the popup.
    driver.typeInto(*popup.txtConfirmNewPass(), "mới");
    driver.pressReturn();
    settle();
    auto change = request(LobbyCommand::CS_UPDATE_PASSWORD);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->readUTF(), "cũ");
    EXPECT_EQ(fields().userData()->newPass(), "mới");
}

} // namespace

namespace {

TEST_F(ProfileFlowTest, AnOwnedItemsListIsDroppedWithALogLine)
{
    openProfile();
    driver.advance(2.5);
    // Byte 2 where the achievements have 3: the same command then carries a list of items. One
    // item is sent, which is the 1 in the log line awaited below.
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_USER_DATA).byte(2).int32(5).utf("Hoa hồng").utf("Quà").int32(2).received()));
    ASSERT_TRUE(waitUntil([&] { return log.contains("owned assets: 1 dropped, nothing shows them"); }));
    settle();
    EXPECT_EQ(driver.topScreen(), profile.get());
}

} // namespace

namespace {

// The items the user wears, drawn over the avatar in the fields panel.
class WornItemsTest : public ProfileFlowTest {
protected:
    // Ends with the profile request taken and the record shown, so a test starts with only its own
    // requests to come.
    void openFields()
    {
        openProfile();
        driver.advance(2.0);
        ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
        sendProfile("");
    }

    // These caches belong to a singleton, so they are shared beyond one test. The tests below use
    // item ids of their own, so that a picture stored in one does not answer for an item in
    // another.
    static ResourceCaches& caches() { return Resources::getInstance().caches(); }

    // The smallest picture that decodes: a GIF header of that size.
    static void storePicture(int32_t itemId, uint8_t width, uint8_t height)
    {
        // Width and height are 16-bit numbers with the low byte first. The high bytes are fixed at
        // 0, which limits a side to 255: 40 by 50 is written as 40, 0, 50, 0.
        caches().storePicture({'G', 'I', 'F', '8', '9', 'a', width, 0, height, 0}, itemId);
    }

    static UsingAvatar worn(int32_t itemId, int32_t categoryId)
    {
        UsingAvatar item;
        item.setItemId(itemId);
        item.setCategoryId(categoryId);
        return item;
    }

    static AvatarDetail detail(int32_t itemId, int32_t categoryId, int16_t x, int16_t y, int16_t z)
    {
        AvatarDetail item;
        item.setItemId(itemId);
        item.setCategory_id(categoryId);
        item.setAvatar_x(x);
        item.setAvatar_y(y);
        item.setZ_index(z);
        return item;
    }

    // The item of the next detail request (101/5); absent when the next shop request is another.
    std::optional<int32_t> detailAsked()
    {
        auto asked = request(LobbyCommand::CS_SHOP);
        // The first byte is read only if a request came, and the item id only after a 5. A shop
        // request of another kind is used up as well.
        if (!asked || asked->readByte() != 5)
            return std::nullopt;
        return asked->readInt();
    }

    // The tags of the scroll view's picture layers, back to front.
    std::vector<int> layerTags()
    {
        std::vector<int> tags;
        // Pictures with tag 0 are passed over, which tells the layers from the panel's other image
        // views. A layer whose order is 0 would be passed over too, so the tests give theirs 1 or
        // more.
        for (const auto& sub : fields().scrollView()->subviews())
            if (dynamic_cast<const platform::ImageView*>(sub.get()) && sub->tag() != 0)
                tags.push_back(sub->tag());
        return tags;
    }
};

// The four pictures are cached beforehand, so no item has to wait. Items are asked for one at a
// time from the end of the list, and each detail handed in leads to the next request.
TEST_F(WornItemsTest, EachItemIsDrawnFromTheLastOnWhereItsDetailSaysAndStackedByItsOrder)
{
    openFields();
    storePicture(301, 40, 50);
    storePicture(302, 30, 20);
    storePicture(303, 60, 70);
    storePicture(304, 16, 16);
    // Registered under category 9 while the list below says 2, so the check can tell a kept record
    // from an overwritten one.
    UsingAvatar known = worn(302, 9);
    caches().setUsingAvatar(known, 302);
    fields().showLoadingScreen();
    fields().onMyListUsingAvatar({worn(301, 1), worn(302, 2), worn(303, 3), worn(304, 3)});
    EXPECT_EQ(caches().getUsingAvatar(301)->categoryId(), 1);
    EXPECT_EQ(caches().getUsingAvatar(302)->categoryId(), 9) << "an item registered before keeps its record";

    // Each layer stands 10 right of and 15 below the place its detail gives, at
    // its picture's size, tagged with its order; one layer per category.
    struct Step {
        AvatarDetail detail;
        platform::Rect frame;
        std::vector<int> stacked;
    };
    // For item 304 the place (20, 30) becomes (30, 45). Item 303 takes over the same category, so
    // order 5 disappears instead of joining 2. Item 302 shows a negative x, -4 + 10 = 6, and item
    // 301 goes between two existing layers, as 3 between 2 and 4.
    const Step steps[] = {
        {detail(304, 3, 20, 30, 5), {30, 45, 16, 16}, {5}},
        {detail(303, 3, 20, 30, 2), {30, 45, 60, 70}, {2}},
        {detail(302, 2, -4, 0, 4), {6, 15, 30, 20}, {2, 4}},
        {detail(301, 1, 0, 100, 3), {10, 115, 40, 50}, {2, 3, 4}},
    };
    std::shared_ptr<platform::ImageView> categoryThree;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.detail.itemId());
        EXPECT_EQ(detailAsked(), step.detail.itemId());
        fields().onMyUsingAvatarDetail(step.detail);
        ASSERT_TRUE(fields().usingAvatar());
        EXPECT_EQ(fields().usingAvatar()->itemId(), step.detail.itemId());
        EXPECT_TRUE(caches().getAvatarDetail(step.detail.itemId()));
        auto layer = caches().getUserAvatarImageView(step.detail.category_id());
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->frame(), step.frame);
        EXPECT_EQ(layer->tag(), step.detail.z_index());
        EXPECT_EQ(layer->contentMode(), platform::ContentMode::ScaleAspectFit);
        ASSERT_TRUE(layer->image());
        EXPECT_EQ(layer->image()->size(), step.frame.size);
        EXPECT_EQ(layer->superview(), fields().scrollView().get());
        EXPECT_EQ(layerTags(), step.stacked);
        if (step.detail.category_id() == 3) {
            // The first layer of category 3 is kept here and compared with the one found after the
            // second item of that category.
            if (!categoryThree)
                categoryThree = layer;
            EXPECT_EQ(layer, categoryThree) << "the category's layer is reused";
        }
    }
    EXPECT_TRUE(fields().listUsingAvatar().empty());
    EXPECT_FALSE(LoadingSpinner::isShown(fields().view())) << "the drawing ends by hiding the loading indicator";
    // With the list used up, no further detail is asked for.
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SHOP));
}

TEST_F(WornItemsTest, AnItemWaitsForItsPictureLookingAgainEveryThirtyThreeMilliseconds)
{
    openFields();
    fields().onMyListUsingAvatar({worn(401, 2)});
    // The avatar's own picture may be asked for before it.
    bool asked = false;
    // Requests for other pictures are taken and skipped. The id is read only when the first byte
    // is 4, and the ASSERT ends the test if no further request comes.
    while (!asked) {
        auto picture = request(LobbyCommand::CS_GET_IMAGE);
        ASSERT_TRUE(picture);
        asked = picture->readByte() == 4 && picture->readInt() == 401;
    }
    // Three looks pass without the picture; none may ask for the detail or for the picture again.
    for (int i = 0; i < 3; ++i)
        driver.advance(0.033);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SHOP));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_GET_IMAGE)) << "a picture is asked for once";

    storePicture(401, 8, 8);
    // Stops just short of the next look. The 0.0002 that follow bring the total to 0.0331, past
    // the 0.033 interval, so the picture is noticed on the timer and not the moment it is stored.
    driver.advance(0.0329);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SHOP));
    driver.advance(0.0002);
    EXPECT_EQ(detailAsked(), 401);
    EXPECT_EQ(fields().listUsingAvatar().size(), 1u) << "it stays in the list until its detail is drawn";
}

TEST_F(WornItemsTest, ADetailWithoutItsPictureStopsTheDrawingWithALogLine)
{
    openFields();
    // The list is set directly, and no picture is stored for item 502 before its detail arrives.
    fields().setListUsingAvatar({worn(501, 1), worn(502, 4)});
    // The cached and the arriving detail have different names, so the checks can tell which was
    // kept: the cache holds on to the first, while the panel's current item becomes the second.
    AvatarDetail cached = detail(502, 4, 1, 1, 1);
    cached.setName("cũ");
    caches().setAvatarDetail(cached, 502);
    AvatarDetail arrived = detail(502, 4, 2, 2, 2);
    arrived.setName("mới");
    fields().onMyUsingAvatarDetail(arrived);
    EXPECT_TRUE(log.contains("khong lay duoc image"));
    EXPECT_EQ(caches().getAvatarDetail(502)->name(), "cũ") << "a detail registered before stays";
    ASSERT_TRUE(fields().usingAvatar());
    EXPECT_EQ(fields().usingAvatar()->name(), "mới");
    EXPECT_EQ(caches().getUserAvatarImageView(4), nullptr);
    // Neither item is taken off the list, and the next one is not asked for.
    EXPECT_EQ(fields().listUsingAvatar().size(), 2u);
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SHOP));
}

TEST_F(WornItemsTest, AnEmptyListHidesTheLoadingIndicatorAndAsksNothing)
{
    openFields();
    // Shown first, so that the check below sees it being hidden and not merely absent.
    fields().showLoadingScreen();
    fields().onMyListUsingAvatar({});
    EXPECT_FALSE(LoadingSpinner::isShown(fields().view()));
    EXPECT_FALSE(server.sentBeforeBarrier(LobbyCommand::CS_SHOP));
}

} // namespace

namespace {

TEST_F(ProfileFlowTest, EachBirthdayFieldStoresItsNumberCutToItsWidth)
{
    openProfile();
    driver.advance(2.0);
    ASSERT_TRUE(request(LobbyCommand::CS_USER_PROFILE));
    sendProfile("");
    fields().onChangeBirthday(fieldButton("btnBirthYear"));
    // Takes the save sent on opening the editor, so that the one read at the end is the save after
    // the edits.
    expectSave();

    using Action = void (UserDataView::*)(platform::Control&);
    struct Case {
        Action action;
        const char* field;
        const char* shown;
        const char* typed;
        int stored;
        // Returns int so that day, month and year can share one signature although the year is
        // wider than the others.
        int (*read)(const User&);
    };
    // Day and month are kept in a signed byte, so 200 becomes 200 - 256 = -56, and 13 is stored as
    // it is. The year has 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    const Case cases[] = {
        {&UserDataView::onDayChange, "txtDay", "6", "200", -56, [](const User& u) { return int {u.birthDay()}; }},
        {&UserDataView::onMonthChange, "txtMonth", "5", "13", 13, [](const User& u) { return int {u.birthMonth()}; }},
        {&UserDataView::onYearChange, "txtYear", "1990", "70000", 4464, [](const User& u) { return int {u.birthYear()}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto& field = *driver.outlet<platform::TextField>(fields(), c.field);
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_EQ(field.frame().size.height, 20);
        EXPECT_FALSE(field.isHidden());
        field.setText(c.typed);
        (fields().*c.action)(field);
        EXPECT_EQ(c.read(*fields().userData()), c.stored);
    }
    // Return in the day field alone saves all three values.
    fields().textFieldShouldReturn(*driver.outlet<platform::TextField>(fields(), "txtDay"));
    const Saved saved = expectSave();
    // The stored -56 goes out as the same byte that 200 has, which the cast brings back.
    EXPECT_EQ(static_cast<uint8_t>(saved.day), 200);
    EXPECT_EQ(saved.month, 13);
    EXPECT_EQ(saved.year, 4464);
}

} // namespace
