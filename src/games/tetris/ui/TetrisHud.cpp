/*
 * Builds three framed boxes on the stage and keeps the two labels whose numbers change, the
 * opponent's height and the player's speed. The constructor stacks the boxes from the well
 * upwards, fills them through the box, caption and number helpers, and leaves them hidden until
 * showGame(true). The cleared-row labels are not made here: two static functions only give their
 * frames. Nothing made here takes touches.
 */
#include "games/tetris/ui/TetrisHud.h"

#include "app/Resources.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace {

using platform::Rect;

// The left column, about my board: the preview's box (TetrisGeometry), then
// my cleared rows and my speed, under the top-up icon and its caption, which
// the icon column keeps at its top in a game (236 to 291).
constexpr Rect kMyBox { -3, 296, 66, 98 };
// The right column, under the lottery button and against the gauge: the
// opponent's height and cleared rows, under a strip of the gauge's colour.
constexpr Rect kOpponentBox { 270, TetrisGeometry::kLowerRowTop, 50, 104 };
constexpr double kStripHeight = 3;
constexpr double kCaptionHeight = 14;
// In my box the first caption fills 4 to 18, the count 18 to 44, the speed's caption 50 to 64 and
// the speed 64 to 90, within the box's 98 points. A change to either height moves these limits.
constexpr double kNumberHeight = 26;
// Inside the boxes.
constexpr double kMyCountTop = 18;
constexpr double kSpeedCaptionTop = 50;
constexpr double kSpeedTop = 64;
constexpr double kTitleTop = 7;
constexpr double kHeightCaptionTop = 23;
constexpr double kHeightTop = 36;
constexpr double kOpponentCountCaptionTop = 64;
// The count starts one point above the end of its caption (64 + 14 = 78) and ends at 103, just
// inside the 104-point box.
constexpr double kOpponentCountTop = 77;

constexpr platform::Color kCaptionColour = platform::Color::rgb(170, 190, 230);
constexpr platform::Color kCountColour = platform::Color::rgb(255, 159, 28);
// The colour of the gauge's rising bar.
constexpr platform::Color kGaugeColour = platform::Color::rgb(236, 110, 84);

} // namespace

TetrisHud::TetrisHud(platform::View& stage, const platform::View* well)
{
    // Each box goes just above the one before, so the well must already be on the stage for the
    // first to find its place.
    m_previewBox = box(stage, well, TetrisGeometry::kPreviewBox);
    caption(*m_previewBox, 0, 3, TetrisGeometry::kPreviewBox.size.width, "VURO_tetrisNext");

    // The box starts at x -3, so its left border falls outside the stage, and it ends at 63, short
    // of the board's left edge at 70.
    m_myBox = box(stage, m_previewBox.get(), kMyBox);
    caption(*m_myBox, 0, 4, kMyBox.size.width, "VURO_tetrisLines");
    caption(*m_myBox, 0, kSpeedCaptionTop, kMyBox.size.width, "VURO_tetrisSpeed");
    m_speed = number(*m_myBox, 0, kSpeedTop, kMyBox.size.width);

    m_opponentBox = box(stage, m_myBox.get(), kOpponentBox);
    // The box clips to its bounds, so the ends of the strip follow the rounded corners.
    auto strip = std::make_shared<platform::View>(Rect { 0, 0, kOpponentBox.size.width, kStripHeight });
    strip->setBackgroundColor(kGaugeColour);
    strip->setUserInteractionEnabled(false);
    m_opponentBox->addSubview(strip);
    auto title = caption(*m_opponentBox, 0, kTitleTop, kOpponentBox.size.width, "VURO_tetrisOpponent");
    title->setTextColor(platform::Color::white());
    title->setFont(platform::Font::boldSystemFont(11));
    caption(*m_opponentBox, 0, kHeightCaptionTop, kOpponentBox.size.width, "VURO_tetrisHeight");
    m_height = number(*m_opponentBox, 0, kHeightTop, kOpponentBox.size.width);
    m_height->setTextColor(kGaugeColour);
    caption(*m_opponentBox, 0, kOpponentCountCaptionTop, kOpponentBox.size.width, "VURO_tetrisLines");

    // These calls come last because they write through the labels and boxes made above without
    // testing them for null.
    heightChanged(0);
    speedChanged(1);
    showGame(false);
}

platform::Color TetrisHud::countColour() { return kCountColour; }

platform::Font TetrisHud::countFont() { return platform::Font::boldSystemFont(20); }

Rect TetrisHud::myCountFrame()
{
    // The frame is in stage points, not the box's own: the count's top is 296 + 18 = 314.
    const Rect box = kMyBox;
    return { box.minX(), box.minY() + kMyCountTop, box.size.width, kNumberHeight };
}

Rect TetrisHud::opponentCountFrame()
{
    const Rect box = kOpponentBox;
    return { box.minX(), box.minY() + kOpponentCountTop, box.size.width, kNumberHeight };
}

std::shared_ptr<platform::View> TetrisHud::box(platform::View& stage, const platform::View* below, const Rect& frame)
{
    auto made = std::make_shared<platform::View>(frame);
    made->setBackgroundColor(platform::Color::rgb(8, 16, 38, 0.85));
    made->setBorderColor(platform::Color::rgb(91, 111, 154));
    made->setBorderWidth(1);
    made->setCornerRadius(6);
    made->setClipsToBounds(true);
    made->setUserInteractionEnabled(false);
    // A view can only be inserted above a sibling. If below is null or lies on another parent, the
    // box goes to the back of the stage instead.
    if (below && below->superview() == &stage)
        stage.insertSubviewAbove(made, *below);
    else
        stage.insertSubview(made, 0);
    return made;
}

std::shared_ptr<platform::Label> TetrisHud::caption(platform::View& on, double x, double y, double width, std::string_view key)
{
    auto label = std::make_shared<platform::Label>(Rect { x, y, width, kCaptionHeight });
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(kCaptionColour);
    label->setFont(platform::Font::boldSystemFont(11));
    label->setTextAlignment(platform::TextAlignment::Center);
    // The text is looked up once, when the caption is made; this class does not read the key
    // again.
    label->setText(Resources::getInstance().textOrEmpty(key));
    label->setUserInteractionEnabled(false);
    on.addSubview(label);
    return label;
}

std::shared_ptr<platform::Label> TetrisHud::number(platform::View& on, double x, double y, double width)
{
    auto label = std::make_shared<platform::Label>(Rect { x, y, width, kNumberHeight });
    label->setBackgroundColor(platform::Color::clear());
    // Uses the same colour and font that the table can ask for, so a change there reaches these
    // numbers too.
    label->setTextColor(countColour());
    label->setFont(countFont());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setUserInteractionEnabled(false);
    on.addSubview(label);
    return label;
}

void TetrisHud::showGame(bool running)
{
    for (const auto* shown : { &m_previewBox, &m_myBox, &m_opponentBox })
        (*shown)->setHidden(!running);
}

void TetrisHud::heightChanged(int rows) { m_height->setText(std::to_string(rows)); }

void TetrisHud::speedChanged(int level) { m_speed->setText(std::to_string(level)); }

// The label's text is the only place the height is kept, so this reads back what was last set, "0"
// at first.
std::string TetrisHud::heightShown() const { return m_height->text(); }

std::string TetrisHud::speedShown() const { return m_speed->text(); }
