#pragma once

#include "app/model/CategoryShopInfo.h"
#include "app/model/ItemsOfCategory.h"

#include <vector>

// What a table hands to its gift popup: the gift categories and the items of a
// category page, as the lobby passes them to the table on top.
class TableGiftPopup {
public:
    virtual ~TableGiftPopup() = default;

    virtual void drawCategoryMenuWithCategoryList(std::vector<CategoryShopInfo> categories) = 0;
    // Caches the page under the page it answers, selects it and draws it.
    virtual void onShowItemsWithGift(ItemsOfCategory items) = 0;
};
