/*
 * Registers the gallery pages of the community screens: friends, chat, mailbox, invitations,
 * rankings, profile and telling a friend. Builders at the top make fixed sample players and mails,
 * and the open helpers sign in a sample user, push a screen and feed it the data a server would
 * send. Each page's function then takes the screen on to the state to be shown, through the
 * screen's own methods or a driven tap. The signed-in user, the mail list and the province list
 * live in shared state, so helpers sign in before they touch the user, and a list is set before a
 * screen reads it.
 */
#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/checks/PageFailure.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/VuroOnlineAppDelegate.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "app/model/Province.h"
#include "app/model/VuroMessage.h"
#include "app/ui/WindowTitle.h"
#include "lobby/GlobalLogicHandler.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshTableHeaderView.h"
#include "screens/community/AddFriendView.h"
#include "screens/community/ChatView.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/FriendListView.h"
#include "screens/community/InviteFriendView.h"
#include "screens/community/MessageView.h"
#include "screens/community/PlayerDetailView.h"
#include "screens/community/ProfileView.h"
#include "screens/community/RankingView.h"
#include "screens/community/SendAdminView.h"
#include "screens/community/SubRankingView.h"
#include "screens/community/TellFriendView.h"
#include "platform/ui/TextField.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

// A player with sample avatar `avatar` (1 to GalleryPictures::kAvatarCount).
Player communityPlayer(
    int32_t id, int avatar, const char* name, int64_t money, bool online, const char* status, int32_t exp = 0)
{
    Player player;
    player.setIDDB(id);
    player.setName(name);
    player.setMoney(money);
    player.setAvatar(GalleryPictures::avatar(avatar));
    // The ready flag doubles as the online mark here: InviteFriendView's page filters on isReady()
    // to find the friends who are online.
    player.setIsReady(online ? 1 : 0);
    player.setExp(exp);
    player.userProfile().setStatus(status);
    return player;
}

// Four of the seven are online and three are not, and one status is empty, so the list shows both
// kinds of row. The order matters: the chat page selects row 0 and then looks up the chat by the
// name "lan_anh", so she must stay first.
std::vector<Player> communityFriends()
{
    return {communityPlayer(11, 2, "lan_anh", 1250000, true, "Đang chơi Tiến lên, phòng 2 bàn 5"),
        communityPlayer(12, 3, "minh_tuan", 86400, false, "Cuối tuần đi biển :)"),
        communityPlayer(13, 5, "hoa_mai", 5300000, true, ""),
        communityPlayer(14, 6, "quang_huy", 720, false, "Ai chơi cờ tướng không?"),
        communityPlayer(15, 7, "thu_trang", 342000, true, "Đang chơi Phỏm, phòng 1 bàn 3"),
        communityPlayer(16, 4, "duc_anh", 2750000, true, "Sắp lên cấp 12 rồi!"),
        communityPlayer(17, 8, "tuan_kiet", 158000, false, "Mai gặp nhé")};
}

std::shared_ptr<VuroMessage> communityMail(
    int type, int32_t from, const char* name, const std::string& text, int64_t time = 0)
{
    auto entry = std::make_shared<VuroMessage>();
    entry->setType(type);
    entry->setFromID(from);
    entry->setFromName(name);
    entry->setMessage(text);
    entry->setTime(time);
    return entry;
}

// Marks the entry it is given and hands back the same pointer, not a copy, so that a read mail can
// be written inline in a list.
std::shared_ptr<VuroMessage> readMail(std::shared_ptr<VuroMessage> entry)
{
    entry->setIsRead(true);
    return entry;
}

// Returns the screen under its concrete type, so a page can push it and go on calling its own
// methods. Anything the screen must know before it appears, such as a list type or a view type, is
// set by the caller before this call.
template <class Screen>
std::shared_ptr<Screen> pushCommunityScreen(Application& app, UiDriver& driver, std::shared_ptr<Screen> screen)
{
    app.navigation()->pushViewController(screen, true);
    // The push is animated, so time has to run on before a page feeds or drives the screen.
    driver.advance(1.0);
    return screen;
}

void signInForCommunityPages()
{
    // A new Player at each call, so that what one page changes on the user, such as the experience
    // openProfile sets, does not carry over into the next page that signs in.
    auto me = std::make_shared<Player>();
    // No sample player on these pages has id 42, so the user can't turn up in his own friend list
    // or ranking.
    me->setIDDB(42);
    me->setName("binh");
    me->setMoney(5000);
    me->setAvatar(GalleryPictures::avatar(1));
    UIController::setMyInfo(me);
    // The players on these pages have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();
}

