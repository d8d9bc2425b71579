#pragma once

#include "app/model/ItemsOfCategory.h"
#include "platform/ui/Point.h"
#include "platform/ui/Size.h"
#include "platform/ui/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Control;
}

// One page of the gift popup's grid: up to ten gifts in two rows of five, each
// a picture, a button that buys it for the player whose seat menu was opened,
// and its price.
class GiftPageView : public platform::ViewController {
public:
    explicit GiftPageView(int32_t pageNumber = 0, std::shared_ptr<const ItemsOfCategory> items = nullptr);

    static constexpr int kRows = 2;
    static constexpr int kColumns = 5;
    // A gift's picture and, under it, its price, on the phone; the tablet's are
    // twice as large, so that a gift and its price read on the larger screen.
    struct Cell {
        double side;
        double buttonHeight;
        double priceLeft;
        double priceTop;
        double priceWidth;
        double priceHeight;
        double priceFont;
    };
    static constexpr Cell kPhoneCell { 40, 50, -12, 43, 55, 10, 10 };
    static constexpr Cell kTabletCell { 80, 100, -24, 84, 128, 24, 20 };
    static const Cell& cell();

    // The corner of the cell in `row` and `column` on a page of `pageSize`.
    static platform::Point cellOrigin(platform::Size pageSize, int row, int column);

    int32_t pageNumber() const { return m_pageNumber; }
    const std::shared_ptr<const ItemsOfCategory>& itemsOfCategory() const { return m_itemsOfCategory; }
    // Run after a gift was bought; the popup closes itself there.
    void setOnBought(std::function<void()> bought) { m_onBought = std::move(bought); }

    void viewDidLoad() override;
    void itemClicked(platform::Control& itemButton);

    static const platform::InterfaceTable& giftPageInterfaceTable();
    const platform::InterfaceTable& interfaceTable() const override { return giftPageInterfaceTable(); }

private:
    int32_t m_pageNumber;
    std::shared_ptr<const ItemsOfCategory> m_itemsOfCategory;
    std::function<void()> m_onBought;
};
