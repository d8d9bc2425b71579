/*
 * Covers a view with a centred box holding a spinner and an optional text. showHUDAddedTo()
 * creates, adds and shows an overlay; hideHUDForView() finds the last one added and hides it. Both
 * ways of hiding end in done(), and layoutSubviews() sizes the box from the text.
 */
#include "platform/ui/ProgressHud.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace platform {

VURO_REGISTER_VIEW_CLASS(ProgressHud)

ProgressHud::ProgressHud(const Rect& frame)
    : View(frame), m_box(std::make_shared<View>()),
      m_indicator(std::make_shared<ActivityIndicator>(ActivityIndicator::Style::WhiteLarge)),
      m_label(std::make_shared<Label>())
{
    setBackgroundColor(Color::clear());
    m_box->setBackgroundColor(Color::white(0, 0.8));
    m_box->setCornerRadius(10);
    m_box->setUserInteractionEnabled(false);
    m_label->setTextColor(Color::white());
    m_label->setFont(Font::boldSystemFont(16));
    m_label->setTextAlignment(TextAlignment::Center);
    m_indicator->startAnimating();
    addSubview(m_box);
    m_box->addSubview(m_indicator);
    m_box->addSubview(m_label);
}

ProgressHud::~ProgressHud() = default;

std::shared_ptr<ProgressHud> ProgressHud::showHUDAddedTo(View& view, bool animated)
{
    auto hud = std::make_shared<ProgressHud>(view.bounds());
    view.addSubview(hud);
    hud->show(animated);
    return hud;
}

bool ProgressHud::hideHUDForView(View& view, bool animated)
{
    auto huds = view.subviewsOfKind<ProgressHud>();
    if (huds.empty())
        return false;
    huds.back()->hide(animated);
    return true;
}

const std::string& ProgressHud::labelText() const { return m_label->text(); }

void ProgressHud::setLabelText(std::string text)
{
    m_label->setText(std::move(text));
    // The box's width and height depend on the text, so it is laid out again.
    setNeedsLayout();
}

void ProgressHud::show(bool animated)
{
    setHidden(false);
    if (!animated) {
        setAlpha(1);
        return;
    }
    // Starts transparent so that the fade has a range to cross.
    setAlpha(0);
    View::animateWithDuration(kFadeDuration, [this] { setAlpha(1); });
}

void ProgressHud::hide(bool animated)
{
    if (!animated) {
        done();
        return;
    }
    // Held until the fade ends, even if the owner lets go of it.
    auto self = std::static_pointer_cast<ProgressHud>(weak_from_this().lock());
    // An overlay not owned by a shared_ptr cannot be kept alive for the fade, so it is hidden at
    // once.
    if (!self) {
        done();
        return;
    }
    View::animateWithDuration(kFadeDuration, [this] { setAlpha(0); }, [self](bool) { self->done(); });
}

void ProgressHud::done()
{
    // show() undoes both settings, so an overlay that stays in its superview can be shown again.
    setAlpha(0);
    setHidden(true);
    if (m_removeOnHide)
        removeFromSuperview();
}

void ProgressHud::layoutSubviews()
{
    Rect b = bounds();
    double textWidth = m_label->text().empty() ? 0 : m_label->font().widthOf(m_label->text());
    // In a view 320 wide, a text of 90 gives 130, no text gives the minimum of 100, and a text of
    // 300 is held to 280.
    double width = std::min(b.width() - 40, std::max(100.0, textWidth + 40));
    double height = m_label->text().empty() ? 100 : 120;
    m_box->setFrame({b.midX() - width / 2, b.midY() - height / 2, width, height});
    // Relative to the box: 18.5 is half the spinner's 37, which centres it. It ends at 57, above
    // the label at 70.
    m_indicator->setFrame({width / 2 - 18.5, 20, 37, 37});
    m_label->setFrame({10, 70, width - 20, 30});
}

} // namespace platform
