#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Chat.h"
#include "app/model/Player.h"
#include "app/model/Ranking.h"
#include "app/model/User.h"
#include "app/model/VuroMessage.h"
#include "app/ui/CustomLabel.h"
#include "app/ui/CustomUIActionSheetViewController.h"
#include "app/ui/RowMetrics.h"
#include "gallery/checks/Contrast.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/MemoryCredentialStore.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewTypes.h"
#include "platform/ui/TextField.h"
#include "screens/community/ChatView.h"
#include "screens/community/CommunityRow.h"
#include "screens/community/MessageView.h"
#include "screens/community/SMMessageViewTableCell.h"
#include "screens/community/FriendListView.h"
#include "screens/community/InviteFriendView.h"
#include "screens/community/PlayerDetailView.h"
#include "screens/community/ProfileView.h"
#include "screens/community/RankingView.h"
#include "screens/community/SubRankingView.h"
#include "screens/community/UserAchievementView.h"
#include "screens/community/UserDataView.h"
#include "screens/shop/AssetsView.h"
#include "support/MainLoopTest.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Idiom = platform::Device::Idiom;

// The lists and panels that screens build in code, shown on the phone and on
// the tablet: the tablet's are sized in proportion, and what they hold stays
// where it can be seen and used.
class DeviceSizedListsTest : public testing_support::MainLoopTest {
protected:
    DeviceSizedListsTest()
    {
        platform::UserDefaults::setStandardDirectory(settingsFolder.path());
        platform::CredentialStore::setSharedForTesting(std::make_unique<platform::MemoryCredentialStore>());
        auto me = std::make_shared<Player>();
        me->setIDDB(42);
        me->setName("binh");
        me->setMoney(5000);
        UIController::setMyInfo(me);
    }
    ~DeviceSizedListsTest() override
    {
        platform::HttpFetch::joinWorkersForTesting();
        runUntilIdle();
        UIController::resetForTesting();
        platform::Device::setIdiom(Idiom::Phone);
        platform::CredentialStore::setSharedForTesting(nullptr);
    }

    // The friend screen with Lan Anh its one friend, whose chat a tap on her
    // row has opened.
    std::shared_ptr<FriendListView> friendsChattingWithLanAnh()
    {
        auto friends = std::dynamic_pointer_cast<FriendListView>(ScreenRegistry::make("FriendListView"));
        if (!friends)
            return nullptr;
        friends->view();
        friends->setFriendList({samplePlayer(11, "lan_anh", "")});
        friends->forceReloadTableView();
        friends->tableViewDidSelectRowAtIndexPath(*friends->myTableView(), platform::IndexPath::forRow(0, 0));
        runUntilIdle();
        return friends;
    }

    // The profile screen made for the device in use, about to appear.
    static std::shared_ptr<ProfileView> profileAboutToAppear()
    {
        auto profile = std::dynamic_pointer_cast<ProfileView>(ScreenRegistry::make("ProfileView"));
        if (profile) {
            profile->view();
            profile->viewWillAppear(false);
        }
        return profile;
    }

    // The profile's five tab buttons, left to right.
    static constexpr const char* kProfileTabs[] = {
        "btnTabProfile", "btnTabOwner", "btnTabHistory", "btnTabTransaction", "btnTabStore"};

    static Player samplePlayer(int32_t id, const char* name, const char* status)
    {
        Player player;
        player.setIDDB(id);
        player.setName(name);
        player.setMoney(1250000);
        player.setAvatar(1);
        player.setIsReady(1);
        player.setExp(3200);
        player.userProfile().setStatus(status);
        return player;
    }

    // What a test puts in a screen's list before reading its first row.
    using Fill = std::function<void(platform::ViewController&)>;

    // Lan Anh as the one friend, saying the status given.
    static Fill oneFriend(const char* status)
    {
        return [status](platform::ViewController& screen) {
            auto& friends = dynamic_cast<FriendListView&>(screen);
            friends.setFriendList({samplePlayer(11, "lan_anh", status)});
            friends.forceReloadTableView();
        };
    }

    // One ranked player, saying the status given.
    static Fill oneRankedPlayer(const char* status)
    {
        return [status](platform::ViewController& screen) {
            auto& list = dynamic_cast<SubRankingView&>(screen);
            list.listSubRanking() = {samplePlayer(61, "dai_gia_sg", status)};
            list.forceReloadTableView();
        };
    }

    static void oneRankingCategory(platform::ViewController& screen)
    {
        auto& ranking = dynamic_cast<RankingView&>(screen);
        Ranking row;
        row.setGameId(0);
        row.setInfo("Đại gia");
        ranking.setListRanking({row});
        ranking.forceReloadTableView();
    }

    static void anAchievementForEveryGame(platform::ViewController& screen)
    {
        auto& achievements = dynamic_cast<UserAchievementView&>(screen);
        for (const int32_t game : achievements.listGameId())
            achievements.updateViewWithAchievement({game, 1200, 60, 30, 3, 1}, game);
        achievements.forceReloadTableView();
    }

    // The screen named, made for the device in use, its list filled and the
    // main loop run; null where no such screen is registered.
    std::shared_ptr<platform::ViewController> screenWithItsListFilled(const char* name, const Fill& fill)
    {
        auto screen = ScreenRegistry::make(name);
        if (screen) {
            screen->view();
            fill(*screen);
            runUntilIdle();
        }
        return screen;
    }

    static std::shared_ptr<platform::TableView> listOf(platform::ViewController& screen)
    {
        return std::dynamic_pointer_cast<platform::TableView>(screen.outletNamed("myTableView"));
    }

    // The first row of the named screen's list, once filled; null where the
    // screen, its list or the row is missing. The screen is kept in `screen`.
    auto firstRowOf(const char* name, const Fill& fill, std::shared_ptr<platform::ViewController>& screen)
    {
        screen = screenWithItsListFilled(name, fill);
        auto table = screen ? listOf(*screen) : nullptr;
        return table && table->dataSource()
            ? table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0))
            : nullptr;
    }

    testing_support::TemporaryDirectory settingsFolder;
};

struct RowMeasure {
    double height = 0;
    double largestText = 0;
};

bool inside(const platform::Rect& part, const platform::Rect& whole)
{
    return whole.containsInclusive(part.origin) && whole.containsInclusive({part.maxX(), part.maxY()});
}

