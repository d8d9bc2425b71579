#pragma once

#include "lobby/ILobbyScreen.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The avatar shop: the page it shows, its paging, and the avatar the user last
// asked to buy.
class IAvatarShopScreen : public virtual ILobbyScreen {
public:
    static constexpr std::string_view kScreenClass = "AvatarShopView";

    // 0 avatars, 1 items.
    virtual int32_t kindOfShop() const = 0;
    // The avatar tab shown; 0 in the item shop.
    virtual int32_t type() const = 0;
    virtual int32_t currentPage() const = 0;
    virtual void initPagesWithNumber(int32_t totalPages) = 0;
    // The `price` of `buyAvatar`; nothing when no avatar was chosen.
    virtual std::optional<int32_t> buyAvatarPrice() const = 0;
};
