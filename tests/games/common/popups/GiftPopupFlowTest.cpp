#include "TablePopupsFlowTest.h"

#include "app/ResourceCaches.h"
#include "app/Resources.h"
#include "games/common/popups/GiftPageView.h"
#include "games/common/popups/menuGift.h"
#include "games/common/popups/menuPlayer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int8_t kShopSubCategories = 1;
constexpr int8_t kShopSubItems = 15;
constexpr int8_t kShopSubGive = 7;

transport::Message categories()
{
    return ReplyBytes(LobbyCommand::SC_SHOP).byte(14)
        .int32(21).utf("Hoa").int32(8)
        .int32(22).utf("Quà").int32(8)
        .int32(23).utf("Vui").int32(8)
        .received();
}

transport::Message items(int32_t category, int32_t totalPages, int32_t firstId, int count)
{
    ReplyBytes reply(LobbyCommand::SC_SHOP);
    reply.byte(kShopSubItems).int32(category).int32(totalPages);
    for (int i = 0; i < count; ++i)
        reply.int32(firstId + i).utf("gift").int32(100 + i);
    return reply.received();
}

// The next shop request with sub-command `sub`; others are passed over.
std::optional<transport::Message> shopRequest(testing_support::FakeGameServer& server, int8_t sub)
{
    for (;;) {
        auto request = server.expectRequest(LobbyCommand::CS_SHOP);
        if (!request || request->readByte() == sub)
            return request;
    }
}

std::vector<int32_t> itemButtonTags(GiftPageView& page)
{
    std::vector<int32_t> tags;
    for (const auto& subview : page.view().subviews()) {
        if (std::dynamic_pointer_cast<platform::Button>(subview))
            tags.push_back(subview->tag());
    }
    return tags;
}

class GiftPopupFlowTest : public TablePopupsFlowTest {
protected:
    // Taps the receiver's seat, then the seat menu's gift button: the gift
    // popup when both opened, else null.
    std::shared_ptr<menuGift> openGiftPopupFor(int32_t receiver)
    {
        EXPECT_TRUE(driver.tap(*table->btnSeat(table->getSeatFromID(receiver))));
        settle();
        auto menu = std::dynamic_pointer_cast<menuPlayer>(table->optionView());
        if (!menu || !isOpen(*menu, *table))
            return nullptr;
        EXPECT_TRUE(driver.tap(*driver.outlet<platform::Button>(*menu, "btnPresentGift")));
        settle();
        auto gifts = std::dynamic_pointer_cast<menuGift>(table->viewGift());
        return gifts && isOpen(*gifts, *table) ? gifts : nullptr;
    }

    // Sits at a Tiến lên table 3/4 with player 8 and opens the gift popup from
    // player 8's seat menu, answering the categories.
    // The popup for player 8 once it shows the first category's `count` gifts.
    std::shared_ptr<menuGift> openGiftsShowing(int count)
    {
        auto gifts = openGiftsForPlayer8();
        if (!gifts)
            return nullptr;
        EXPECT_TRUE(shopRequest(server, kShopSubItems));
        EXPECT_TRUE(server.send(items(21, 1, 300, count)));
        EXPECT_TRUE(waitUntil([&] { return !gifts->viewControllers().empty(); }));
        settle();
        return gifts;
    }

    std::shared_ptr<menuGift> openGiftsForPlayer8()
    {
        table = joinCardTable(3, 3, 4, kMe, { kMe, 8 });
        auto gifts = openGiftPopupFor(8);
        EXPECT_TRUE(gifts);
        auto asked = shopRequest(server, kShopSubCategories);
        EXPECT_TRUE(asked);
        if (asked) {
            EXPECT_EQ(asked->readInt(), 8);
            EXPECT_EQ(asked->readByte(), 0);
            EXPECT_EQ(asked->readByte(), 0);
        }
        EXPECT_TRUE(server.send(categories()));
        EXPECT_TRUE(waitUntil([&] { return gifts && !gifts->tabs().empty(); }));
        settle();
        return gifts;
    }