// Where a label's text is drawn on its line: a label as wide as the row that
// puts a short text at its right end covers nothing at its left.
platform::Rect textFrame(const platform::Label& label)
{
    const auto frame = label.frame();
    const double width = std::min(frame.size.width, label.font().widthOf(label.text()));
    double x = frame.origin.x;
    if (label.textAlignment() == platform::TextAlignment::Right)
        x = frame.maxX() - width;
    else if (label.textAlignment() == platform::TextAlignment::Center)
        x = frame.origin.x + (frame.size.width - width) / 2;
    return {x, frame.origin.y, width, frame.size.height};
}

void collectViews(const platform::View& view, std::set<const platform::View*>& views)
{
    views.insert(&view);
    for (const auto& child : view.subviews())
        collectViews(*child, views);
}

void collectLabels(platform::View& view, std::vector<platform::Label*>& labels)
{
    for (const auto& child : view.subviews()) {
        if (auto* label = dynamic_cast<platform::Label*>(child.get()); label && !label->text().empty())
            labels.push_back(label);
        collectLabels(*child, labels);
    }
}

// Rows built in code: on the tablet each row is taller and its text larger, in
// proportion to the window, where the list's rows are not of one size on both
// (a friend's row is 60 points with the same fonts on both); no text starts
// under the row's avatar, and every text ends inside the list.
TEST_F(DeviceSizedListsTest, RowsAreSizedForTheDevice)
{
    struct Case {
        const char* screen;
        Fill fill;
        bool textScales;
        // The achievements' tablet rows hold their numbers side by side, in
        // less height than the phone's lines under one another.
        bool rowsScale = true;
    };
    const std::vector<Case> cases = {
        {"FriendListView", oneFriend("Đang chơi Tiến lên, phòng 2 bàn 5"), false, false},
        {"SubRankingView", oneRankedPlayer("Chào cả nhà, chúc mọi người cuối tuần vui vẻ"), true},
        {"RankingView", oneRankingCategory, true},
        {"UserAchievementView", anAchievementForEveryGame, true, false},
    };
    for (const auto& c : cases) {
        RowMeasure measured[2];
        for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
            platform::Device::setIdiom(idiom);
            SCOPED_TRACE(std::string(c.screen) + (idiom == Idiom::Pad ? " on the tablet" : " on the phone"));
            auto screen = screenWithItsListFilled(c.screen, c.fill);
            ASSERT_TRUE(screen);
            auto table = listOf(*screen);
            ASSERT_TRUE(table);
            ASSERT_TRUE(table->dataSource());
            const auto first = platform::IndexPath::forRow(0, 0);
            auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, first);
            ASSERT_TRUE(cell);
            auto& measure = measured[idiom == Idiom::Pad ? 1 : 0];
            const auto delegated
                = table->delegate() ? table->delegate()->tableViewHeightForRowAtIndexPath(*table, first) : std::nullopt;
            measure.height = delegated.value_or(table->rowHeight());
            cell->setFrame({0, 0, table->bounds().size.width, measure.height});
            cell->layoutIfNeeded();
            std::vector<platform::Label*> labels;
            collectLabels(*cell, labels);
            ASSERT_FALSE(labels.empty());
            // The row's avatar: its largest square picture.
            const platform::View* avatar = nullptr;
            for (const auto& part : cell->contentView().subviews()) {
                const auto size = part->frame().size;
                if (dynamic_cast<platform::ImageView*>(part.get()) && size.width == size.height
                    && (!avatar || size.width > avatar->frame().size.width))
                    avatar = part.get();
            }
            for (auto* label : labels) {
                measure.largestText = std::max(measure.largestText, label->font().pointSize());
                const auto frame = label->superview()->convertRectTo(textFrame(*label), cell.get());
                EXPECT_LE(frame.maxX(), table->bounds().size.width) << label->text() << " ends outside the list";
                if (avatar) {
                    EXPECT_FALSE(frame.intersects(avatar->frame())) << label->text() << " lies on the avatar";
                }
            }
        }
        SCOPED_TRACE(c.screen);
        if (c.rowsScale) {
            EXPECT_GE(measured[1].height, 1.5 * measured[0].height) << "row height";
        }
        if (c.textScales) {
            EXPECT_GE(measured[1].largestText, 1.5 * measured[0].largestText) << "text size";
        }
    }
}

// A mailbox row's text, of one line or two, keeps clear of the separators
// above and below it on both devices; a short text keeps the row's 50 points.
TEST_F(DeviceSizedListsTest, AMailboxRowsTextKeepsClearOfItsSeparators)
{
    const std::string shortText = "Chúc mừng năm mới!";
    const std::string longText
        = "Hệ thống sẽ bảo trì từ 2 giờ đến 4 giờ sáng thứ Hai. Mong các bạn thông cảm.";
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto screen = screenWithItsListFilled("MessageView", [&](platform::ViewController& shown) {
            MessageView::MessageList entries;
            for (const auto& text : {shortText, longText}) {
                auto entry = std::make_shared<VuroMessage>();
                entry->setType(MessageView::kServiceNotice);
                entry->setMessage(text);
                entries.push_back(std::move(entry));
            }
            UIController::setListMessage(entries);
            dynamic_cast<MessageView&>(shown).showMailList(MessageView::kServiceNotice, std::move(entries));
        });
        ASSERT_TRUE(screen);
        auto table = listOf(*screen);
        ASSERT_TRUE(table);
        for (int row : {0, 1}) {
            SCOPED_TRACE(row);
            const auto path = platform::IndexPath::forRow(row, 0);
            const double height = table->delegate()->tableViewHeightForRowAtIndexPath(*table, path).value_or(0);
            auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, path);
            ASSERT_TRUE(cell);
            cell->setFrame({0, 0, table->bounds().size.width, height});
            cell->layoutIfNeeded();
            const auto& text = cell->textLabel();
            const auto lines = text.drawnLines();
            ASSERT_FALSE(lines.empty());
            if (text.text() == shortText) {
                EXPECT_EQ(height, MessageView::kRowHeight);
                EXPECT_EQ(lines.size(), 1u);
            } else {
                EXPECT_EQ(lines.size(), 2u) << "the notice takes two lines";
            }
            const double top = text.convertPointTo(lines.front().origin, cell.get()).y;
            const double bottom = text.convertPointTo(lines.back().origin, cell.get()).y + text.font().lineHeight();
            const platform::View* separator = nullptr;
            for (const auto& part : cell->contentView().subviews()) {
                if (dynamic_cast<platform::ImageView*>(part.get()) && part->frame().size.height == 2)
                    separator = part.get();
            }
            ASSERT_TRUE(separator);
            EXPECT_EQ(separator->frame().maxY(), height) << "the separator at the row's foot";
            EXPECT_GE(top, 8) << "under the separator above";
            EXPECT_GE(separator->frame().minY() - bottom, 8) << "over the row's own separator";
            // A default row: its envelope at the picture's own size, at the
            // row's left margin and in its middle, the text right of it, and
            // nothing at the row's right end.
            const auto envelope = platform::Image::named("email_new.png");
            ASSERT_TRUE(envelope);
            EXPECT_EQ(cell->imageView().frame(),
                (platform::Rect {{10, (height - envelope->size().height) / 2}, envelope->size()}));
            EXPECT_EQ(text.frame().minX(), 10 + envelope->size().width + 10);
            EXPECT_EQ(cell->accessoryView(), nullptr);
        }
    }
}

