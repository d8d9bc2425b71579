/*
 * Puts a Tiến lên table on screen and brings it into the states the gallery shows: bare, full, and
 * with menus, gifts, chat or a player card on top. Each page starts from its own new table, so no
 * page depends on what another left behind. The page's steps then feed the table events by direct
 * calls, tap a seat or lay a popup over it, and let the driver's clock run so that the screen
 * catches up. Ids tie the steps together: a player's id picks seat, money and avatar, and an
 * item's id links a gift to its picture.
 */
#include "gallery/GalleryPage.h"
#include "gallery/GalleryPictures.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/UIController.h"
#include "app/model/Player.h"
#include "games/common/popups/PlayerInfo.h"
#include "games/common/popups/boardChat.h"
#include "games/common/ui/GameCardView.h"
#include "games/common/ui/GameController.h"
#include "games/tienlen/network/TienLenMessageHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/Application.h"
#include "support/UiDriver.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::UiDriver;

constexpr int32_t kGalleryMe = 42;

// The sample avatar of each player of these pages.
int sampleAvatar(int32_t id)
{
    switch (id) {
    case 7: return 3;
    case 8: return 2;
    case 9: return 6;
    // The user, 42, lands here and gets avatar 1.
    default: return 1;
    }
}

// A Tiến lên table at room 3, board 4 owned by the user, with these players
// ("-1" an empty seat), the others ready or not; the table is pushed and shown.
std::shared_ptr<GameCardView> sitAtTable(Application& app, UiDriver& driver,
    std::initializer_list<std::pair<int32_t, const char*>> seated, bool othersReady = false)
{
    // A fresh table for each page: the registry keeps its tables for the run,
    // and each page starts the client anew.
    GameController::resetForTesting();
    // Set for each page after the reset and before showScreen, which pushes the table.
    GameController::setNavigationController(app.navigation());
    auto me = std::make_shared<Player>();
    me->setIDDB(kGalleryMe);
    me->setName("Bình");
    me->setMoney(125000);
    me->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(sampleAvatar(kGalleryMe))));
    // This record is a separate object from the Player built for the user's seat below, and the
    // money differs: 125000 here, 20000 + 1500 * 42 = 83000 at the seat.
    UIController::setMyInfo(me);
    UIController::setGameType(3);
    // The players have been seen before: their avatars are at hand.
    GalleryPictures::avatarsArrive();
    GameTableScreen::PlayerList players;
    for (const auto& [id, name] : seated) {
        auto player = std::make_shared<Player>();
        player->setIDDB(id);
        player->setName(name);
        // Money follows from the id, so each player has a different sum: 30500 for 7, 32000 for 8,
        // 33500 for 9. The empty seat is held at 0, as the formula would give it 18500.
        player->setMoney(id == -1 ? 0 : 20000 + 1500 * id);
        // An empty seat must skip this, or the default case would give it the user's avatar.
        if (id != -1)
            player->setAvatar(static_cast<int16_t>(GalleryPictures::avatar(sampleAvatar(id))));
        // The user owns the table and is left out: readiness is asked of the others only.
        if (othersReady && id != -1 && id != kGalleryMe)
            player->setIsReady(1);
        players.push_back(player);
    }
    // The stake is 500. The list is moved into the call, so players must not be read after it.
    GameController::showScreen(TienLenMessageHandler::kGameId, 3, 4, kGalleryMe, 500, std::move(players));
    // The join event lays the seats out after the join.
    if (auto seated = GameController::cardScreenOfGameId(TienLenMessageHandler::kGameId))
        seated->resetSeat();
    driver.advance(1.0);
    // Null if the screen kept under this game id is not a GameCardView.
    return std::dynamic_pointer_cast<GameCardView>(GameController::screenOfGameId(TienLenMessageHandler::kGameId));
}

std::shared_ptr<GameCardView> fullTable(Application& app, UiDriver& driver, bool othersReady = false)
{
    return sitAtTable(
        app, driver, { { kGalleryMe, "Bình" }, { 7, "Hùng" }, { 8, "Lan Anh" }, { 9, "Tuấn" } }, othersReady);
}

// The server's picture of good `id` arrives, from the gallery's sample goods.
void goodsPictureArrives(int32_t id, const char* file)
{
    // The path is relative, so it resolves from the directory the run starts in. A file that does
    // not open yields no bytes, and the empty picture is still handed on.
    std::ifstream in(std::string("tests/gallery/goods/") + file, std::ios::binary);
    const std::vector<uint8_t> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    Resources::getInstance().setAssetWithImage(bytes, id);
}

// Lays a popup's view over the table and gives it a second to settle. A null popup changes nothing
// and takes no time, which leaves the bare table on screen.
void openOverTable(GameCardView& table, const std::shared_ptr<platform::ViewController>& popup, UiDriver& driver)
{
    if (!popup)
        return;
    table.view().addSubview(popup->view().shared_from_this());
    // The view is added by hand, not pushed by navigation, so its appearance is announced here,
    // once it is in the table's view tree.
    popup->viewWillAppear(false);
    driver.advance(1.0);
}

