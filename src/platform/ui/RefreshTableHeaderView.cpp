/*
 * Runs a pull-to-refresh header through its normal, pulling and loading states and keeps its
 * captions, spinner and update time in step. A screen passes on its scroll events: the drag
 * switches between normal and pulling, a release far enough down starts loading and opens a top
 * inset, and the end of the refresh closes the inset again. Changes of state or captions are shown
 * through showState, while places and the border's visibility are settled in layoutSubviews.
 */
#include "platform/ui/RefreshTableHeaderView.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

#include <ctime>
#include <memory>

namespace platform {

VURO_REGISTER_VIEW_CLASS(RefreshTableHeaderView)

namespace {

// The client writes every date day first in digits, whatever the machine's
// locale (a US locale gave "12/14/26, 10:00 AM" in the Vietnamese client).
std::string shortDateTime(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    // localtime_r fills this local struct, so no shared buffer is used.
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[32];
    // The text takes 16 characters for a four-digit year, as in "10:00 14/12/2026", so it fits the
    // buffer; strftime returns the length without the closing zero.
    const std::size_t length = std::strftime(text, sizeof text, "%H:%M %d/%m/%Y", &local);
    return std::string(text, length);
}

} // namespace

RefreshTableHeaderView::RefreshTableHeaderView(const Rect& frame)
    : View(frame), m_statusLabel(std::make_shared<Label>()), m_lastUpdatedLabel(std::make_shared<Label>()),
      m_activity(std::make_shared<ActivityIndicator>(ActivityIndicator::Style::Gray)),
      m_border(std::make_shared<View>())
{
    setBackgroundColor(Color::clear());
    for (auto* label : {m_statusLabel.get(), m_lastUpdatedLabel.get()}) {
        label->setTextAlignment(TextAlignment::Center);
        label->setBackgroundColor(Color::clear());
        label->setTextColor(Color::rgb(87, 108, 137));
    }
    m_statusLabel->setFont(Font::boldSystemFont(13));
    m_lastUpdatedLabel->setFont(Font::systemFont(12));
    m_border->setBackgroundColor(Color::rgb(87, 108, 137));
    addSubview(m_lastUpdatedLabel);
    addSubview(m_statusLabel);
    addSubview(m_activity);
    addSubview(m_border);
    // Comes last because it writes into both labels and the spinner, and setState would skip the
    // state the header already has.
    showState();
}

RefreshTableHeaderView::~RefreshTableHeaderView() = default;

void RefreshTableHeaderView::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    showState();
}

void RefreshTableHeaderView::setCaptions(Captions captions)
{
    m_captions = std::move(captions);
    showState();
}

void RefreshTableHeaderView::showState()
{
    switch (m_state) {
    case State::Normal:
        m_statusLabel->setText(m_captions.pullDown);
        m_activity->stopAnimating();
        break;
    case State::Pulling:
        m_statusLabel->setText(m_captions.release);
        m_activity->stopAnimating();
        break;
    case State::Loading:
        m_statusLabel->setText(m_captions.loading);
        m_activity->startAnimating();
        break;
    }
    // Written on every call, because new captions also change the words around the date.
    m_lastUpdatedLabel->setText(lastUpdatedText());
}

std::string RefreshTableHeaderView::lastUpdatedText() const
{
    return m_captions.lastUpdate + ": " + (m_lastUpdated ? shortDateTime(*m_lastUpdated) : m_captions.neverUpdated);
}

void RefreshTableHeaderView::setLastUpdatedDate(std::optional<std::chrono::system_clock::time_point> date)
{
    m_lastUpdated = date;
    m_lastUpdatedLabel->setText(lastUpdatedText());
}

void RefreshTableHeaderView::setBottomBorderThickness(double thickness)
{
    if (thickness == m_bottomBorder)
        return;
    m_bottomBorder = thickness;
    // The border's frame and hidden flag are worked out in layoutSubviews, so a new thickness
    // needs a layout pass to show.
    setNeedsLayout();
}

void RefreshTableHeaderView::layoutSubviews()
{
    // The captions sit at the bottom edge, the part that shows first when pulled.
    Rect b = bounds();
    // Counted up from the bottom: in a header 400 high this label starts at 370, the status label
    // at 352 and the spinner at 362.
    m_lastUpdatedLabel->setFrame({0, b.height() - 30, b.width(), 20});
    m_statusLabel->setFrame({0, b.height() - 48, b.width(), 20});
    m_activity->setFrame({25, b.height() - 38, 20, 20});
    m_border->setFrame({0, b.height() - m_bottomBorder, b.width(), m_bottomBorder});
    m_border->setHidden(m_bottomBorder <= 0);
}

void RefreshTableHeaderView::scrollViewDidScroll(ScrollView& scrollView, bool reloading)
{
    if (!scrollView.isDragging() || reloading)
        return;
    // The offset is negative while the content is pulled below its top: -70 makes a normal header
    // ready, and easing back to -50 makes it normal again.
    double y = scrollView.contentOffset().y;
    if (m_state == State::Pulling && y > -kPullThreshold && y < 0)
        setState(State::Normal);
    else if (m_state == State::Normal && y < -kPullThreshold)
        setState(State::Pulling);
}

bool RefreshTableHeaderView::scrollViewDidEndDragging(ScrollView& scrollView, bool reloading)
{
    // An offset of exactly -65 already counts as released far enough, while -64 returns false and
    // leaves the state alone.
    if (reloading || scrollView.contentOffset().y > -kPullThreshold)
        return false;
    setState(State::Loading);
    View::animateWithDuration(kInsetInDuration, [&scrollView] {
        EdgeInsets inset;
        inset.top = kLoadingInset;
        // When called from the scroll view's end-of-drag callback, this only records the inset,
        // and the scroll view then settles at the new limit.
        scrollView.setContentInset(inset);
    });
    return true;
}

void RefreshTableHeaderView::scrollViewDataSourceDidFinishedLoading(ScrollView& scrollView)
{
    // With no drag or movement under way, dropping the inset also pulls an offset of -60 back to
    // the content's top.
    View::animateWithDuration(kInsetOutDuration, [&scrollView] { scrollView.setContentInset(EdgeInsets{}); });
    setState(State::Normal);
    refreshLastUpdatedDate();
}

} // namespace platform
