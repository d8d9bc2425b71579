#pragma once

#include "app/model/PlayerCard.h"

#include <string_view>

// The player card as the screens that show it know it: every table screen and
// the ranking list make it by this class name, fill it, add its view over their
// own and call its viewWillAppear(false).
class PlayerDetailPopup {
public:
    static constexpr std::string_view kScreenClass = "PlayerDetailView";

    virtual ~PlayerDetailPopup() = default;

    virtual void updateViewWithData(const PlayerCard& card) = 0;
};
