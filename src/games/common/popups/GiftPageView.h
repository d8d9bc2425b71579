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
    // A gift's picture and, under it, its price: the same sizes on both devices.
    static constexpr double kCell = 40;
    static constexpr double kButtonHeight = 50;
    static constexpr double kPriceLeft = -12;
    static constexpr double kPriceTop = 43;
    static constexpr double kPriceWidth = 55;
    static constexpr double kPriceHeight = 10;
    static constexpr double kPriceFont = 10;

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
