/*
 * Lays out one page of gifts and turns a tap into a purchase request. When the view loads, items
 * become cells at evenly spaced corners, and each button carries its item's id as its tag. A tap
 * reads that id back, takes the room, board and receiver from the current game's table, sends the
 * request and then runs the callback set by the owner. The items are fixed at construction, and a
 * page made without them stays empty.
 */
#include "games/common/popups/GiftPageView.h"

#include "app/Resources.h"
#include "app/ScreenRegistry.h"
#include "app/Util.h"
#include "games/common/popups/CurrentTable.h"
#include "lobby/GlobalService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <algorithm>

GiftPageView::GiftPageView(int32_t pageNumber, std::shared_ptr<const ItemsOfCategory> items)
    : ViewController(platform::Device::interfaceFileName("GiftPageView"))
    , m_pageNumber(pageNumber)
    , m_itemsOfCategory(std::move(items))
{
}

const platform::InterfaceTable& GiftPageView::giftPageInterfaceTable()
{
    static const platform::InterfaceTable table
        = platform::InterfaceTable("GiftPageView", &ViewController::baseInterfaceTable())
              .action("itemClicked:", &GiftPageView::itemClicked);
    return table;
}

const GiftPageView::Cell& GiftPageView::cell() { return platform::Device::isPad() ? kTabletCell : kPhoneCell; }

// Shares the space left over by the cells equally among the gaps, margins included, so five
// columns have six gaps. On a 320 by 200 page with 40-point cells the gaps are (320 - 200) / 6 =
// 20 and (200 - 80) / 3 = 40, which puts row 1, column 1 at (80, 120).
platform::Point GiftPageView::cellOrigin(platform::Size pageSize, int row, int column)
{
    const double side = cell().side;
    const double gapX = (pageSize.width - kColumns * side) / (kColumns + 1);
    const double gapY = (pageSize.height - kRows * side) / (kRows + 1);
    return { gapX + (side + gapX) * column, gapY + (side + gapY) * row };
}

void GiftPageView::viewDidLoad()
{
    ViewController::viewDidLoad();
    platform::View& page = view();
    // Walks a copy of the list, because removing a subview while iterating the view's own list
    // could invalidate the loop.
    for (const auto& subview : std::vector(page.subviews()))
        subview->removeFromSuperview();
    if (!m_itemsOfCategory)
        return;
    const platform::Size size = page.frame().size;
    const auto& items = m_itemsOfCategory->itemList();
    // Items past the tenth get no cell, so a longer category has to be split over several pages.
    const size_t shown = std::min<size_t>(items.size(), kRows * kColumns);
    const Cell& look = cell();
    for (size_t i = 0; i < shown; ++i) {
        const ItemInfo& item = items[i];
        // Fills row by row: item 7 goes to row 1, column 2.
        const platform::Point corner = cellOrigin(size, static_cast<int>(i) / kColumns, static_cast<int>(i) % kColumns);
        auto picture = std::make_shared<platform::ImageView>(platform::Rect { corner.x, corner.y, look.side, look.side });
        picture->setContentMode(platform::ContentMode::ScaleAspectFit);
        page.addSubview(picture);
        Resources::getInstance().assignAvatarId(item.itemId(), picture);

        auto button = std::make_shared<platform::Button>(platform::Rect { corner.x, corner.y, look.side, look.buttonHeight });
        button->setTag(item.itemId());
        button->setShowsTouchWhenHighlighted(true);
        // The handler holds a bare pointer to this page, so the button must not be tapped after
        // the page is gone.
        button->addTarget(static_cast<const void*>(this), "itemClicked:",
            [this](platform::Control& sender) { itemClicked(sender); }, platform::ControlEvent::TouchUpInside);
        page.addSubview(button);

        // The price, under its gift and wider than it.
        auto price = std::make_shared<platform::Label>(
            platform::Rect { corner.x + look.priceLeft, corner.y + look.priceTop, look.priceWidth, look.priceHeight });
        price->setTextAlignment(platform::TextAlignment::Center);
        price->setFont(platform::Font::withName("Helvetica", look.priceFont));
        price->setTextColor(platform::Color::white());
        price->setBackgroundColor(platform::Color::clear());
        price->setText(Util::format("%d$", { item.price() }));
        page.addSubview(price);
    }
}

void GiftPageView::itemClicked(platform::Control& itemButton)
{
    auto table = CurrentTable::ofCurrentGame();
    if (!table)
        return;
    // The server decides: no confirmation and no check of price, money or receiver.
    auto receiver = table->screen->CurrentControlPlayer();
    // With no player chosen the receiver's id goes out as -1.
    GlobalService::getInstance().requestBuyGift(
        itemButton.tag(), table->roomId(), table->boardId(), receiver ? receiver->IDDB() : -1);
    // Runs as soon as the request is made, without waiting for an answer. It stays last because
    // the popup may close in it.
    if (m_onBought)
        m_onBought();
}

VURO_REGISTER_SCREEN(GiftPageView)