// The rows' heights and their pieces' places, phone then tablet: the friend's
// status bubble, the ranking's avatar, rank and separator, the category's
// trophy, and each achievement's caption and number (on a line of its own on
// the phone, in a column of its own on the tablet).
TEST_F(DeviceSizedListsTest, RowsKeepTheirPlaces)
{
    struct Probe {
        const char* what;
        platform::Rect phone, tablet;
        // Finds the piece in a built row.
        std::function<const platform::View*(platform::TableViewCell&)> find;
    };
    struct Case {
        const char* screen;
        Fill fill;
        double phoneHeight, tabletHeight;
        std::vector<Probe> probes;
    };
    const auto pictureNamed = [](const char* name) {
        return [name](platform::TableViewCell& cell) -> const platform::View* {
            std::set<const platform::View*> views;
            collectViews(cell, views);
            for (const auto* view : views) {
                auto* picture = dynamic_cast<const platform::ImageView*>(view);
                if (picture && picture->image() && picture->image()->name() == name)
                    return view;
            }
            return nullptr;
        };
    };
    const auto labelReading = [](std::string text) {
        return [text](platform::TableViewCell& cell) -> const platform::View* {
            std::vector<platform::Label*> labels;
            collectLabels(cell, labels);
            for (auto* label : labels)
                if (label->text() == text)
                    return label;
            return nullptr;
        };
    };
    const auto emoticonLabelReading = [](std::string text) {
        return [text](platform::TableViewCell& cell) -> const platform::View* {
            std::set<const platform::View*> views;
            collectViews(cell, views);
            for (const auto* view : views)
                if (auto* label = dynamic_cast<const CustomLabel*>(view); label && label->text() == text)
                    return label;
            return nullptr;
        };
    };
    const std::vector<Case> cases = {
        // A friend's row: the phone's places on both devices but for the
        // name's, the money's and the separator's widths.
        {"FriendListView", oneFriend("Vui"), 60, 60,
            {{"status bubble", {45, 38, 0, 24}, {45, 38, 0, 24}, pictureNamed("friend_chat.png")},
                {"avatar", {0, 0, 50, 50}, {0, 0, 50, 50}, [](platform::TableViewCell& cell) -> const platform::View* {
                     for (const auto& part : cell.contentView().subviews())
                         if (dynamic_cast<const platform::ImageView*>(part.get()) && part->frame().size.width == part->frame().size.height)
                             return part.get();
                     return nullptr;
                 }},
                {"name", {55, 0, 350, 21}, {55, 0, 900, 21}, labelReading("lan_anh")},
                {"money", {55, 19, 184, 21}, {55, 19, 300, 21}, labelReading(CommunityRow::moneyText(1250000))},
                {"status", {55, 40, 0, 20}, {55, 40, 0, 20}, emoticonLabelReading("Vui")},
                {"separator", {29, 56, 422, 4}, {29, 56, 880, 4}, pictureNamed("line_server_list.png")}}},
        // The invitation list keeps the phone's places on both devices; its
        // status stands right of the avatar, whose foot it would cover at x 5.
        {"InviteFriendView",
            [](platform::ViewController& screen) {
                auto& invite = dynamic_cast<InviteFriendView&>(screen);
                invite.setOnlineList({samplePlayer(11, "lan_anh", "Vui")});
                invite.showDataTableView();
            },
            60, 60,
            {{"name", {55, 0, 350, 21}, {55, 0, 350, 21}, labelReading("lan_anh")},
                {"money", {55, 19, 184, 21}, {55, 19, 184, 21}, labelReading(CommunityRow::moneyText(1250000))},
                {"status", {55, 40, 382, 20}, {55, 40, 382, 20}, labelReading("Vui")},
                {"avatar", {0, 0, 50, 50}, {0, 0, 50, 50}, [](platform::TableViewCell& cell) -> const platform::View* {
                     for (const auto& part : cell.contentView().subviews())
                         if (dynamic_cast<const platform::ImageView*>(part.get()) && part->frame().size.width == part->frame().size.height)
                             return part.get();
                     return nullptr;
                 }}}},
        // A friend's message: the same places on both devices but for the time,
        // the bubble and the separator, which the tablet sets apart.
        {"FriendListView",
            [](platform::ViewController& screen) {
                auto entry = std::make_shared<VuroMessage>();
                entry->setType(FriendListView::kFriendMessages);
                entry->setFromName("lan_anh");
                entry->setMessage("Chào");
                entry->setTime(1765700000000);
                dynamic_cast<FriendListView&>(screen).showMailList(FriendListView::kFriendMessages, {entry});
            },
            60, 60,
            {{"number", {20, 10, 40, 40}, {20, 10, 40, 40}, labelReading("1")},
                {"name", {55, 0, 350, 21}, {55, 0, 350, 21}, labelReading("lan_anh")},
                {"time", {250, 0, 200, 21}, {800, 0, 200, 21}, labelReading(Util::getDateWithLong(1765700000000))},
                {"bubble", {40, 20, 0, 40}, {45, 19, 0, 40}, pictureNamed("friend_chat.png")},
                {"separator", {29, 56, 422, 4}, {29, 56, 880, 4}, pictureNamed("line_server_list.png")}}},
        {"SubRankingView", oneRankedPlayer(""), 50, 100,
            {{"rank", {0, 10, 470, 32}, {0, 30, 996, 40}, labelReading("1")},
                {"avatar", {0, 0, 50, 50}, {12, 10, 80, 80}, [](platform::TableViewCell& cell) -> const platform::View* {
                     for (const auto& part : cell.contentView().subviews())
                         if (dynamic_cast<const platform::ImageView*>(part.get()) && part->frame().size.width == part->frame().size.height)
                             return part.get();
                     return nullptr;
                 }},
                {"separator", {10, 48, 460, 2}, {16, 98, 992, 2}, pictureNamed("line_server_list.png")}}},
        {"RankingView", oneRankingCategory, 40, 96,
            {{"trophy", {5, 5, 30, 30}, {16, 20, 56, 56}, pictureNamed("icon-thanh-tich.png")},
                {"separator", {10, 38, 460, 2}, {16, 94, 992, 2}, pictureNamed("line_server_list.png")}}},
        {"UserAchievementView", anAchievementForEveryGame, 150, 116,
            {{"experience", {150, 25, 400, 22}, {32, 52, 192, 44}, labelReading("1200")},
                {"give-ups", {150, 125, 400, 22}, {800, 52, 192, 44}, labelReading("1")},
                {"give-ups caption", {0, 125, 150, 22}, {800, 18, 192, 28},
                    labelReading(Resources::getInstance().textOrEmpty("VURO_giveup"))}}},
    };
    for (const auto& c : cases) {
        for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
            platform::Device::setIdiom(idiom);
            const bool pad = idiom == Idiom::Pad;
            SCOPED_TRACE(std::string(c.screen) + (pad ? " on the tablet" : " on the phone"));
            auto screen = screenWithItsListFilled(c.screen, c.fill);
            ASSERT_TRUE(screen);
            auto table = listOf(*screen);
            ASSERT_TRUE(table && table->dataSource() && table->delegate());
            const auto first = platform::IndexPath::forRow(0, 0);
            EXPECT_EQ(table->delegate()->tableViewHeightForRowAtIndexPath(*table, first), pad ? c.tabletHeight : c.phoneHeight);
            auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, first);
            ASSERT_TRUE(cell);
            for (const auto& probe : c.probes) {
                SCOPED_TRACE(probe.what);
                const auto* piece = probe.find(*cell);
                ASSERT_TRUE(piece);
                auto frame = piece->superview()->convertRectTo(piece->frame(), cell.get());
                auto expected = pad ? probe.tablet : probe.phone;
                // A bubble is as wide as its words.
                if (expected.size.width == 0)
                    expected.size.width = frame.size.width;
                // The phone's achievement lines stand in a box 20 from the row's left.
                if (std::string(c.screen) == "UserAchievementView" && !pad)
                    expected.origin.x += 20;
                EXPECT_EQ(frame, expected);
            }
        }
    }
}