    // Opens the gift popup from the seat menu of `receiver` at `table` and
    // gives the panel's resting frame, or none when the popup did not open.
    std::optional<platform::Rect> giftPanelFor(int32_t receiver)
    {
        auto gifts = openGiftPopupFor(receiver);
        if (!gifts || !gifts->actionSheetView())
            return std::nullopt;
        const platform::Rect panel = gifts->actionSheetView()->frame();
        gifts->slideOut();
        settle();
        return panel;
    }

    // Moves the widgets of a display seat so that the highest starts at `top`.
    void moveSeatTo(int32_t seat, double top)
    {
        const std::shared_ptr<platform::View> parts[] = { table->btnSeat(seat), table->ava(seat), table->okMark(seat),
            table->lblName(seat), table->lblMoney(seat) };
        double highest = 1e9;
        for (const auto& part : parts)
            highest = std::min(highest, part->frame().minY());
        for (const auto& part : parts)
            part->setFrame(part->frame().offsetBy(0, top - highest));
    }

    std::shared_ptr<PopupCardTable> table;
};

TEST_F(GiftPopupFlowTest, AGiftChosenFromAPlayersSeatIsBoughtForHimAndThePopupCloses)
{
    auto gifts = openGiftsForPlayer8();
    ASSERT_TRUE(gifts);
    ASSERT_EQ(gifts->tabs().size(), 3u);
    // Along the panel's top edge from x 130, 50 points each, bold 12.
    EXPECT_EQ(gifts->tabs()[2]->frame(), (platform::Rect { 230, 0, 50, 20 }));
    EXPECT_EQ(gifts->tabs()[2]->titleLabel().font().pointSize(), 12);
    EXPECT_EQ(gifts->tabs()[0]->titleForState(platform::ControlStates::Normal), "Hoa");

    auto asked = shopRequest(server, kShopSubItems);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 21);
    EXPECT_EQ(asked->readByte(), 0);
    ASSERT_TRUE(server.send(items(21, 2, 300, 12)));
    ASSERT_TRUE(waitUntil([&] { return !gifts->viewControllers().empty(); }));
    settle();

    ASSERT_EQ(gifts->viewControllers().size(), 2u);
    auto page = gifts->viewControllers()[0];
    ASSERT_TRUE(page);
    // Twelve items: the first ten, in two rows of five.
    const auto tags = itemButtonTags(*page);
    ASSERT_EQ(tags.size(), 10u);
    EXPECT_EQ(tags.front(), 300);
    EXPECT_EQ(tags.back(), 309);
    // The second gift's price, under its 40-point cell.
    std::vector<std::shared_ptr<platform::Label>> prices;
    for (const auto& subview : page->view().subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview))
            prices.push_back(label);
    }
    ASSERT_EQ(prices.size(), 10u);
    EXPECT_EQ(prices[1]->text(), "101$");
    const platform::Point cell = GiftPageView::cellOrigin(page->view().frame().size, 0, 1);
    EXPECT_EQ(prices[1]->frame(), (platform::Rect { cell.x - 12, cell.y + 43, 55, 10 }));
    EXPECT_EQ(prices[1]->font().pointSize(), 10);

    std::shared_ptr<platform::Button> second;
    for (const auto& subview : page->view().subviews()) {
        if (subview->tag() == 301)
            second = std::dynamic_pointer_cast<platform::Button>(subview);
    }
    ASSERT_TRUE(second);
    EXPECT_TRUE(driver.tap(*second));
    auto bought = shopRequest(server, kShopSubGive);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->readByte(), 3);
    EXPECT_EQ(bought->readByte(), 4);
    EXPECT_EQ(bought->readInt(), 301);
    EXPECT_EQ(bought->readInt(), 8);
    settle();
    EXPECT_FALSE(isOpen(*gifts, *table));

    // Everyone at the table sees the gift beside its receiver.
    table->onShowGift(301, kMe, 8);
    settle();
    EXPECT_EQ(table->giftButtonsOf(8).size(), 1u);
}

