#include "gallery/GalleryPage.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "app/model/VuroMessage.h"
#include "lobby/GlobalLogicHandler.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "screens/community/AddFriendView.h"
#include "screens/community/ChatView.h"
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

namespace {

using testing_support::UiDriver;

Player communityPlayer(int32_t id, const char* name, int64_t money, bool online, const char* status, int32_t exp = 0)
{
    Player player;
    player.setIDDB(id);
    player.setName(name);
    player.setMoney(money);
    player.setAvatar(static_cast<int32_t>(id % 4));
    player.setIsReady(online ? 1 : 0);
    player.setExp(exp);
    player.userProfile().setStatus(status);
    return player;
}

std::vector<Player> communityFriends()
{
    return {communityPlayer(11, "lan_anh", 1250000, true, "Đang chơi Tiến lên, phòng 2 bàn 5"),
        communityPlayer(12, "minh_tuan", 86400, false, "Cuối tuần đi biển :)"),
        communityPlayer(13, "hoa_mai", 5300000, true, ""),
        communityPlayer(14, "quang_huy", 720, false, "Ai chơi cờ tướng không?")};
}

std::shared_ptr<VuroMessage> communityMail(int type, int32_t from, const char* name, const char* text, int64_t time = 0)
{
    auto entry = std::make_shared<VuroMessage>();
    entry->setType(type);
    entry->setFromID(from);
    entry->setFromName(name);
    entry->setMessage(text);
    entry->setTime(time);
    return entry;
}

template <class Screen>
std::shared_ptr<Screen> pushCommunityScreen(Application& app, UiDriver& driver, std::shared_ptr<Screen> screen)
{
    app.navigation()->pushViewController(screen, true);
    driver.advance(1.0);
    return screen;
}

void signInForCommunityPages()
{
    auto me = std::make_shared<Player>();
    me->setIDDB(42);
    me->setName("binh");
    me->setMoney(5000);
    UIController::setMyInfo(me);
}

std::shared_ptr<FriendListView> openFriendList(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    auto friends = pushCommunityScreen(app, driver, std::make_shared<FriendListView>());
    // The list arrives as the lobby hands it over, which also ends the wait.
    GlobalLogicHandler::getInstance().onFriendList(communityFriends());
    driver.advance(0.5);
    return friends;
}

std::shared_ptr<SubRankingView> openRichest(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    auto list = std::make_shared<SubRankingView>();
    list->setSubRankingType(SubRankingView::kRichest);
    // As the game menu's richest entry opens it.
    list->setRankingTitle(Resources::getInstance().textOrEmpty("VURO_richest"));
    pushCommunityScreen(app, driver, list);
    list->listSubRanking() = {communityPlayer(61, "dai_gia_sg", 985000000, true, "Chào cả nhà", 5400),
        communityPlayer(62, "vua_bai", 512300000, true, "", 3200), communityPlayer(63, "ong_trum", 98700000, false, "Vắng", 900)};
    list->forceReloadTableView();
    driver.advance(0.5);
    return list;
}

std::shared_ptr<ProfileView> openProfile(Application& app, UiDriver& driver)
{
    signInForCommunityPages();
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
    auto profile = pushCommunityScreen(app, driver, std::make_shared<ProfileView>());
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
    user.setProvinceId(-1);
    user.setPercent(64);
    user.setPlayingTime("126 giờ");
    user.setStatus("Cuối tuần đi biển :)");
    profile->onMyUserDataWithUser(user);
    driver.advance(0.5);
    return profile;
}

const GallerySection communityPages(40, {
        {"FriendListView", "", [](Application& app, UiDriver& driver) { openFriendList(app, driver); },
            {
            } },
        {"FriendListView", "chat",
            [](Application& app, UiDriver& driver) {
                auto friends = openFriendList(app, driver);
                driver.selectRow(*friends->myTableView(), platform::IndexPath::forRow(0, 0));
                driver.advance(0.5);
                auto incoming = communityMail(0, 12, "minh_tuan", "Tối nay làm vài ván không?");
                friends->onChatFromWithMessage(incoming);
                auto& lan = *friends->listChatView().at("lan_anh");
                Chat mine;
                mine.setName("binh");
                mine.setContent("Chào Lan, vào bàn 5 nhé :)");
                mine.setIsMe(1);
                Chat hers;
                hers.setName("lan_anh");
                hers.setContent("Ok, đợi mình chút");
                lan.arrChat() = {mine, hers};
                lan.reloadChats();
                driver.advance(0.5);
            },
            {
            } },
        {"FriendListView", "messages",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto friends = std::make_shared<FriendListView>();
                friends->setViewType(FriendListView::kFriendMessages);
                friends->setListMessage({communityMail(2, 11, "lan_anh", "Mai chơi tiếp nhé!", 1765700000000),
                    communityMail(2, 12, "minh_tuan", "Cảm ơn bạn đã tặng quà", 1765600000000)});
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
                request->setIsRequestAddFriend(true);
                auto read = communityMail(3, 1, "admin", "Chúc mừng bạn nhận 5.000 Xu từ sự kiện cuối tuần.");
                read->setIsRead(true);
                UIController::setListMessage({request,
                    communityMail(3, 1, "admin", "Hệ thống sẽ bảo trì từ 2 giờ đến 4 giờ sáng thứ Hai. Mong các bạn thông cảm."),
                    read});
                auto mailbox = std::make_shared<MessageView>();
                mailbox->showMailList(MessageView::kServiceNotice, UIController::listMessageWithFilter(3));
                pushCommunityScreen(app, driver, mailbox);
            },
            {
            } },
        {"MessageView", "empty",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto mailbox = std::make_shared<MessageView>();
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
                std::erase_if(online, [](const Player& p) { return !p.isReady(); });
                invite->setOnlineList(online);
                invite->showDataTableView();
                invite->hideLoadingScreen();
            },
            {
            } },
        {"RankingView", "",
            [](Application& app, UiDriver& driver) {
                signInForCommunityPages();
                auto ranking = pushCommunityScreen(app, driver, std::make_shared<RankingView>());
                std::vector<Ranking> rows;
                for (const auto& [game, info] : {std::pair {0, "Đại gia"}, std::pair {3, "Cao thủ Tiến lên"},
                         std::pair {5, "Cao thủ Cờ tướng"}, std::pair {1, "Cao thủ Caro"}}) {
                    Ranking row;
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
                list->onRequestDetail({"dai_gia_sg", 985000000, 1, 5400, 312, 120, 15, 4});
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
                platform::Button tab;
                tab.setTag(ProfileView::kAchievementsTab);
                profile->doChangeTab(tab);
                int32_t exp = 1200;
                for (int8_t game : ProfileView::achievementGames()) {
                    profile->onMyAchievementWithGameId(game, {game, exp, exp / 20, exp / 40, 3, 1});
                    exp += 350;
                }
                driver.advance(0.5);
            },
            {
            } },
        {"ProfileView", "provinces",
            [](Application& app, UiDriver& driver) {
                auto profile = openProfile(app, driver);
                profile->showProvinces({{1, "Hà Nội"}, {7, "Hải Phòng"}, {9, "Thừa Thiên Huế"}, {24, "Đà Nẵng"},
                    {50, "TP Hồ Chí Minh"}, {60, "Cần Thơ"}, {61, "Cà Mau"}});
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
});

} // namespace
