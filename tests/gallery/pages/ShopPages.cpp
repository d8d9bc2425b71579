/*
 * Builds the gallery's pages for the shop, top-up, lottery and owned goods, and checks that gray
 * text stays readable on the screens' background. A page's setup signs in a player with a chosen
 * balance, pushes the screen, hands it the data a server would send, and advances the driver so
 * the screen can settle. The player, the user defaults, the Resources lists and the pictures are
 * shared state rather than arguments, so whatever a screen reads on opening has to be set before
 * the push. The section table near the end ties the setups to screen and state names.
 */
#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"
#include "gallery/checks/Contrast.h"
#include "gallery/checks/PageFailure.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/Util.h"
#include "app/model/Player.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ResourceDirectory.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "screens/community/ProfileView.h"
#include "screens/shop/AvatarShopView.h"
#include "screens/shop/ItemProfileView.h"
#include "screens/shop/LottoView.h"
#include "screens/shop/MoneyView.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::UiDriver;

// Runs before the screen is pushed, because the player goes into UIController's static state and
// not to the screen. The callers pick balances that suit their page's prices.
void signedInWith(int64_t money)
{
    auto me = std::make_shared<Player>();
    me->setName("binh");
    me->setMoney(money);
    me->setAvatar(GalleryPictures::avatar(1));
    UIController::setMyInfo(me);
    GalleryPictures::avatarsArrive();
    // The value comes first and the key second; swapping them would store the key's name under
    // "binh".
    platform::UserDefaults::standardUserDefaults().setString("binh", "VURO_LOGIN_USERNAME");
}

// The profile, signed in as binh, on one of its tabs.
std::shared_ptr<ProfileView> profileTab(Application& app, UiDriver& driver, int tab)
{
    signedInWith(50000);
    auto profile = std::make_shared<ProfileView>();
    app.navigation()->pushViewController(profile, true);
    // Gives the push time to run before the tab is changed.
    driver.advance(3.0);
    // No real tab button is looked up: a bare one carries the tab number to doChangeTab in its
    // tag.
    platform::Button tabButton;
    tabButton.setTag(tab);
    profile->doChangeTab(tabButton);
    driver.advance(1.0);
    return profile;
}

// Hands back the same pointer with its concrete type, so a caller can go on to call the screen's
// own methods.
template <class Screen>
std::shared_ptr<Screen> pushed(Application& app, UiDriver& driver, std::shared_ptr<Screen> screen)
{
    app.navigation()->pushViewController(screen, true);
    driver.advance(1.0);
    return screen;
}

// The shop sets no title of its own: the bar keeps the main menu's, the
// server's name, as on the way a player reaches it. The player holds what the
// shop's side-menu page shows.
void shopFromMainMenu(Application& app, UiDriver& driver)
{
    signedInWith(125000);
    // Stored before the main menu is pushed, since this name is the title the bar keeps when the
    // shop opens over it.
    platform::UserDefaults::standardUserDefaults().setString("Miền Nam", "ServerName");
    pushed(app, driver, ScreenRegistry::make("MainView"));
    pushed(app, driver, ScreenRegistry::make("ShopView"));
}

// Fills in the fields that the page's goods have in common; myAvatars replaces the description
// afterwards.
Avatar shopAvatar(int32_t id, const char* name, int32_t price, int32_t type)
{
    Avatar avatar;
    avatar.setAvatarId(id);
    avatar.setName(name);
    avatar.setPrice(price);
    avatar.setType(type);
    avatar.setExpireDay(30);
    avatar.setDesc("Mặc cả tuần");
    return avatar;
}

