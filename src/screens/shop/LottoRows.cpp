/*
 * Builds the labels and headers that the lottery tables put in their cells. Each row method picks
 * a text from the number, a colour from the state and a font through fontOr, then leaves the label
 * itself to ShopCells.
 */
#include "screens/shop/LottoRows.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "screens/shop/ShopCells.h"

#include <string>

namespace {

std::string lottoRowText(const char* key) { return Resources::getInstance().textOrEmpty(key); }

} // namespace

double LottoRows::fontOr(double fontSize)
{
    // Zero, the default argument, and negative sizes both mean that the device decides.
    if (fontSize > 0)
        return fontSize;
    return platform::Device::isPad() ? 14 : 12;
}

platform::Size LottoRows::panelSize(bool bets)
{
    // Bets and results differ in width only. Callers may use the height of one kind for the other,
    // so keep the heights equal.
    if (platform::Device::isPad())
        return bets ? platform::Size {380, 30} : platform::Size {300, 30};
    return bets ? platform::Size {240, 20} : platform::Size {170, 20};
}

std::shared_ptr<platform::View> LottoRows::header(platform::Size size, const char* titleKey, double fontSize)
{
    return ShopCells::header(size, "pokerMoney_up.png", lottoRowText(titleKey), fontOr(fontSize));
}

std::shared_ptr<platform::Label> LottoRows::betRow(platform::Size size, const MyLotto& bet, double fontSize)
{
    // Number 7 with a stake of 500 reads "7 : 500 ZEL".
    const std::string text = bet.number() == -1 ? lottoRowText("VURO_NoData")
                                                : Util::format("%d : %d ZEL", {bet.number(), bet.money()});
    return ShopCells::label({{0, 0}, size}, text, bet.isUsed() ? platform::Color::white() : platform::Color::yellow(),
        fontOr(fontSize), platform::TextAlignment::Center);
}

std::shared_ptr<platform::Label> LottoRows::resultRow(
    platform::Size size, const LottoResult& result, bool newest, double fontSize)
{
    // The number is padded to two places, so 7 takes as much room as 42 in characters.
    const std::string text = result.number == -1 ? lottoRowText("VURO_NoData")
                                                   : Util::format("%2d          %@", {result.number, result.text});
    return ShopCells::label({{0, 0}, size}, text, newest ? platform::Color::yellow() : platform::Color::white(),
        fontOr(fontSize), platform::TextAlignment::Center);
}