TEST_F(GiftPopupFlowTest, EachPageIsAskedForAndCachedUnderThePageItAnswers)
{
    auto gifts = openGiftsForPlayer8();
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(shopRequest(server, kShopSubItems));
    ASSERT_TRUE(server.send(items(21, 3, 300, 10)));
    ASSERT_TRUE(waitUntil([&] { return !gifts->viewControllers().empty(); }));
    settle();

    // The dots move the grid to the second page, which is asked for as page 1.
    gifts->pageControl()->setCurrentPage(1);
    gifts->changePage(*gifts->pageControl());
    settle();
    auto asked = shopRequest(server, kShopSubItems);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 21);
    EXPECT_EQ(asked->readByte(), 1);
    ASSERT_TRUE(server.send(items(21, 3, 400, 3)));
    ASSERT_TRUE(waitUntil([&] { return gifts->viewControllers()[1] != nullptr; }));
    settle();

    auto& cache = Resources::getInstance().caches();
    ASSERT_TRUE(cache.getItemsOfGift(21, 0));
    ASSERT_TRUE(cache.getItemsOfGift(21, 1));
    EXPECT_EQ(cache.getItemsOfGift(21, 0)->itemList().front().itemId(), 300);
    EXPECT_EQ(cache.getItemsOfGift(21, 1)->itemList().front().itemId(), 400);
    // The page count is kept with the items.
    EXPECT_EQ(cache.getItemsOfGift(21, 0)->totalPage(), 3);
    auto second = gifts->viewControllers()[1];
    ASSERT_TRUE(second);
    // Three items fill the first three cells of the top row, on the second page.
    EXPECT_EQ(itemButtonTags(*second), (std::vector<int32_t> { 400, 401, 402 }));
    EXPECT_EQ(second->view().frame().origin.x, gifts->scrollView()->frame().size.width);
}

// An answer that no request of the popup asked for is kept under the page
// shown; on the tab shown it is the one selected, on another tab it waits.
TEST_F(GiftPopupFlowTest, AnAnswerToNoRequestIsKeptUnderThePageShown)
{
    auto gifts = openGiftsShowing(10);
    ASSERT_TRUE(gifts && !gifts->viewControllers().empty());

    auto& cache = Resources::getInstance().caches();
    ASSERT_TRUE(server.send(items(22, 1, 700, 2)));
    ASSERT_TRUE(waitUntil([&] { return cache.getItemsOfGift(22, 0).has_value(); }));
    EXPECT_EQ(cache.getItemsOfGift(22, 0)->itemList().front().itemId(), 700);
    ASSERT_TRUE(gifts->giftSelected());
    EXPECT_EQ(gifts->giftSelected()->categoryId(), 21);

    ASSERT_TRUE(server.send(items(21, 1, 800, 4)));
    ASSERT_TRUE(waitUntil([&] { return cache.getItemsOfGift(21, 0)->itemList().front().itemId() == 800; }));
    ASSERT_TRUE(gifts->giftSelected());
    EXPECT_EQ(gifts->giftSelected()->itemList().front().itemId(), 800);
}

