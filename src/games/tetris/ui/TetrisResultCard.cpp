/*
 * Builds a small two-column card once and refills it for each result. The constructor makes the
 * card, its title, the divider and six empty labels, then hides it; show() picks one result per
 * column, has fill() write the three lines of each, and uncovers the card. The labels are shared
 * by the view tree and m_halves, so later calls change them in place. Hiding leaves their texts as
 * they are.
 */
#include "games/tetris/ui/TetrisResultCard.h"

#include "app/Resources.h"
#include "app/Util.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <string>
#include <string_view>

using platform::Color;
using platform::Rect;

namespace {

// Low in the well (its inside runs from x 70 to 250, y 120 to 480), below a
// long chat line.
constexpr Rect kCard { 74, 358, 172, 104 };
// Both halves are 86 points wide, and their tops and line heights are measured from the card's top
// edge, not the stage's.
constexpr double kCardHalfWidth = kCard.size.width / 2;
constexpr double kCardTitleTop = 5;
constexpr double kCardNameTop = 29;
constexpr double kCardOutcomeTop = 46;
constexpr double kCardMoneyTop = 77;
constexpr double kCardLine = 17;
constexpr double kCardOutcomeLine = 26;
// Each half's lines keep this far from the card's edge and from the divider.
constexpr double kHalfPadding = 9;
constexpr double kNameSize = 12;
constexpr double kOutcomeSize = 20;
constexpr double kMoneySize = 12;
// The smallest a long name or amount is set to fit its half, still 9 pixels
// on the phone's scaled stage.
constexpr double kSmallestSize = 9.5;

constexpr Color kCardTitleColour = Color::rgb(170, 190, 230);
constexpr Color kWinColour = Color::rgb(255, 206, 60);
constexpr Color kLossColour = Color::rgb(150, 166, 204);
constexpr Color kGainColour = Color::rgb(120, 226, 120);
constexpr Color kPaidColour = Color::rgb(255, 118, 100);

std::string text(std::string_view key) { return Resources::getInstance().textOrEmpty(key); }

// Touches are turned off here, as on the card and the divider, so that none of them takes a finger
// meant for the table.
std::shared_ptr<platform::Label> label(platform::View& on, const Rect& frame, double size, const Color& colour)
{
    auto made = std::make_shared<platform::Label>(frame);
    made->setBackgroundColor(Color::clear());
    made->setFont(platform::Font::boldSystemFont(size));
    made->setTextColor(colour);
    made->setTextAlignment(platform::TextAlignment::Center);
    made->setUserInteractionEnabled(false);
    on.addSubview(made);
    return made;
}

// Sets `text` at `size`, or as much smaller as it needs to fit the label's
// width less the half's padding.
void setFitted(platform::Label& label, const std::string& text, double size)
{
    // For a half of 86 points this leaves 86 - 2 * 9 = 68 points for the text.
    const double room = label.bounds().size.width - 2 * kHalfPadding;
    // Starts from the full size on each call, so a short name after a long one is large again. At
    // 9.5 the loop stops even if the text is still too wide.
    while (size > kSmallestSize && platform::Font::boldSystemFont(size).sizeOf(text).width > room)
        size -= 0.5;
    label.setFont(platform::Font::boldSystemFont(size));
    label.setText(text);
}

} // namespace

