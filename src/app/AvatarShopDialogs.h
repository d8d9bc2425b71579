#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the purchase dialogs (kinds 0 and 25) ask of the avatar shop on top.
class AvatarShopDialogs {
public:
    static constexpr std::string_view kScreenClass = "AvatarShopView";

    virtual ~AvatarShopDialogs() = default;

    // The `avatarId` of the shop's `buyAvatar` and the `itemId` of its `buyItem`;
    // nothing before the user chose one.
    virtual std::optional<int32_t> buyAvatarId() = 0;
    virtual std::optional<int32_t> buyItemId() = 0;
};