// Two pages of one category asked before the first answer: the answers come in
// the order asked, each cached under its own page.
TEST_F(GiftPopupFlowTest, TwoPagesAskedBeforeEitherAnswerAreCachedUnderTheirOwnPages)
{
    auto gifts = openGiftsForPlayer8();
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(shopRequest(server, kShopSubItems));
    ASSERT_TRUE(server.send(items(21, 3, 300, 10)));
    ASSERT_TRUE(waitUntil([&] { return !gifts->viewControllers().empty(); }));
    settle();
    for (int page : { 1, 2 }) {
        gifts->pageControl()->setCurrentPage(page);
        gifts->changePage(*gifts->pageControl());
        settle();
        auto asked = shopRequest(server, kShopSubItems);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->readInt(), 21);
        EXPECT_EQ(asked->readByte(), page);
    }
    ASSERT_TRUE(server.send(items(21, 3, 400, 3)));
    ASSERT_TRUE(server.send(items(21, 3, 500, 3)));
    auto& cache = Resources::getInstance().caches();
    ASSERT_TRUE(waitUntil([&] { return cache.getItemsOfGift(21, 1) && cache.getItemsOfGift(21, 2); }));
    EXPECT_EQ(cache.getItemsOfGift(21, 1)->itemList().front().itemId(), 400);
    EXPECT_EQ(cache.getItemsOfGift(21, 2)->itemList().front().itemId(), 500);
}

// A gift's picture comes through the picture cache by its item id: the
// cache's waiting picture until the server sends its own.
TEST_F(GiftPopupFlowTest, AGiftShowsTheWaitingPictureUntilItsOwnArrives)
{
    auto gifts = openGiftsShowing(2);
    ASSERT_TRUE(gifts && !gifts->viewControllers().empty());
    auto page = gifts->viewControllers()[0];
    ASSERT_TRUE(page);
    std::vector<std::shared_ptr<platform::ImageView>> pictures;
    for (const auto& subview : page->view().subviews()) {
        if (auto picture = std::dynamic_pointer_cast<platform::ImageView>(subview))
            pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size(), 2u);
    const auto caption = [](const platform::ImageView& picture) -> std::string {
        for (const auto& part : picture.subviews())
            if (auto* label = dynamic_cast<const platform::Label*>(part.get()))
                return label->text();
        return {};
    };
    for (const auto& picture : pictures) {
        ASSERT_TRUE(picture->image());
        EXPECT_EQ(picture->image()->name(), ResourceCaches::kAvatarWaiting);
        EXPECT_EQ(caption(*picture), "");
    }

    // A 3 x 2 GIF for the first gift.
    ReplyBytes reply(LobbyCommand::SC_GET_IMAGE);
    reply.byte(4).int32(300).int16(10);
    for (uint8_t b : std::vector<uint8_t> { 'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0 })
        reply.byte(static_cast<int8_t>(b));
    ASSERT_TRUE(server.send(reply.received()));
    ASSERT_TRUE(waitUntil([&] { return pictures[0]->image() && pictures[0]->image()->size() == platform::Size { 3, 2 }; }));
    EXPECT_EQ(pictures[1]->image()->name(), ResourceCaches::kAvatarWaiting);
    EXPECT_EQ(caption(*pictures[0]), "") << "the arrived picture carries no caption";
}

TEST_F(GiftPopupFlowTest, TabsAskOnlyForWhatTheCacheLacks)
{
    auto gifts = openGiftsShowing(4);
    ASSERT_TRUE(gifts && !gifts->viewControllers().empty());

    EXPECT_TRUE(driver.tap(*gifts->tabs()[0])); // the active tab: nothing
    EXPECT_TRUE(driver.tap(*gifts->tabs()[1]));
    auto asked = shopRequest(server, kShopSubItems);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 22);
    EXPECT_EQ(gifts->viewingTabIndex(), 1);
    ASSERT_TRUE(server.send(items(22, 1, 500, 2)));
    ASSERT_TRUE(waitUntil([&] { return gifts->giftSelected() && gifts->giftSelected()->categoryId() == 22; }));
    settle();
    EXPECT_EQ(itemButtonTags(*gifts->viewControllers()[0]), (std::vector<int32_t> { 500, 501 }));

    // Back to the first category: served from the cache, no request.
    EXPECT_TRUE(driver.tap(*gifts->tabs()[0]));
    settle();
    EXPECT_EQ(itemButtonTags(*gifts->viewControllers()[0]), (std::vector<int32_t> { 300, 301, 302, 303 }));
    EXPECT_TRUE(driver.tap(*gifts->tabs()[1]));
    settle();
    // The only later shop request is the purchase below: no list was asked for again.
    EXPECT_TRUE(driver.tap(*gifts->viewControllers()[0]->view().subviews()[1]));
    auto next = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->readByte(), kShopSubGive);
}