TetrisResultCard::TetrisResultCard(platform::View& stage)
{
    m_card = std::make_shared<platform::View>(kCard);
    m_card->setBackgroundColor(Color::rgb(8, 16, 38, 0.92));
    m_card->setBorderColor(Color::rgb(91, 111, 154));
    m_card->setBorderWidth(1);
    m_card->setCornerRadius(8);
    m_card->setUserInteractionEnabled(false);
    stage.addSubview(m_card);
    label(*m_card, { 0, kCardTitleTop, kCard.size.width, kCardLine }, 14, kCardTitleColour)->setText(text("VURO_Result"));
    // Runs from the names' top to the money line's bottom: 77 + 17 - 29 = 65 points, ending at 94
    // of the card's 104.
    auto divider = std::make_shared<platform::View>(Rect { kCardHalfWidth, kCardNameTop, 1, kCardMoneyTop + kCardLine - kCardNameTop });
    divider->setBackgroundColor(Color::rgb(91, 111, 154));
    divider->setUserInteractionEnabled(false);
    m_card->addSubview(divider);
    // The halves' labels go into m_card, so it must exist by now. Index 0 is the opponent's, index
    // 1 the user's; show() and shown() rely on this order.
    m_halves = { makeHalf(0), makeHalf(kCardHalfWidth) };
    hide();
}

TetrisResultCard::Half TetrisResultCard::makeHalf(double x)
{
    Half half;
    half.name = label(*m_card, { x, kCardNameTop, kCardHalfWidth, kCardLine }, kNameSize, Color::white());
    half.outcome = label(*m_card, { x, kCardOutcomeTop, kCardHalfWidth, kCardOutcomeLine }, kOutcomeSize, kWinColour);
    half.outcome->setShadowColor(Color::rgb(0, 0, 0, 0.6));
    half.outcome->setShadowOffset({ 0, 1 });
    half.money = label(*m_card, { x, kCardMoneyTop, kCardHalfWidth, kCardLine }, kMoneySize, kGainColour);
    return half;
}

void TetrisResultCard::fill(Half& half, const MatchResultInfo& result)
{
    setFitted(*half.name, result.name(), kNameSize);
    const int8_t outcome = result.result();
    setFitted(*half.outcome, text(outcome > 0 ? "VURO_won" : outcome < 0 ? "VURO_lose" : "VURO_draw"), kOutcomeSize);
    half.outcome->setTextColor(outcome > 0 ? kWinColour : outcome < 0 ? kLossColour : Color::white());
    const int32_t money = result.d_money();
    // Only a gain gets its sign here: above zero "+" is put before the number, while zero has none
    // and takes the title's colour.
    setFitted(*half.money, (money > 0 ? "+" : "") + Util::formatNumber(money) + " " + text("VURO_zel"), kMoneySize);
    half.money->setTextColor(money > 0 ? kGainColour : money < 0 ? kPaidColour : kCardTitleColour);
}

void TetrisResultCard::show(const std::vector<MatchResultInfo>& results, int32_t me)
{
    // These point into `results` and are used only within this call. With `me` 7 and ids 3, 7, 9
    // the opponent is 3, the first other id, and 9 is passed over.
    const MatchResultInfo* mine = nullptr;
    const MatchResultInfo* theirs = nullptr;
    for (const auto& result : results) {
        if (result.ID() == me && !mine)
            mine = &result;
        else if (result.ID() != me && !theirs)
            theirs = &result;
    }
    // Without the user's own result nothing changes: a hidden card stays hidden, a shown one keeps
    // its lines.
    if (!mine)
        return;
    // Both halves are emptied first, since with no opponent in `results` the left one is not
    // filled and would keep the last game's lines.
    for (auto& half : m_halves) {
        half.name->setText({});
        half.outcome->setText({});
        half.money->setText({});
    }
    if (theirs)
        fill(m_halves[0], *theirs);
    fill(m_halves[1], *mine);
    // The card stands above the cells and the effects of the game just ended.
    if (auto* stage = m_card->superview())
        stage->bringSubviewToFront(*m_card);
    m_card->setHidden(false);
}

void TetrisResultCard::hide() { m_card->setHidden(true); }

bool TetrisResultCard::isShown() const { return !m_card->isHidden(); }

// Reads the labels whether or not the card is hidden; an empty half gives just the two joining
// spaces.
std::string TetrisResultCard::shown(bool mine) const
{
    const Half& half = m_halves[mine ? 1 : 0];
    return half.name->text() + " " + half.outcome->text() + " " + half.money->text();
}