// Returns the list already filled, as the chat, add friend and feedback pages go on from there.
// The friends are delivered after the push, through the lobby's handler and not through the
// returned pointer.
std::shared_ptr<FriendListView> openFriendList(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    auto friends = pushCommunityScreen(app, driver, std::make_shared<FriendListView>());
    // The list arrives as the lobby hands it over, which also ends the wait.
    GlobalLogicHandler::getInstance().onFriendList(communityFriends());
    driver.advance(0.5);
    return friends;
}

// Leaves the loading screen up: whoever calls this has to call hideLoadingScreen() on the returned
// list, as both pages below do. The title is set after the push.
std::shared_ptr<SubRankingView> openRichest(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    auto list = std::make_shared<SubRankingView>();
    // Chosen before the push, so the screen already knows which ranking it is when it appears.
    list->setSubRankingType(SubRankingView::kRichest);
    pushCommunityScreen(app, driver, list);
    // As the game menu's richest entry opens it.
    WindowTitle::setText(Resources::getInstance().textOrEmpty("VURO_richest"));
    // The server's first page of the richest players.
    list->listSubRanking() = {communityPlayer(61, 4, "dai_gia_sg", 985000000, true, "Chào cả nhà", 5400),
        communityPlayer(62, 3, "vua_bai", 512300000, true, "", 3200),
        communityPlayer(63, 6, "ong_trum", 98700000, false, "Vắng", 900),
        communityPlayer(64, 2, "hoa_hong_do", 76500000, true, "Chơi vui là chính", 2600),
        communityPlayer(65, 8, "tay_choi_hn", 54200000, true, "", 2100),
        communityPlayer(66, 1, "phuong_nam", 41800000, false, "Đi công tác, tuần sau về", 1800),
        communityPlayer(67, 7, "ngoc_lan", 33000000, true, "Ai vào Phỏm với mình không?", 1500),
        communityPlayer(68, 5, "be_na", 27450000, false, "", 1200)};
    // The rows above were written straight into the screen's own vector, in falling order of money
    // as nothing here sorts them; the table has to be told to read them again.
    list->forceReloadTableView();
    driver.advance(0.5);
    // The footer tells when the list was last loaded: a fixed moment rather
    // than the wall clock's, so the page is the same at every run.
    if (list->footer())
        list->footer()->setLastUpdatedDate(std::chrono::system_clock::time_point {std::chrono::seconds {1765710000}});
    return list;
}

// The server's province list: the five cities first, then the provinces in
// alphabetical order.
std::vector<Province> provinces()
{
    return {
        {1, "Hà Nội"}, {2, "TP Hồ Chí Minh"}, {3, "Đà Nẵng"}, {4, "Hải Phòng"}, {5, "Cần Thơ"},
        {6, "An Giang"}, {7, "Bà Rịa - Vũng Tàu"}, {8, "Bắc Giang"}, {9, "Bắc Kạn"}, {10, "Bạc Liêu"},
        {11, "Bắc Ninh"}, {12, "Bến Tre"}, {13, "Bình Định"}, {14, "Bình Dương"}, {15, "Bình Phước"},
        {16, "Bình Thuận"}, {17, "Cà Mau"}, {18, "Cao Bằng"}, {19, "Đắk Lắk"}, {20, "Đắk Nông"},
        {21, "Điện Biên"}, {22, "Đồng Nai"}, {23, "Đồng Tháp"}, {24, "Gia Lai"}, {25, "Hà Giang"},
        {26, "Hà Nam"}, {27, "Hà Tĩnh"}, {28, "Hải Dương"}, {29, "Hậu Giang"}, {30, "Hòa Bình"},
        {31, "Hưng Yên"}, {32, "Khánh Hòa"}, {33, "Kiên Giang"}, {34, "Kon Tum"}, {35, "Lai Châu"},
        {36, "Lâm Đồng"}, {37, "Lạng Sơn"}, {38, "Lào Cai"}, {39, "Long An"}, {40, "Nam Định"},
        {41, "Nghệ An"}, {42, "Ninh Bình"}, {43, "Ninh Thuận"}, {44, "Phú Thọ"}, {45, "Phú Yên"},
        {46, "Quảng Bình"}, {47, "Quảng Nam"}, {48, "Quảng Ngãi"}, {49, "Quảng Ninh"}, {50, "Quảng Trị"},
        {51, "Sóc Trăng"}, {52, "Sơn La"}, {53, "Tây Ninh"}, {54, "Thái Bình"}, {55, "Thái Nguyên"},
        {56, "Thanh Hóa"}, {57, "Thừa Thiên Huế"}, {58, "Tiền Giang"}, {59, "Trà Vinh"}, {60, "Tuyên Quang"},
        {61, "Vĩnh Long"}, {62, "Vĩnh Phúc"}, {63, "Yên Bái"}};
}