// A row of either list is finished by its separator, drawn over what the row
// holds; a friend's status is written in white, centred.
TEST_F(DeviceSizedListsTest, ARowEndsWithItsSeparatorAndAStatusIsWhite)
{
    const auto endsWithSeparator = [](platform::TableViewCell& cell) {
        const auto& parts = cell.contentView().subviews();
        ASSERT_FALSE(parts.empty());
        auto* last = dynamic_cast<const platform::ImageView*>(parts.back().get());
        ASSERT_NE(last, nullptr);
        ASSERT_TRUE(last->image());
        EXPECT_EQ(last->image()->name(), "line_server_list.png");
    };
    const auto aMessage = [](platform::ViewController& screen) {
        auto entry = std::make_shared<VuroMessage>();
        entry->setType(FriendListView::kFriendMessages);
        entry->setFromName("lan_anh");
        entry->setMessage("Chào");
        dynamic_cast<FriendListView&>(screen).showMailList(FriendListView::kFriendMessages, {entry});
    };
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        for (const Fill& fill : {oneFriend("Vui"), Fill(aMessage)}) {
            auto screen = screenWithItsListFilled("FriendListView", fill);
            ASSERT_TRUE(screen);
            auto table = listOf(*screen);
            ASSERT_TRUE(table);
            auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
            ASSERT_TRUE(cell);
            endsWithSeparator(*cell);
        }
        auto screen = screenWithItsListFilled("FriendListView", oneFriend("Vui"));
        auto table = listOf(*screen);
        auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
        std::set<const platform::View*> views;
        collectViews(*cell, views);
        const CustomLabel* status = nullptr;
        for (const auto* view : views)
            if (auto* label = dynamic_cast<const CustomLabel*>(view); label && label->text() == "Vui")
                status = label;
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->textColor(), platform::Color::white());
        EXPECT_EQ(status->textAlignment(), platform::TextAlignment::Center);
    }
}

// A chat tab is 90 by 24 on both devices, its title whole inside it with room
// at each end even for a nine-letter name, in the strip that holds four of them.
TEST_F(DeviceSizedListsTest, ChatTabsAreNinetyByTwentyFourWithTheirTitlesWhole)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto friends = friendsChattingWithLanAnh();
        ASSERT_TRUE(friends);
        ASSERT_EQ(friends->listButtonChatView().size(), 1U);
        auto& tab = *friends->listButtonChatView()[0];
        EXPECT_EQ(tab.frame(), (platform::Rect {0, 0, 90, 24}));
        if (idiom == Idiom::Pad) {
            // On the tablet the title takes the list tab's type, bold 12, and
            // leaves room at both ends.
            EXPECT_LE(tab.titleLabel().font().sizeOf("minh_tuan").width,
                tab.frame().size.width - 2 * platform::Button::kLeftTitleInset);
            EXPECT_EQ(tab.titleLabel().font(), platform::Font::boldSystemFont(12));
            ASSERT_TRUE(friends->btnTabFriend());
            EXPECT_EQ(tab.titleLabel().font(), friends->btnTabFriend()->titleLabel().font());
        } else {
            // On the phone the button's own bold 15, the name whole in the tab.
            EXPECT_EQ(tab.titleLabel().font(), platform::Font::boldSystemFont(15));
            EXPECT_LE(tab.titleLabel().font().sizeOf("minh_tuan").width, tab.frame().size.width);
        }
        EXPECT_EQ(tab.titleColorForState(platform::ControlStates::Normal), platform::Color::white());
        ASSERT_TRUE(friends->scrollView());
        EXPECT_GE(friends->scrollView()->frame().size.height, 24);
        EXPECT_GE(friends->scrollView()->frame().size.width, 4 * 90);
    }
}