const GallerySection tablePopups(40, {
        {"TienLenView", "empty", [](Application& app, UiDriver& driver) { sitAtTable(app, driver, { { kGalleryMe, "Bình" } }); },
            {
            } },
        {"TienLenView", "full",
            [](Application& app, UiDriver& driver) {
                // Everyone else is ready: the owner's start button is lit.
                auto table = fullTable(app, driver, true);
                table->onShowGift(0, 7, kGalleryMe);
                table->onShowGift(0, 9, 8);
                table->onChatFromWithId(7, "", "Chơi nhanh lên nào :)");
                table->onChatFromWithId(8, "", "Chờ chút");
                table->showFlyTextWirhFromId(9, 1500);
                // The gifts, chat lines and flying money above start with no time between them, so
                // all are half a second along when the steps end.
                driver.advance(0.5);
            },
            {
            } },
        {"TienLenView", "menuPlayer",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                // The seat is looked up by player id, not by a fixed position, and a real tap lets
                // the table's own handler open the menu.
                driver.tap(*table->btnSeat(table->getSeatFromID(8)));
                driver.advance(1.0);
            },
            {
            } },
        {"TienLenView", "menuGift",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                // The player is taken by position in the table's list, counted from zero, and set
                // before the gift view opens so that the view has someone to act for.
                table->setCurrentControlPlayer(table->players()[2]);
                table->showGiftView();
                driver.advance(1.0);
                CategoryShopInfo flowers, fun, cakes;
                // Id 21 is the one the item page below carries; the other two categories get no
                // items here.
                flowers.setCategoryId(21), flowers.setName("Hoa");
                fun.setCategoryId(22), fun.setName("Vui");
                cakes.setCategoryId(23), cakes.setName("Bánh");
                table->onShowListGift({ flowers, fun, cakes });
                // The ten flowers of the shop, each its own picture: two full rows.
                const char* const pictures[] = { "rose.png", "rose_pink.png", "rose_yellow.png", "rose_white.png",
                    "tulip_red.png", "tulip_purple.png", "sunflower.png", "daisy.png", "lily.png", "bouquet.png" };
                constexpr int kFlowers = static_cast<int>(std::size(pictures));
                ItemsOfCategory items;
                items.setCategoryId(21);
                items.setTotalPage(1);
                for (int i = 0; i < kFlowers; ++i) {
                    ItemInfo item;
                    // Ids run from 300 to 309 and must match those used for the pictures below.
                    item.setItemId(300 + i);
                    // Prices climb from 500 by 250 to 2750 for the tenth flower.
                    item.setPrice(500 + 250 * i);
                    items.itemList().push_back(item);
                }
                table->onShowItemsWithGift(items);
                // The gifts' pictures come from the server after the page.
                for (int i = 0; i < kFlowers; ++i)
                    goodsPictureArrives(300 + i, pictures[i]);
                driver.advance(1.0);
            },
            {
                { gallery::kMoneyFormat, "Label \"", "gift prices read as the shop gives them, \"%d$\"" },
            } },
        {"TienLenView", "boardChat",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                table->onChatFromWithId(7, "", "Chào cả bàn");
                table->onChatFromWithId(9, "", "Chào Hùng, vào ván đi");
                table->onChatFromWithId(9, "", "Bài xấu quá, ván sau mình phải gỡ lại mới được =))");
                table->onChatFromWithId(kGalleryMe, "", "Chờ mình chút nhé");
                table->onChatFromWithId(8, "", "Ván này mình thắng :D");
                // The messages are all in before the dialog opens, and these four seconds keep its
                // opening apart from their arrival.
                driver.advance(4.0);
                openOverTable(*table, table->chatDialog(), driver);
                // No field is tapped first, so the text relies on the popup having given its field
                // the focus. It is typed but not sent.
                driver.type("Hẹn ván sau nhé");
            },
            {
            } },
        {"TienLenView", "menuCuoc",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                openOverTable(*table, table->mnuCuoc(), driver);
                // The new stake stays in the field unconfirmed; the table itself still plays for
                // 500.
                driver.type("2000");
            },
            {
            } },
        {"TienLenView", "menuSetup",
            [](Application& app, UiDriver& driver) { auto table = fullTable(app, driver); openOverTable(*table, table->mnuSetup(), driver); },
            {
            } },
        {"TienLenView", "menuSoNguoi",
            [](Application& app, UiDriver& driver) { auto table = fullTable(app, driver); openOverTable(*table, table->mnuSoNguoi(), driver); },
            {
            } },
        {"TienLenView", "menuPassword",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                openOverTable(*table, table->mnuPassword(), driver);
                driver.type("1234");
            },
            {
            } },
        {"TienLenView", "menuSpeed",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                // This menu is made by name through the registry, while the menus above come from
                // the table itself.
                openOverTable(*table, ScreenRegistry::make("menuSpeed"), driver);
            },
            {
            } },
        {"TienLenView", "menuMoiBan",
            [](Application& app, UiDriver& driver) {
                // Two players and an empty seat leave room for someone to invite.
                auto table = sitAtTable(app, driver, { { kGalleryMe, "Bình" }, { 7, "Hùng" }, { -1, "" } });
                openOverTable(*table, table->mnuInviting(), driver);
            },
            {
            } },
        {"TienLenView", "PlayerInfo",
            [](Application& app, UiDriver& driver) {
                auto table = fullTable(app, driver);
                auto card = ScreenRegistry::make<PlayerInfo>("PlayerInfo");
                openOverTable(*table, card, driver);
                // The avatar is set on the class, not on this card, so it goes in before the card
                // loads. Avatar and money, 32000, match those of player 8 at the table.
                PlayerInfo::setAva(static_cast<int16_t>(GalleryPictures::avatar(sampleAvatar(8))));
                card->loadInfoWithName("Lan Anh", 32000, 7, 120, 86, 3);
                driver.advance(1.0);
            },
            {
            } },
});

} // namespace
