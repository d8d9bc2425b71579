#pragma once

#include "app/model/LottoResult.h"
#include "app/model/MyLotto.h"
#include "platform/ui/Size.h"

#include <memory>

namespace platform {
class Label;
class View;
} // namespace platform

// The rows and headers of the lottery tables: a bet reads "number : stake ZEL",
// a result "number          text"; a number of -1 stands for no data.
class LottoRows {
public:
    // The compact panel's tables: bets or results, phone or tablet.
    static platform::Size panelSize(bool bets);
    static std::shared_ptr<platform::View> header(platform::Size size, const char* titleKey, double fontSize = 0);
    // White once used, yellow while it stands.
    static std::shared_ptr<platform::Label> betRow(platform::Size size, const MyLotto& bet, double fontSize = 0);
    // Yellow for the newest result.
    static std::shared_ptr<platform::Label> resultRow(
        platform::Size size, const LottoResult& result, bool newest, double fontSize = 0);

private:
    // 12 points on the phone, 14 on the tablet, unless told.
    static double fontOr(double fontSize);
};