// Until the new tab's first page answers, the items shown stay selected, and
// their page count still bounds the pages asked for.
TEST_F(GiftPopupFlowTest, ATabWaitingForItsItemsKeepsTheShownItemsAndTheirPageCount)
{
    auto gifts = openGiftsForPlayer8();
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(shopRequest(server, kShopSubItems));
    ASSERT_TRUE(server.send(items(21, 2, 300, 4)));
    ASSERT_TRUE(waitUntil([&] { return !gifts->viewControllers().empty(); }));
    settle();

    EXPECT_TRUE(driver.tap(*gifts->tabs()[1]));
    auto asked = shopRequest(server, kShopSubItems);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->readInt(), 22);
    ASSERT_TRUE(gifts->giftSelected());
    EXPECT_EQ(gifts->giftSelected()->categoryId(), 21);

    // Two pages shown: page 2 is not asked for, page 1 is.
    gifts->getItemsWithGift(22, 2);
    gifts->getItemsWithGift(22, 1);
    // A purchase from the page still shown marks the end of what was sent.
    EXPECT_TRUE(driver.tap(*gifts->viewControllers()[0]->view().subviews()[1]));
    auto next = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(next);
    ASSERT_EQ(next->readByte(), kShopSubItems);
    EXPECT_EQ(next->readInt(), 22);
    EXPECT_EQ(next->readByte(), 1);
    next = server.expectRequest(LobbyCommand::CS_SHOP);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->readByte(), kShopSubGive);
}

TEST_F(GiftPopupFlowTest, ARefusedGiftPutsNothingOnTheTableAndRaisesNoDialog)
{
    auto gifts = openGiftsForPlayer8();
    ASSERT_TRUE(gifts);
    ASSERT_TRUE(server.send(ReplyBytes(LobbyCommand::SC_SHOP).byte(kShopSubGive).byte(1).utf("Bạn không đủ tiền").received()));
    ASSERT_TRUE(waitUntil([&] { return log.contains("The gift was refused: Bạn không đủ tiền"); }));
    settle();
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_TRUE(table->giftButtonsOf(8).empty());
}

TEST(GiftPageGridTest, CellsSpreadEvenlyOverThePage)
{
    const platform::Point first = GiftPageView::cellOrigin({ 480, 200 }, 0, 0);
    EXPECT_NEAR(first.x, 46.67, 0.01);
    EXPECT_EQ(first.y, 40);
    EXPECT_EQ(GiftPageView::cellOrigin({ 480, 200 }, 1, 0).y, 120);
    // The third tab: the phone's, and the tablet's at twice the size.
    EXPECT_EQ(menuGift::tabFrame(2, false), (platform::Rect { 230, 0, 50, 20 }));
    EXPECT_EQ(menuGift::tabFrame(2, true), (platform::Rect { 512, 0, 100, 40 }));
}

// The category tabs lie on the panel's picture, inside its 4-point rim: the
// rim does not run through them.
void expectTabsInsideThePicture(const menuGift& gifts)
{
    constexpr double kRim = 4;
    const auto& sheet = gifts.actionSheetView();
    ASSERT_TRUE(sheet && !sheet->subviews().empty());
    const platform::Rect picture = sheet->subviews().front()->frame();
    ASSERT_FALSE(gifts.tabs().empty());
    for (const auto& tab : gifts.tabs()) {
        EXPECT_EQ(tab->superview(), sheet.get());
        const platform::Rect frame = tab->frame();
        EXPECT_GE(frame.minY(), picture.minY() + kRim) << frame.minX();
        EXPECT_TRUE(frame.minX() >= picture.minX() + kRim && frame.maxX() <= picture.maxX() - kRim
            && frame.maxY() <= picture.maxY() - kRim)
            << frame.minX();
    }
}