void avatarShop(Application& app, UiDriver& driver)
{
    // Enough for each of the goods except the jacket: 250000 covers 180000 but not 400000.
    signedInWith(250000);
    Resources::getInstance().setAvatarsShopList({shopAvatar(9011, "Áo sơ mi xanh", 50000, 1),
                                                    shopAvatar(9012, "Vest lịch lãm", 180000, 1),
                                                    shopAvatar(9013, "Áo khoác da", 400000, 1),
                                                    shopAvatar(9014, "Áo thun đỏ", 25000, 1),
                                                    shopAvatar(9015, "Áo len xám", 60000, 1)},
        0, 1, 3);
    // The goods' pictures came with an earlier visit to the shop.
    GalleryPictures::arrives(9011, "shirt_blue.png");
    GalleryPictures::arrives(9012, "suit.png");
    GalleryPictures::arrives(9013, "jacket.png");
    GalleryPictures::arrives(9014, "shirt_red.png");
    GalleryPictures::arrives(9015, "sweater.png");
    pushed(app, driver, std::make_shared<AvatarShopView>(0));
}

void itemShop(Application& app, UiDriver& driver)
{
    // Splits the list by what the player can pay: 8000 covers 5000, 3000 and 4000, but neither
    // 12000 nor 15000.
    signedInWith(8000);
    std::vector<ItemInfo> items;
    // The braced list needs one element type; each entry deduces to a tuple of int, const char*
    // and int, so a price written as a 64-bit literal would stop it compiling.
    for (auto [id, name, price] : {std::tuple {9071, "Mũ len", 5000}, std::tuple {9072, "Kính râm", 12000},
             std::tuple {9073, "Khăn quàng", 3000}, std::tuple {9074, "Đồng hồ", 15000},
             std::tuple {9075, "Mũ lưỡi trai", 4000}}) {
        ItemInfo item;
        item.setItemId(id);
        item.setName(name);
        item.setPrice(price);
        items.push_back(item);
    }
    // The list is in Resources before the view is built, while the pictures are held back until
    // after the push.
    Resources::getInstance().setItemsOfCategory(items, AvatarShopView::kItemCategory, AvatarShopView::kItemGender, 0, 2);
    pushed(app, driver, std::make_shared<AvatarShopView>(1));
    // The items' pictures come while the page is shown.
    GalleryPictures::arrives(9071, "wool_hat.png");
    GalleryPictures::arrives(9072, "sunglasses.png");
    GalleryPictures::arrives(9073, "scarf.png");
    GalleryPictures::arrives(9074, "watch.png");
    GalleryPictures::arrives(9075, "cap.png");
    // Lets the shown page take in the pictures that have just come.
    driver.advance(0.5);
}

// The two defaults serve entries that send nothing. Other entries use the fields differently: type
// 5 puts a product identifier in the content, type 0 a message text and its number, type 4 a call
// prompt and the number to dial.
ChargeMoneyInfo topUp(int8_t type, const std::string& info, const char* content = "", const char* to = "")
{
    auto entry = ChargeMoneyInfo::initWithType(type);
    entry.setInfo(info);
    entry.setSmsContent(content);
    entry.setSmsTo(to);
    return entry;
}

std::shared_ptr<MoneyView> moneyWithList(Application& app, UiDriver& driver)
{
    signedInWith(120000);
    auto money = pushed(app, driver, ScreenRegistry::make<MoneyView>("MoneyView"));
    // The server writes its amounts grouped as the device groups them.
    const auto zel = [](int64_t amount) { return Util::formatNumber(amount) + " Zel"; };
    const auto dong = [](int64_t amount) { return Util::formatNumber(amount) + "đ"; };
    // The order matters to the "card" page, which selects an entry by its row.
    money->setListMoney({topUp(5, "Gói " + zel(100000) + " - " + dong(22000), "online.vuro.client.7"),
        topUp(5, "Gói " + zel(250000) + " - " + dong(49000), "online.vuro.client.8"),
        topUp(0, "Tin nhắn " + dong(15000) + " được " + zel(12000), "NAP ", "8077"),
        topUp(1, "Nạp " + zel(10000) + " từ tài khoản"), topUp(2, "Thẻ cào Viettel, Mobifone, Vinaphone"),
        topUp(4, "Gọi tổng đài nạp tiền", "Gọi 19001234?", "19001234")});
    money->reloadTableView();
    money->hideLoadingScreen();
    return money;
}