// Signing in comes first, because the experience is set on the player that UIController then
// holds. The province list is also in place before the user data arrives, since that data names
// its province by id only.
std::shared_ptr<ProfileView> openProfile(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    // Level 10, 64% of the way to the next.
    UIController::myInfo()->setExp(5140);
    // The value comes first and the key second. The value matches the name of the signed-in
    // player.
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
    // The provinces came with an earlier visit to the profile.
    Province::setList(provinces());
    auto profile = pushCommunityScreen(app, driver, std::make_shared<ProfileView>());
    // With the 1.0 spent in the push, the screen has been up for 4.0 of the driver's time before
    // the user data reaches it.
    driver.advance(3.0);
    User user;
    user.setFullname("Nguyễn Văn Bình");
    user.setGender(1);
    user.setBirthDay(6);
    user.setBirthMonth(5);
    user.setBirthYear(1990);
    user.setAddress("12 Hàng Bạc, Hoàn Kiếm");
    user.setIdnumber("012345678");
    user.setPhoneNum("0912 345 678");
    // Id 1 is Hà Nội in provinces(), which fits the address above.
    user.setProvinceId(1);
    // Given as its own figure and not worked out from the experience set above, so the two must be
    // changed together.
    user.setPercent(64);
    user.setPlayingTime("126 giờ");
    user.setStatus("Cuối tuần đi biển :)");
    profile->onMyUserDataWithUser(user);
    driver.advance(0.5);
    return profile;
}

