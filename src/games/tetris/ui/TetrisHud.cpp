#include "games/tetris/ui/TetrisHud.h"

#include "app/Resources.h"
#include "games/tetris/ui/TetrisGeometry.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

namespace {

// The preview's 4 x 4 small cells, with a caption above them.
constexpr platform::Rect kPreviewBox { -3, 118, 66, 88 };
constexpr double kCaptionHeight = 14;
constexpr platform::Rect kGaugeCaption { TetrisGeometry::kGaugeCentre.x + 11, 458, 50, kCaptionHeight };
constexpr platform::Color kCaptionColour = platform::Color::rgb(170, 190, 230);

} // namespace

TetrisHud::TetrisHud(platform::View& stage, const platform::View* well)
{
    m_previewBox = std::make_shared<platform::View>(kPreviewBox);
    m_previewBox->setBackgroundColor(platform::Color::rgb(8, 16, 38, 0.85));
    m_previewBox->setBorderColor(platform::Color::rgb(91, 111, 154));
    m_previewBox->setBorderWidth(1);
    m_previewBox->setCornerRadius(6);
    m_previewBox->setUserInteractionEnabled(false);
    if (well && well->superview() == &stage)
        stage.insertSubviewAbove(m_previewBox, *well);
    else
        stage.insertSubview(m_previewBox, 0);
    m_nextCaption = caption(stage, kPreviewBox.minX(), kPreviewBox.minY() + 3, kPreviewBox.size.width, "VURO_tetrisNext", true);
    // The gauge's caption stands beside its foot, where the opponent's stack
    // rises from, in the free foot of the right-hand column.
    m_gaugeCaption = caption(stage, kGaugeCaption.minX(), kGaugeCaption.minY(), kGaugeCaption.size.width, "VURO_tetrisOpponent", true);
    m_ownerCountCaption = caption(stage, 8, 67, 40, "VURO_tetrisLines", false);
    m_myCountCaption = caption(stage, 270, 273, 48, "VURO_tetrisLines", true);
    showGame(false);
    countChanged(true, {});
    countChanged(false, {});
}

std::shared_ptr<platform::Label> TetrisHud::caption(
    platform::View& on, double x, double y, double width, std::string_view key, bool centred)
{
    auto label = std::make_shared<platform::Label>(platform::Rect { x, y, width, kCaptionHeight });
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(kCaptionColour);
    label->setFont(platform::Font::boldSystemFont(11));
    label->setTextAlignment(centred ? platform::TextAlignment::Center : platform::TextAlignment::Left);
    label->setText(Resources::getInstance().textOrEmpty(key));
    label->setUserInteractionEnabled(false);
    on.addSubview(label);
    return label;
}

void TetrisHud::showGame(bool running)
{
    m_previewBox->setHidden(!running);
    m_nextCaption->setHidden(!running);
    m_gaugeCaption->setHidden(!running);
}

void TetrisHud::countChanged(bool mine, const std::string& count)
{
    (mine ? m_myCountCaption : m_ownerCountCaption)->setHidden(count.empty());
}