// Number and draw label, newest draw first. The lottery screen and the top-up screen's lottery
// panel both show this list.
std::vector<LottoResult> lottoResults()
{
    return {{42, "Kỳ 14/12"}, {7, "Kỳ 13/12"}, {88, "Kỳ 12/12"}, {31, "Kỳ 11/12"}, {15, "Kỳ 10/12"}};
}

std::vector<MyLotto> lottoBets()
{
    std::vector<MyLotto> bets;
    // Number, stake and used flag; only the bet on 20 is marked used. The "lottoPanel" page names
    // these rows by their opening text, such as "12 : ", so a changed number has to be changed
    // there too.
    for (auto [number, money, used] : {std::tuple {12, 500, 0}, std::tuple {3, 2000, 0}, std::tuple {20, 1000, 1}}) {
        MyLotto bet;
        bet.setNumber(number);
        bet.setMoney(money);
        bet.setIsUsed(static_cast<int8_t>(used));
        bets.push_back(bet);
    }
    return bets;
}

// The timer, results and bets are handed over once the screen has been pushed; the "bets" and
// "results" pages carry on from the screen returned here.
std::shared_ptr<LottoView> lottoWithRound(Application& app, UiDriver& driver)
{
    signedInWith(50000);
    auto lotto = pushed(app, driver, ScreenRegistry::make<LottoView>("LottoView"));
    lotto->showTimer(95);
    lotto->showLottoHistory(lottoResults());
    lotto->showBoughtNumbers(lottoBets());
    driver.advance(1.2);
    return lotto;
}

std::vector<Avatar> myAvatars()
{
    // Owned goods reuse the shop's builder with a price of 0, and their description tells the days
    // left instead of the shop's text.
    auto owned = [](int32_t id, const char* name, const char* description) {
        auto avatar = shopAvatar(id, name, 0, 1);
        avatar.setDesc(description);
        return avatar;
    };
    // These identifiers differ from the shop's 9011 to 9015, and the "myAvatars" page delivers
    // pictures under the same four.
    return {owned(9005, "Áo sơ mi xanh", "Còn 12 ngày"), owned(9006, "Vest lịch lãm", "Còn 30 ngày"),
        owned(9007, "Áo thun đỏ", "Còn 5 ngày"), owned(9008, "Áo len xám", "Còn 21 ngày")};
}