// The chat panel fills the friend screen's list area: its text field and send
// button are inside the window on both devices, so a line can be typed and sent.
TEST_F(DeviceSizedListsTest, TheChatPanelsFieldAndSendButtonAreInsideTheWindow)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto friends = friendsChattingWithLanAnh();
        ASSERT_TRUE(friends);
        auto& root = friends->view();
        ASSERT_EQ(friends->listChatView().count("lan_anh"), 1U);
        auto& panel = *friends->listChatView().at("lan_anh");
        const platform::Rect window {{0, 0}, platform::Device::screenSize()};
        for (const char* outlet : {"txtChat", "btnSend"}) {
            auto part = panel.outletNamed(outlet);
            ASSERT_TRUE(part) << outlet;
            const auto frame = part->superview()->convertRectTo(part->frame(), &root);
            EXPECT_TRUE(inside(frame, window)) << outlet << " reaches " << frame.maxX() << ", " << frame.maxY();
            const auto inPanel = part->superview()->convertRectTo(part->frame(), &panel.view());
            EXPECT_TRUE(inside(inPanel, panel.view().bounds())) << outlet << " is cut off by its panel";
        }
    }
}

// On the tablet the panel's close button is titled in the type of its send
// button, not a size of its own.
TEST_F(DeviceSizedListsTest, TheTabletChatPanelsCloseButtonTakesTheSendButtonsType)
{
    platform::Device::setIdiom(Idiom::Pad);
    auto friends = friendsChattingWithLanAnh();
    ASSERT_TRUE(friends);
    friends->view();
    ASSERT_EQ(friends->listChatView().count("lan_anh"), 1U);
    auto& panel = *friends->listChatView().at("lan_anh");
    auto close = std::dynamic_pointer_cast<platform::Button>(panel.outletNamed("btnClose"));
    auto send = std::dynamic_pointer_cast<platform::Button>(panel.outletNamed("btnSend"));
    ASSERT_TRUE(close && send);
    EXPECT_EQ(close->titleLabel().font(), send->titleLabel().font());
}

// The ranking's player card can be used on both devices: a touch at the
// centre of each of its buttons reaches that button from the screen's view.
TEST_F(DeviceSizedListsTest, ThePlayerCardsButtonsTakeTouchesOverTheRanking)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto list = std::dynamic_pointer_cast<SubRankingView>(ScreenRegistry::make("SubRankingView"));
        ASSERT_TRUE(list);
        auto& root = list->view();
        root.setFrame({{0, 0}, platform::Device::screenSize()});
        list->listSubRanking() = {samplePlayer(61, "dai_gia_sg", "")};
        list->forceReloadTableView();
        list->onRequestDetail({"dai_gia_sg", 985000000, 1, 5400, 312, 120, 15, 4});
        advance(1.0); // the card has slid in
        auto& sheet = *list->playerDetailView()->actionSheetView();
        int buttons = 0;
        for (const auto& part : sheet.subviews()) {
            auto* button = dynamic_cast<platform::Button*>(part.get());
            if (!button)
                continue;
            ++buttons;
            const auto frame = sheet.convertRectTo(button->frame(), &root);
            const platform::Point centre {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
            const platform::View* hit = root.hitTest(centre);
            while (hit && hit != button)
                hit = hit->superview();
            EXPECT_EQ(hit, button) << "a button at " << centre.x << ", " << centre.y << " takes no touch";
        }
        EXPECT_EQ(buttons, 2);
    }
}

// A ranking row's status line is drawn in black, its name in white: the list
// under the row, seen through it, reads both at 4.5:1 or better on both devices.
TEST_F(DeviceSizedListsTest, ARankingRowsBlackStatusAndWhiteNameReadOnItsList)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto screen = screenWithItsListFilled("SubRankingView", oneRankedPlayer("Chào cả nhà"));
        ASSERT_TRUE(screen);
        auto table = listOf(*screen);
        ASSERT_TRUE(table && table->dataSource());
        auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
        ASSERT_TRUE(cell);
        std::vector<platform::Label*> labels;
        collectLabels(*cell, labels);
        const platform::Label* name = nullptr;
        const CustomLabel* status = nullptr;
        for (const auto* label : labels) {
            if (label->text() == "dai_gia_sg")
                name = label;
        }
        std::function<void(const platform::View&)> findStatus = [&](const platform::View& view) {
            for (const auto& child : view.subviews()) {
                if (const auto* custom = dynamic_cast<const CustomLabel*>(child.get()); custom && custom->text() == "Chào cả nhà")
                    status = custom;
                findStatus(*child);
            }
        };
        findStatus(*cell);
        ASSERT_TRUE(name && status);
        // Nothing between the texts and the list paints over it.
        for (const platform::View* view = status->superview(); view && view != table.get(); view = view->superview())
            EXPECT_TRUE(view->backgroundColor().isClear()) << view->className();
        const platform::Color list = table->backgroundColor();
        EXPECT_EQ(list.a, 1.0);
        EXPECT_GE(gallery::Contrast::ratio(list, platform::Color::black()), 4.5);
        EXPECT_GE(gallery::Contrast::ratio(list, name->textColor()), 4.5);
    }
}

// Chat bubbles lie on whole points, so that the pieces of their stretched
// picture meet with no gap showing the list through the bubble.
TEST_F(DeviceSizedListsTest, ChatBubblesLieOnWholePoints)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto friends = friendsChattingWithLanAnh();
        ASSERT_TRUE(friends);
        auto& panel = *friends->listChatView().at("lan_anh");
        Chat mine;
        mine.setName("binh");
        mine.setContent("Chào Lan, vào bàn 5 nhé :)");
        mine.setIsMe(1);
        panel.arrChat() = {mine};
        panel.reloadChats();
        runUntilIdle();
        auto& table = *panel.tblContent();
        auto cell = std::dynamic_pointer_cast<SMMessageViewTableCell>(
            table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0)));
        ASSERT_TRUE(cell);
        const auto frame = cell->bgImageView()->frame();
        for (const double edge : {frame.minX(), frame.minY(), frame.maxX(), frame.maxY()})
            EXPECT_EQ(edge, std::round(edge)) << frame.minX() << ", " << frame.minY() << " " << frame.size.width << "x"
                                              << frame.size.height;
    }
}

