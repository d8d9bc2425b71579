#pragma once

#include "app/model/CategoryShopInfo.h"
#include "app/model/ItemsOfCategory.h"
#include "app/model/PlayerCard.h"
#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <vector>

// What the lobby hands to any game's table screen on top: the player card, and
// the gift popup's categories and items and a gift given at the table.
class ITableScreen : public virtual ILobbyScreen {
public:
    virtual void onRequestDetail(const PlayerCard& card) = 0;
    virtual void onShowListGift(std::vector<CategoryShopInfo> categories) = 0;
    virtual void onShowItemsWithGift(ItemsOfCategory items) = 0;
    // The item's picture is in the picture cache by now, unless it never came in
    // time; the screen then shows its placeholder.
    virtual void onShowGift(int32_t itemId, int32_t fromUserId, int32_t toUserId) = 0;
};