const GallerySection shop(40, {
        {"ShopView", "", shopFromMainMenu},
        {"AvatarShopView", "", avatarShop},
        {"AvatarShopView", "items", itemShop},
        {"MoneyView", "", [](Application& app, UiDriver& driver) { moneyWithList(app, driver); }},
        {"MoneyView", "card",
            [](Application& app, UiDriver& driver) {
                auto money = moneyWithList(app, driver);
                // Rows count from zero, so row 4 is the fifth entry of moneyWithList, the scratch
                // card.
                money->tableViewDidSelectRowAtIndexPath(*money->tableView(), platform::IndexPath::forRow(4, 0));
            }},
        {"MoneyView", "transfer",
            [](Application& app, UiDriver& driver) { moneyWithList(app, driver)->doTangZel(); }},
        {"MoneyView", "guide",
            [](Application& app, UiDriver& driver) {
                auto money = moneyWithList(app, driver);
                // The guide is opened first and its text given second, in the order a request and
                // its reply would come.
                money->doHuongDan();
                money->showInfoEvent("Thẻ cào: chọn \"Thẻ cào\", nhập số seri và mã thẻ rồi bấm Đồng ý.\n"
                                     "Tin nhắn: soạn NAP tên đăng nhập gửi 8077.\n"
                                     "Gói nạp qua cửa hàng được cộng ngay khi thanh toán xong.\n"
                                     "Từ nay đến hết Chủ nhật, nạp thẻ được tặng thêm 10% Zel.");
            }},
        {"MoneyView", "lottoPanel",
            [](Application& app, UiDriver& driver) {
                auto money = moneyWithList(app, driver);
                // The panel is opened before its timer, results and bets are filled in.
                money->showLottoSubView();
                money->showRemainTimer(95);
                money->reloadDataLottoHistory(lottoResults());
                money->reloadDataMyHistory(lottoBets());
                driver.advance(2.5);
            },
            {
                {gallery::kMoneyFormat, "Label \"20 : ", "a bet's row keeps the lottery's own form, \"%d : %d ZEL\""},
                {gallery::kMoneyFormat, "Label \"3 : ", "a bet's row keeps the lottery's own form, \"%d : %d ZEL\""},
                {gallery::kMoneyFormat, "Label \"12 : ", "a bet's row keeps the lottery's own form, \"%d : %d ZEL\""},
            }},
        {"LottoView", "", [](Application& app, UiDriver& driver) { lottoWithRound(app, driver); }},
        {"LottoView", "bets",
            [](Application& app, UiDriver& driver) {
                auto lotto = lottoWithRound(app, driver);
                // The bet on 12 is shown before its button is tapped, so the tap meets a number
                // that already has a stake of 1500.
                lotto->showBoughtNumber(12, 1500);
                driver.tap(*lotto->numberButton(12));
            }},
        {"LottoView", "results",
            [](Application& app, UiDriver& driver) {
                auto lotto = lottoWithRound(app, driver);
                lotto->clickKetqua();
                lotto->showLottoHistory(lottoResults());
            }},
        // The owned goods and the pending receipts are panels of the profile's
        // tabs, never screens of their own: their pages are the profile's.
        {"ProfileView", "myAvatars",
            [](Application& app, UiDriver& driver) {
                auto profile = profileTab(app, driver, ProfileView::kItemsTab);
                profile->showMyProfileItems();
                auto panel = std::dynamic_pointer_cast<ItemProfileView>(profile->itemProfileView());
                // The cast gives null when the tab holds no such panel; the setup then ends
                // without posting the list.
                if (!panel)
                    return;
                GalleryPictures::arrives(9005, "shirt_blue.png");
                GalleryPictures::arrives(9006, "suit.png");
                GalleryPictures::arrives(9007, "shirt_red.png");
                GalleryPictures::arrives(9008, "sweater.png");
                // The panel has to be observing before the post below: a notification reaches only
                // those registered when it is posted.
                panel->observeList(ItemProfileView::kReloadMyAvatars);
                platform::NotificationCenter::defaultCenter().postNotificationName(
                    ItemProfileView::kReloadMyAvatars, myAvatars());
                driver.advance(1.0);
            }},
});

// The shop's expiry line and a pending receipt's date are plain gray (0.5) on
// the felt behind the screens, with nothing of their own under them: every
// spot of the felt, in both devices' copies, leaves them 4.5:1.
TEST(ScreenFelt, LetsTheListsGrayLinesRead)
{
    for (const char* name : {"images/bgmain.png", "images/bgmain~iphone.png"}) {
        SCOPED_TRACE(name);
        SDL_Surface* loaded = IMG_Load(platform::ResourceDirectory::pathOf(name).c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the
        // indexing below relies on whatever format the file had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The converted surface is a separate copy, so the loaded one is released before the
        // assertion that may leave the test.
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        // 21:1, black against white, is the highest contrast there is, so any pixel can only lower
        // it.
        double worst = 21;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const platform::Color felt {row[x * 4] / 255.0, row[x * 4 + 1] / 255.0, row[x * 4 + 2] / 255.0, 1};
                // By the WCAG formula, gray 0.5 has a luminance of about 0.214: against black that
                // gives 0.264 / 0.05, about 5.3, and against white only about 4. The felt
                // therefore has to be nearly black at each pixel, and one lighter spot decides the
                // result.
                worst = std::min(worst, gallery::Contrast::ratio(platform::Color::gray(), felt));
            }
        }
        SDL_FreeSurface(rgba);
        // An expectation, not an assertion, so a failing first picture still lets the second be
        // measured.
        EXPECT_GE(worst, 4.5);
    }
}

} // namespace