// A chat line's bubble: the text measured in bold 13 within 360 x 24, widened
// by 20 and 8 per emoticon; the user's own lines end 20 short of x 390 (phone)
// or 800 (tablet), the other user's start at x 20, both 25 down a 60-point row
// on both devices; the sender's name at (10, 10) in the system font of 11.
TEST_F(DeviceSizedListsTest, ChatBubblesStandWhereTheirLinesSayOnBothDevices)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        const bool pad = idiom == Idiom::Pad;
        SCOPED_TRACE(pad ? "tablet" : "phone");
        auto friends = friendsChattingWithLanAnh();
        ASSERT_TRUE(friends);
        auto& panel = *friends->listChatView().at("lan_anh");
        EXPECT_EQ(panel.view().frame(), pad ? platform::Rect(0, 0, 980, 720) : platform::Rect(0, 0, 460, 255));
        Chat mine;
        mine.setName("binh");
        mine.setContent("Chào Lan :) :D :(");
        mine.setIsMe(1);
        Chat hers;
        hers.setName("lan_anh");
        hers.setContent("Ok");
        panel.arrChat() = {mine, hers};
        panel.reloadChats();
        runUntilIdle();
        auto& table = *panel.tblContent();
        EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0)), 60);
        const auto bold13 = platform::Font::boldSystemFont(13);
        for (const auto& [row, line] : {std::pair {0, mine}, std::pair {1, hers}}) {
            SCOPED_TRACE(row);
            auto cell = std::dynamic_pointer_cast<SMMessageViewTableCell>(
                table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(row, 0)));
            ASSERT_TRUE(cell);
            const double emoticons = row == 0 ? 3 : 0;
            EXPECT_EQ(cell->messageContentView()->numOfEmos(), emoticons);
            const double w = bold13.widthOf(line.content()) + 20 + 8 * emoticons;
            const double h = bold13.lineHeight() + 20;
            const double x = row == 0 ? (pad ? 800 : 390) - w - 20 : 20;
            const auto text = cell->messageContentView()->frame();
            EXPECT_NEAR(text.origin.x, x, 0.01);
            EXPECT_EQ(text.origin.y, 25);
            EXPECT_NEAR(text.size.width, w, 0.01);
            EXPECT_NEAR(text.size.height, h, 0.01);
            const auto bubble = cell->bgImageView()->frame();
            EXPECT_NEAR(bubble.origin.x, x - 20, 1);
            EXPECT_EQ(bubble.origin.y, 25);
            EXPECT_NEAR(bubble.size.width, w + 20, 1);
            ASSERT_TRUE(cell->bgImageView()->image());
            EXPECT_EQ(cell->bgImageView()->image()->name(), row == 0 ? "me_chat.png" : "friend_chat.png");
            const auto& sender = *cell->senderAndTimeLabel();
            EXPECT_EQ(sender.frame(), pad ? platform::Rect(10, 10, 700, 16) : platform::Rect(10, 10, 380, 16));
            EXPECT_EQ(sender.font().pointSize(), 11);
            EXPECT_FALSE(sender.font().isBold());
            EXPECT_EQ(sender.textAlignment(), row == 0 ? platform::TextAlignment::Right : platform::TextAlignment::Left);
        }
    }
}

// A text measures 0 x 0 when there is none, and its bubble takes the 20-point
// margin all the same: an empty chat line, a message row that shows no text
// (a stranger's chat among the friends' messages), a friend with no status.
TEST_F(DeviceSizedListsTest, AnEmptyTextStillTakesItsBubblesMargin)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        const bool pad = idiom == Idiom::Pad;
        SCOPED_TRACE(pad ? "tablet" : "phone");
        {
            auto friends = friendsChattingWithLanAnh();
            ASSERT_TRUE(friends);
            auto& panel = *friends->listChatView().at("lan_anh");
            Chat mine;
            mine.setName("binh");
            mine.setIsMe(1);
            Chat hers;
            hers.setName("lan_anh");
            panel.arrChat() = {mine, hers};
            panel.reloadChats();
            runUntilIdle();
            auto& table = *panel.tblContent();
            for (const int row : {0, 1}) {
                SCOPED_TRACE(row);
                auto cell = std::dynamic_pointer_cast<SMMessageViewTableCell>(
                    table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(row, 0)));
                ASSERT_TRUE(cell);
                const double x = row == 0 ? (pad ? 800 : 390) - 20 - 20 : 20;
                EXPECT_EQ(cell->messageContentView()->frame(), platform::Rect(x, 25, 20, 20));
                EXPECT_EQ(cell->bgImageView()->frame(), platform::Rect(x - 20, 25, 40, 20));
            }
        }
        {
            auto friends = std::dynamic_pointer_cast<FriendListView>(ScreenRegistry::make("FriendListView"));
            ASSERT_TRUE(friends);
            friends->view();
            friends->showMailList(FriendListView::kFriendMessages, {});
            auto chat = std::make_shared<VuroMessage>();
            chat->setType(FriendListView::kStrangerMessages);
            chat->setFromID(77);
            chat->setFromName("la");
            chat->setMessage("Chào bạn");
            friends->onChatFromWithMessage(chat);
            runUntilIdle();
            ASSERT_EQ(friends->listMessage().size(), 1u);
            auto& table = *friends->myTableView();
            auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, platform::IndexPath::forRow(0, 0));
            ASSERT_TRUE(cell);
            const platform::View* bubble = nullptr;
            const CustomLabel* text = nullptr;
            for (const auto& part : cell->contentView().subviews()) {
                if (auto* picture = dynamic_cast<const platform::ImageView*>(part.get());
                    picture && picture->image() && picture->image()->name() == "friend_chat.png")
                    bubble = picture;
                if (auto* label = dynamic_cast<const CustomLabel*>(part.get()))
                    text = label;
            }
            ASSERT_TRUE(bubble && text);
            EXPECT_EQ(text->text(), "");
            EXPECT_EQ(bubble->frame(), pad ? platform::Rect(45, 19, 20, 40) : platform::Rect(40, 20, 20, 40));
            EXPECT_EQ(text->frame(), pad ? platform::Rect(55, 19, 20, 40) : platform::Rect(50, 26, 20, 24));
        }
        {
            auto screen = screenWithItsListFilled("FriendListView", oneFriend(""));
            ASSERT_TRUE(screen);
            auto table = listOf(*screen);
            ASSERT_TRUE(table);
            auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
            ASSERT_TRUE(cell);
            const CustomLabel* status = nullptr;
            for (const auto& part : cell->contentView().subviews()) {
                auto* picture = dynamic_cast<const platform::ImageView*>(part.get());
                EXPECT_FALSE(picture && picture->image() && picture->image()->name() == "friend_chat.png")
                    << "no bubble behind an empty status";
                if (auto* label = dynamic_cast<const CustomLabel*>(part.get()))
                    status = label;
            }
            ASSERT_TRUE(status);
            EXPECT_EQ(status->frame(), platform::Rect(55, 40, 20, 20));
        }
    }
}