// The tablet's window, set before the fixture opens it, and the phone's again after.
struct GiftTabletIdiom {
    GiftTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Pad); }
    ~GiftTabletIdiom() { platform::Device::setIdiom(platform::Device::Idiom::Phone); }
};

class GiftPopupOnTabletTest : private GiftTabletIdiom, public GiftPopupFlowTest { };

TEST_F(GiftPopupOnTabletTest, ThePanelIsTwiceThePhonesSizeInTheMiddleAndAGiftTappedIsBought)
{
    auto gifts = openGiftsShowing(10);
    ASSERT_TRUE(gifts && !gifts->viewControllers().empty());

    const platform::View& scroll = *driver.outlet<platform::ScrollView>(*gifts, "scrollView");
    const platform::Rect shown = scroll.superview()->convertRectTo(scroll.frame(), nullptr);
    const platform::Rect screen = table->view().convertRectTo(table->view().bounds(), nullptr);
    EXPECT_EQ(shown.width(), 720);
    EXPECT_EQ(gifts->tabs()[0]->frame(), (platform::Rect { 312, 0, 100, 40 }));
    EXPECT_NEAR(shown.midX(), screen.midX(), 1);
    EXPECT_TRUE(shown.minX() >= screen.minX() && shown.maxX() <= screen.maxX() && shown.minY() >= screen.minY()
        && shown.maxY() <= screen.maxY())
        << shown.minX() << "," << shown.minY() << " " << shown.width() << "x" << shown.height();

    std::shared_ptr<platform::Button> last;
    int prices = 0;
    for (const auto& subview : gifts->viewControllers()[0]->view().subviews()) {
        if (subview->tag() == 309)
            last = std::dynamic_pointer_cast<platform::Button>(subview);
        if (auto price = std::dynamic_pointer_cast<platform::Label>(subview)) {
            ++prices;
            EXPECT_EQ(price->font().pointSize(), 20) << price->text();
        }
    }
    EXPECT_EQ(prices, 10);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->frame().size, (platform::Size { 80, 100 }));
    EXPECT_TRUE(driver.tap(*last));
    auto bought = shopRequest(server, kShopSubGive);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->readByte(), 3);
    EXPECT_EQ(bought->readByte(), 4);
    EXPECT_EQ(bought->readInt(), 309);
}

// The panel rests centred on the screen, (320 - its height) / 2, whichever
// seat the gift goes to: also a receiver at the top with room for the panel
// beneath him is left under it.
TEST_F(GiftPopupFlowTest, OnThePhoneThePanelRestsCentredForEverySeat)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8, 9, 10 });
    const struct {
        int32_t receiver;
        double seatTop;
    } cases[] = { { kMe, -1 }, { 8, -1 }, { 10, -1 }, { 9, -1 }, { 9, 8 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.receiver << " seat top " << c.seatTop);
        if (c.seatTop >= 0)
            moveSeatTo(table->getSeatFromID(c.receiver), c.seatTop);
        const auto panel = giftPanelFor(c.receiver);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->minY(), (320 - panel->height()) / 2);
    }
}