// Each entry gives the screen's name, the name of the state ("" for the plain one), the function
// that brings it about and, where needed, the check findings accepted there. Such a finding names
// the check, the element's text and the reason, and may be limited to phone or tablet.
const GallerySection communityPages(40, {
        {"FriendListView", "", [](Application& app, UiDriver& driver) { openFriendList(app, driver); },
            {
            } },
        {"FriendListView", "chat",
            [](Application& app, UiDriver& driver) {
                auto friends = openFriendList(app, driver);
                // Row 0 is lan_anh, the first of communityFriends(); selecting her row opens the
                // chat that is looked up by name below.
                driver.selectRow(*friends->myTableView(), platform::IndexPath::forRow(0, 0));
                driver.advance(0.5);
                // The line comes from id 12, who is on the second row, while the first row's chat
                // is the one open: the page thus has word from one friend during a chat with
                // another.
                auto incoming = communityMail(0, 12, "minh_tuan", "Tối nay làm vài ván không?");
                friends->onChatFromWithMessage(incoming);
                // Needs the chat to exist already, so it can't move above the row's selection.
                auto& lan = *friends->listChatView().at("lan_anh");
                Chat mine;
                mine.setName("binh");
                mine.setContent("Chào Lan, vào bàn 5 nhé :)");
                mine.setIsMe(1);
                Chat hers;
                hers.setName("lan_anh");
                hers.setContent("Ok, đợi mình chút");
                // Replaces the chat's lines as a whole, so the page shows just these two whatever
                // was there before. The view is told to reload afterwards, since the assignment
                // alone goes past it.
                lan.arrChat() = {mine, hers};
                lan.reloadChats();
                driver.advance(0.5);
            },
            {
                {gallery::kTextTooSmall, "Label \"binh\"", "a bubble's sender line is system 11 on both devices",
                    kTabletOnly},
                {gallery::kTextTooSmall, "Label \"lan_anh\"", "a bubble's sender line is system 11 on both devices",
                    kTabletOnly},
            } },
        {"FriendListView", "messages",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto friends = std::make_shared<FriendListView>();
                // Both the view type and the messages are set before the push, so the screen comes
                // up on its messages and needs no friend list from the lobby.
                friends->setViewType(FriendListView::kFriendMessages);
                // The times fall from entry to entry, so the newest message stands first.
                friends->setListMessage({communityMail(2, 11, "lan_anh", "Mai chơi tiếp nhé!", 1765700000000),
                    communityMail(2, 12, "minh_tuan", "Cảm ơn bạn đã tặng quà", 1765600000000),
                    communityMail(2, 15, "thu_trang", "Tối nay 9 giờ vào phòng 1 nhé", 1765540000000),
                    communityMail(2, 16, "duc_anh", "Ván vừa rồi hay quá :)", 1765460000000),
                    communityMail(2, 13, "hoa_mai", "Chúc mừng sinh nhật bạn!", 1765300000000)});
                pushCommunityScreen(app, driver, friends);
            },
            {
            } },
        {"FriendListView", "addFriend",
            [](Application& app, UiDriver& driver) {
                auto friends = openFriendList(app, driver);
                friends->doAddFriend();
                driver.advance(1.0);
            },
            {
            } },
        {"FriendListView", "feedback",
            [](Application& app, UiDriver& driver) {
                auto friends = openFriendList(app, driver);
                friends->showSendAdminView();
                driver.advance(1.0);
            },
            {
            } },
        {"MessageView", "",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto request = communityMail(3, 77, "hoa_mai", "hoa_mai muốn kết bạn với bạn");
                // The one entry marked as a friend request; the others are plain notices.
                request->setIsRequestAddFriend(true);
                auto read = communityMail(3, 1, "admin",
                    "Chúc mừng bạn nhận " + CommunityRow::moneyText(5000) + " từ sự kiện cuối tuần.");
                read->setIsRead(true);
                auto prize = communityMail(3, 1, "admin",
                    "Giải đấu Tiến lên cuối tuần: giải nhất " + CommunityRow::moneyText(2000000) + ".");
                prize->setIsRead(true);
                // Three entries are unread and five read, so the mailbox shows both looks. The
                // list is stored first because the next lines read it back through the filter, and
                // all eight entries carry type 3 to match it.
                UIController::setListMessage({request,
                    communityMail(3, 1, "admin", "Hệ thống sẽ bảo trì từ 2 giờ đến 4 giờ sáng thứ Hai. Mong các bạn thông cảm."),
                    communityMail(3, 1, "admin", "Nạp thẻ hôm nay được tặng thêm 10% Zel."), read, prize,
                    readMail(communityMail(3, 1, "admin", "Đã có phiên bản mới, hãy cập nhật để chơi mượt hơn.")),
                    readMail(communityMail(3, 1, "admin", "Chúc mừng năm mới! Đăng nhập mỗi ngày để nhận quà.")),
                    readMail(communityMail(3, 1, "admin", "Mật khẩu của bạn đã được đổi thành công."))});
                auto mailbox = std::make_shared<MessageView>();
                mailbox->showMailList(MessageView::kServiceNotice, UIController::listMessageWithFilter(3));
                pushCommunityScreen(app, driver, mailbox);
            },
            {
                {gallery::kTextCut, "Label \"Hệ thống sẽ bảo trì",
                    "a mailbox row shows at most two lines of its entry; a tap shows the whole text", kPhoneOnly},
            } },
        {"MessageView", "empty",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto mailbox = std::make_shared<MessageView>();
                // The empty list is passed in directly and not taken from UIController, which may
                // still hold the mails of the page above.
                mailbox->showMailList(MessageView::kAdvertisement, {});
                pushCommunityScreen(app, driver, mailbox);
            },
            {
            } },
        {"InviteFriendView", "",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto invite = std::make_shared<InviteFriendView>();
                invite->setTypeInvite(InviteFriendView::kFriends);
                pushCommunityScreen(app, driver, invite);
                auto online = communityFriends();
                // Works on this page's own copy of the friends. Of the seven, lan_anh, hoa_mai,
                // thu_trang and duc_anh remain.
                std::erase_if(online, [](const Player& p) { return !p.isReady(); });
                invite->setOnlineList(online);
                invite->showDataTableView();
                // The friends were handed straight to the screen, so the page also has to end the
                // wait itself.
                invite->hideLoadingScreen();
            },
            {
            } },
        {"RankingView", "",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto ranking = pushCommunityScreen(app, driver, std::make_shared<RankingView>());
                std::vector<Ranking> rows;
                // The server's categories: the richest players, then the strongest of each game.
                for (const auto& [game, info] : {std::pair {0, "Đại gia"}, std::pair {3, "Cao thủ Tiến lên"},
                         std::pair {12, "Cao thủ Tiến lên miền Bắc"}, std::pair {13, "Cao thủ Phỏm"},
                         std::pair {11, "Cao thủ Ba cây"}, std::pair {2, "Cao thủ Xì dách"},
                         std::pair {4, "Cao thủ Poker"}, std::pair {5, "Cao thủ Cờ tướng"},
                         std::pair {9, "Cao thủ Cờ vua"}, std::pair {1, "Cao thủ Caro"},
                         std::pair {8, "Cao thủ Xếp gạch"}}) {
                    Ranking row;
                    // The pairs hold plain ints, as a braced list needs all its elements to be of
                    // one type; the ids run from 0 to 13 and fit an int8_t.
                    row.setGameId(static_cast<int8_t>(game));
                    row.setInfo(info);
                    rows.push_back(row);
                }
                ranking->setListRanking(rows);
                ranking->forceReloadTableView();
                ranking->hideLoadingScreen();
            }},
        {"SubRankingView", "", [](Application& app, UiDriver& driver) { openRichest(app, driver)->hideLoadingScreen(); },
            {
            } },
        {"SubRankingView", "playerCard",
            [](Application& app, UiDriver& driver) {
                auto list = openRichest(app, driver);
                list->hideLoadingScreen();
                // Name, money, avatar and experience repeat the first row of openRichest, so that
                // the card agrees with the list behind it; change them together.
                list->onRequestDetail(
                    {"dai_gia_sg", 985000000, static_cast<int16_t>(GalleryPictures::avatar(4)), 5400, 312, 120, 15, 4});
                driver.advance(1.0);
            },
            {
            } },
        {"ProfileView", "", [](Application& app, UiDriver& driver) { openProfile(app, driver); },
            {
            } },
        {"TellFriendView", "",
            [](Application& app, UiDriver& driver) {
                auto tell = pushCommunityScreen(app, driver, std::make_shared<TellFriendView>());
                tell->txtPhone()->setText("0912345678;0987654321");
                tell->updateWithInfo("Mình đang chơi Vuro: Tiến lên, Phỏm, Cờ tướng và nhiều trò khác. Tải về máy rồi vào chơi cùng nhé!");
            },
            {
            } },
        {"ProfileView", "achievements",
            [](Application& app, UiDriver& driver) {
                auto profile = openProfile(app, driver);
                // Never shown: doChangeTab takes the button that was pressed, and this one serves
                // only to carry the tab's tag.
                platform::Button tab;
                tab.setTag(ProfileView::kAchievementsTab);
                profile->doChangeTab(tab);
                // Grows by 350 with each game, so the figures derived from it differ from row to
                // row.
                int32_t exp = 1200;
                // Draws only where a game can end in one: the boards, and the
                // banker's games where a hand ties the banker's.
                const std::set<int8_t> drawn {1, 2, 5, 9, 11};
                for (int8_t game : ProfileView::achievementGames()) {
                    // The ids are those of the ranking page above: 1 Caro, 2 Xì dách, 5 Cờ tướng,
                    // 9 Cờ vua and 11 Ba cây. Other games get 0 draws.
                    const int32_t draws = drawn.count(game) ? exp / 150 : 0;
                    // All divisions drop the remainder. The first game, at 1200, gets 60, 30 and
                    // 2, with 8 draws if it can have them; the second, at 1550, gets 77, 38 and 2,
                    // with 10 draws.
                    profile->onMyAchievementWithGameId(game, {game, exp, exp / 20, exp / 40, draws, exp / 600});
                    exp += 350;
                }
                driver.advance(0.5);
            },
            {
                {gallery::kLowContrast, "Label \"Cờ tướng\"",
                    "the games' titles are pure red in bold 15 on the light band: 3.7:1 at best, and the median under "
                    "this short word takes the pink of its own glyphs' edges",
                    kTabletOnly},
            } },
        {"ProfileView", "provinces",
            [](Application& app, UiDriver& driver) {
                auto profile = openProfile(app, driver);
                // The same list that openProfile stored, here handed to the picker directly.
                profile->showProvinces(provinces());
                driver.advance(1.0);
            }},
        {"ProfileView", "changePassword",
            [](Application& app, UiDriver& driver) {
                auto profile = openProfile(app, driver);
                profile->doShowChangePasswordView();
                driver.advance(1.0);
            },
            {
            } },
        // The top bar's menu button slides the profile's side menu in over the
        // loaded profile.
        {"ProfileView", "sideMenu",
            [](Application& app, UiDriver& driver) {
                openProfile(app, driver);
                // The button belongs to the app's delegate and not to the profile, so the page
                // presses it with a driven tap where others call a method of the screen.
                driver.tap(*app.delegate().btnMenu());
                driver.advance(1.0);
            },
            {
            } },
});

} // namespace