// A friend's row: the avatar is laid last but for the separator, over the
// status bubble's left corner.
TEST_F(DeviceSizedListsTest, AFriendsAvatarLiesOverTheStatusBubble)
{
    auto screen = screenWithItsListFilled("FriendListView", oneFriend("Vui"));
    ASSERT_TRUE(screen);
    auto table = listOf(*screen);
    ASSERT_TRUE(table);
    auto cell = table->dataSource()->tableViewCellForRowAtIndexPath(*table, platform::IndexPath::forRow(0, 0));
    ASSERT_TRUE(cell);
    const auto& parts = cell->contentView().subviews();
    std::optional<std::size_t> bubble, status, avatar;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto* picture = dynamic_cast<const platform::ImageView*>(parts[i].get());
        if (picture && picture->image() && picture->image()->name() == "friend_chat.png")
            bubble = i;
        else if (picture && parts[i]->frame() == platform::Rect(0, 0, 50, 50))
            avatar = i;
        if (dynamic_cast<const CustomLabel*>(parts[i].get()))
            status = i;
    }
    ASSERT_TRUE(bubble && status && avatar);
    EXPECT_TRUE(parts[*bubble]->frame().intersects(parts[*avatar]->frame()));
    EXPECT_GT(*avatar, *bubble);
    EXPECT_GT(*avatar, *status);
    EXPECT_EQ(*avatar, parts.size() - 2) << "under the separator only";
}

// A friend's row on either device: name and money in bold 16, the status in
// system 12, whose words are drawn whole above the separator at y 56.
TEST_F(DeviceSizedListsTest, AFriendsStatusIsWrittenAboveTheRowsSeparator)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        std::shared_ptr<platform::ViewController> screen;
        auto cell = firstRowOf("FriendListView", oneFriend("Đang chơi Tiến lên, phòng 2 bàn 5"), screen);
        ASSERT_TRUE(cell);
        const CustomLabel* status = nullptr;
        const platform::View* separator = nullptr;
        std::vector<platform::Label*> labels;
        collectLabels(*cell, labels);
        for (const auto& part : cell->contentView().subviews()) {
            if (auto* label = dynamic_cast<const CustomLabel*>(part.get()))
                status = label;
            auto* picture = dynamic_cast<const platform::ImageView*>(part.get());
            if (picture && picture->image() && picture->image()->name() == "line_server_list.png")
                separator = part.get();
        }
        ASSERT_TRUE(status && separator);
        EXPECT_EQ(separator->frame().minY(), 56);
        EXPECT_EQ(status->font(), platform::Font::systemFont(12));
        for (const auto& piece : status->drawnPieces())
            EXPECT_LE(status->frame().minY() + piece.frame.maxY(), separator->frame().minY()) << piece.text;
        for (auto* label : labels) {
            if (label->text() == "lan_anh" || label->text() == CommunityRow::moneyText(1250000)) {
                EXPECT_EQ(label->font(), platform::Font::boldSystemFont(16)) << label->text();
            }
        }
    }
}

// The emoticon grid: 22 x 22 buttons at x = (i mod c) x 26 + 10, y = (i div c)
// x 22 + 2, c being 17 on the phone and 40 on the tablet.
TEST_F(DeviceSizedListsTest, EmoticonsStandOnATwentySixPointPitch)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        const int perRow = idiom == Idiom::Pad ? 40 : 17;
        SCOPED_TRACE(perRow);
        auto friends = friendsChattingWithLanAnh();
        ASSERT_TRUE(friends);
        auto& panel = *friends->listChatView().at("lan_anh");
        int seen = 0;
        for (const auto& part : panel.viewChat()->subviews()) {
            const int i = part->tag() - ChatView::kEmoticonTag;
            if (i < 0)
                continue;
            ++seen;
            EXPECT_EQ(part->frame(), platform::Rect((i % perRow) * 26 + 10, (i / perRow) * 22 + 2, 22, 22)) << i;
        }
        EXPECT_EQ(seen, static_cast<int>(Resources::getInstance().xDictEmotion().size()));
    }
}

// Each profile adds a tinted bar at (80, 60, 300, 8) of the scroll view: red
// above 0.9, yellow above 0.5, else green (27, 175, 57); the bars of earlier
// profiles stay under it. The scroll content is 420 x 400 and no caption
// carries the level.
TEST_F(DeviceSizedListsTest, EachProfileAddsATintedLevelBar)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto fields = std::dynamic_pointer_cast<UserDataView>(ScreenRegistry::make("UserDataView"));
        ASSERT_TRUE(fields);
        fields->view();
        auto& scroll = *fields->scrollView();
        EXPECT_EQ(scroll.contentSize(), (platform::Size {420, 400}));
        EXPECT_FALSE(fields->outletNamed("lblLevel"));
        struct Case {
            int32_t percent;
            platform::Color tint;
        };
        const Case cases[] = {{91, platform::Color::red()}, {90, platform::Color::yellow()}, {51, platform::Color::yellow()},
            {50, platform::Color::rgb(27, 175, 57)}, {0, platform::Color::rgb(27, 175, 57)}};
        std::size_t shown = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.percent);
            User user;
            user.setPercent(c.percent);
            fields->updateViewWithUserData(user);
            std::vector<const platform::ProgressView*> bars;
            for (const auto& part : scroll.subviews())
                if (auto* bar = dynamic_cast<const platform::ProgressView*>(part.get()))
                    bars.push_back(bar);
            ASSERT_EQ(bars.size(), ++shown) << "earlier bars stay";
            EXPECT_EQ(bars.back()->frame(), (platform::Rect {80, 60, 300, 8}));
            EXPECT_DOUBLE_EQ(bars.back()->progress(), c.percent / 100.0);
            EXPECT_EQ(bars.back()->progressTintColor(), c.tint);
        }
        // No field of the form lies on the bar.
        for (const auto& part : scroll.subviews()) {
            if (dynamic_cast<const platform::ProgressView*>(part.get()) || part->isHidden())
                continue;
            EXPECT_FALSE(part->frame().intersects({80, 60, 300, 8})) << part->outletName();
        }
    }
}