// On the phone the panel is no larger than its two rows of five gifts: no gap
// between two gifts is as wide as a gift, every gift and price lies on the
// panel's picture, and the picture stands between the side seats, whose
// avatars and money stay in view.
TEST_F(GiftPopupFlowTest, OnThePhoneThePanelFitsItsGiftsBetweenTheSideSeats)
{
    auto gifts = openGiftsShowing(10);
    ASSERT_TRUE(gifts && !gifts->viewControllers().empty());
    auto page = gifts->viewControllers()[0];
    ASSERT_TRUE(page);

    const platform::Size pageSize = page->view().frame().size;
    const platform::Point first = GiftPageView::cellOrigin(pageSize, 0, 0);
    const platform::Point beside = GiftPageView::cellOrigin(pageSize, 0, 1);
    const platform::Point below = GiftPageView::cellOrigin(pageSize, 1, 0);
    EXPECT_LT(beside.x - first.x - 40, 40);
    EXPECT_LT(below.y - first.y - 40, 40);

    const auto& sheet = gifts->actionSheetView();
    ASSERT_TRUE(sheet && !sheet->subviews().empty());
    const platform::View& background = *sheet->subviews().front();
    const platform::Rect picture = background.convertRectTo(background.bounds(), nullptr);
    int shown = 0;
    for (const auto& part : page->view().subviews()) {
        if (!std::dynamic_pointer_cast<platform::ImageView>(part) && !std::dynamic_pointer_cast<platform::Label>(part))
            continue;
        ++shown;
        const platform::Rect place = part->convertRectTo(part->bounds(), nullptr);
        EXPECT_TRUE(place.minX() >= picture.minX() && place.maxX() <= picture.maxX() && place.minY() >= picture.minY()
            && place.maxY() <= picture.maxY())
            << place.minX() << "," << place.minY();
    }
    EXPECT_EQ(shown, 20);

    for (const int32_t seat : { 1, 3 }) {
        const std::shared_ptr<platform::View> parts[] = { table->btnSeat(seat), table->lblMoney(seat) };
        for (const auto& part : parts)
            EXPECT_FALSE(picture.intersects(part->convertRectTo(part->bounds(), nullptr))) << "seat " << seat;
    }
}

// A gift for the player on the top seat: the popup, centred over the table,
// would cover his avatar, name and money; it rests under them instead.
TEST_F(GiftPopupOnTabletTest, ThePlayerOnTheTopSeatStaysInViewAboveThePanel)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8, 9 });
    const int32_t seat = table->getSeatFromID(9);
    ASSERT_EQ(seat, 2);
    auto gifts = openGiftPopupFor(9);
    ASSERT_TRUE(gifts);
    const auto& sheet = gifts->actionSheetView();
    ASSERT_TRUE(sheet && !sheet->subviews().empty());
    const platform::Rect background = sheet->subviews().front()->frame().offsetBy(0, sheet->frame().minY());
    EXPECT_LE(background.maxY(), 768);
    const std::shared_ptr<platform::View> seatParts[] = { table->ava(seat), table->lblName(seat), table->lblMoney(seat) };
    for (const auto& part : seatParts)
        EXPECT_FALSE(background.intersects(part->frame()));
}

// Only the top seat's player moves the tablet's panel: for the user's own seat
// and the side seats, also one raised to where the panel could clear him, it
// rests centred, (768 - its height) / 2.
TEST_F(GiftPopupOnTabletTest, ThePanelRestsCentredForTheOtherSeats)
{
    table = joinCardTable(3, 3, 4, kMe, { kMe, 8, 9, 10 });
    const struct {
        int32_t receiver;
        double seatTop;
    } cases[] = { { kMe, -1 }, { 8, -1 }, { 10, -1 }, { 8, 100 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.receiver << " seat top " << c.seatTop);
        if (c.seatTop >= 0)
            moveSeatTo(table->getSeatFromID(c.receiver), c.seatTop);
        const auto panel = giftPanelFor(c.receiver);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->minY(), (768 - panel->height()) / 2);
    }
}

TEST_F(GiftPopupFlowTest, OnThePhoneTheTabsLieInsideThePanel)
{
    auto gifts = openGiftsShowing(10);
    ASSERT_TRUE(gifts);
    expectTabsInsideThePicture(*gifts);
}

TEST_F(GiftPopupOnTabletTest, TheTabsLieInsideThePanel)
{
    auto gifts = openGiftsShowing(10);
    ASSERT_TRUE(gifts);
    expectTabsInsideThePicture(*gifts);
}

} // namespace