// The belongings menu: three rows of 50 points on both devices, each a row text
// in the system font of 15, white, beside "full.png", parted by the table's lines.
TEST_F(DeviceSizedListsTest, TheBelongingsRowsAreFiftyPointsWithTheFullPicture)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto assets = std::dynamic_pointer_cast<AssetsView>(ScreenRegistry::make("AssetsView"));
        ASSERT_TRUE(assets);
        assets->view();
        runUntilIdle();
        auto& table = *assets->myTableView();
        ASSERT_EQ(table.dataSource()->tableViewNumberOfRowsInSection(table, 0), 3);
        // The table's own lines part the rows.
        EXPECT_EQ(table.separatorStyle(), platform::TableViewCellSeparatorStyle::SingleLine);
        for (int row = 0; row < 3; ++row) {
            const auto path = platform::IndexPath::forRow(row, 0);
            EXPECT_EQ(table.delegate()->tableViewHeightForRowAtIndexPath(table, path), 50);
            auto cell = table.dataSource()->tableViewCellForRowAtIndexPath(table, path);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->textLabel().font().pointSize(), 15);
            EXPECT_FALSE(cell->textLabel().font().isBold());
            EXPECT_EQ(cell->textLabel().textColor(), platform::Color::white());
            ASSERT_TRUE(cell->imageView().image());
            EXPECT_EQ(cell->imageView().image()->name(), "full.png");
            EXPECT_FALSE(cell->accessoryView()) << "no chevron";
            std::set<const platform::View*> views;
            collectViews(cell->contentView(), views);
            for (const auto* view : views) {
                auto* picture = dynamic_cast<const platform::ImageView*>(view);
                EXPECT_FALSE(picture && picture->image() && picture->image()->name() == "line_server_list.png");
            }
        }
    }
}

// Every tab of the profile opens its panel under the tab strip, never over it.
TEST_F(DeviceSizedListsTest, TheProfilePanelLiesUnderItsTabStrip)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto profile = profileAboutToAppear();
        ASSERT_TRUE(profile);
        auto& root = profile->view();
        std::set<const platform::View*> before;
        collectViews(root, before);
        platform::Button tab;
        tab.setTag(ProfileView::kAchievementsTab);
        profile->doChangeTab(tab);
        runUntilIdle();
        std::set<const platform::View*> after;
        collectViews(root, after);
        const platform::View* shown = nullptr;
        for (const auto* view : after)
            if (!before.count(view) && before.count(view->superview()))
                shown = view;
        ASSERT_TRUE(shown) << "no panel was shown";
        const auto panel = shown->superview()->convertRectTo(shown->frame(), &root);
        for (const char* strip : kProfileTabs) {
            auto button = profile->outletNamed(strip);
            ASSERT_TRUE(button) << strip;
            EXPECT_GE(panel.minY(), button->superview()->convertRectTo(button->frame(), &root).maxY()) << strip;
        }
        EXPECT_LE(panel.maxY(), platform::Device::screenSize().height);
        // Every tab's panel takes the same place, under the strip.
        EXPECT_EQ(panel, idiom == Idiom::Pad ? platform::Rect(0, 70, 1024, 688) : platform::Rect(0, 60, 480, 260));
    }
}

// The five tabs stand inside the bar behind them, under its rim and as far from
// its left end as from its right, so the chosen tab's mark never pokes above the
// bar nor sits nearer one end than the other.
TEST_F(DeviceSizedListsTest, TheProfileTabsLieInsideTheirBar)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        auto profile = profileAboutToAppear();
        ASSERT_TRUE(profile);
        auto& root = profile->view();
        profile->viewDidAppear(false);
        // The phone's bar grows and its tabs fade in first.
        advance(3.0);
        runUntilIdle();
        auto bar = profile->outletNamed("profile_menu");
        ASSERT_TRUE(bar);
        const auto barFrame = bar->superview()->convertRectTo(bar->frame(), &root);
        std::optional<platform::Rect> first, last;
        for (const char* name : kProfileTabs) {
            auto tab = profile->outletNamed(name);
            ASSERT_TRUE(tab) << name;
            const auto frame = tab->superview()->convertRectTo(tab->frame(), &root);
            EXPECT_GT(frame.minY(), barFrame.minY()) << name << " reaches the bar's rim";
            EXPECT_LE(frame.maxY(), barFrame.maxY()) << name;
            EXPECT_GT(frame.minX(), barFrame.minX()) << name;
            EXPECT_LT(frame.maxX(), barFrame.maxX()) << name;
            if (!first)
                first = frame;
            last = frame;
        }
        ASSERT_TRUE(first && last);
        EXPECT_NEAR(first->minX() - barFrame.minX(), barFrame.maxX() - last->maxX(), 1.0);
    }
}

} // namespace

// An achievement line's captions and numbers are white on both devices.
TEST_F(DeviceSizedListsTest, AchievementCaptionsAndNumbersAreWhite)
{
    for (const auto idiom : {Idiom::Phone, Idiom::Pad}) {
        platform::Device::setIdiom(idiom);
        SCOPED_TRACE(idiom == Idiom::Pad ? "tablet" : "phone");
        std::shared_ptr<platform::ViewController> screen;
        auto cell = firstRowOf("UserAchievementView", anAchievementForEveryGame, screen);
        ASSERT_TRUE(cell);
        std::vector<platform::Label*> labels;
        collectLabels(*cell, labels);
        ASSERT_EQ(labels.size(), 10u) << "five captions and five numbers";
        for (const auto* label : labels)
            EXPECT_EQ(label->textColor(), platform::Color::white()) << label->text();
    }
}
