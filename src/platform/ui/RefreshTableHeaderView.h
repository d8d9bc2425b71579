#pragma once

#include "platform/ui/View.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ActivityIndicator;
class Label;
class ScrollView;

// The pull-to-refresh strip that sits just above a table's content (or, as a
// pull-up footer, just below it). It shows one of three states with its
// caption, a spinner while loading, and the time of the last update:
//   normal  "pull down to refresh"    ready (pulling)  "release to refresh"
//   loading "loading" with the spinner
// The captions are the application's texts; the date and time use the short
// styles of the current locale. The screens drive the states from the drag;
// the three helpers below do what a header above the content needs.
class RefreshTableHeaderView : public View {
public:
    enum class State { Normal, Pulling, Loading };

    // Pulled this far past the top, the header gets ready; released there, it loads.
    static constexpr double kPullThreshold = 65;
    // The top inset that keeps the loading header in view, set in 0.2 s and
    // removed in 0.3 s.
    static constexpr double kLoadingInset = 60;
    static constexpr double kInsetInDuration = 0.2;
    static constexpr double kInsetOutDuration = 0.3;

    struct Captions {
        std::string pullDown = "Pull down to refresh...";
        std::string release = "Release to refresh...";
        std::string loading = "Loading...";
        std::string lastUpdate = "Last Updated";
        std::string neverUpdated = "Never";
    };

    explicit RefreshTableHeaderView(const Rect& frame = {});
    ~RefreshTableHeaderView() override;

    std::string_view className() const override { return "RefreshTableHeaderView"; }

    State state() const { return m_state; }
    void setState(State state);

    const Captions& captions() const { return m_captions; }
    void setCaptions(Captions captions);

    // "<last update>: <date time>", or "<last update>: <never>" before the first.
    std::string lastUpdatedText() const;
    const std::optional<std::chrono::system_clock::time_point>& lastUpdatedDate() const { return m_lastUpdated; }
    void setLastUpdatedDate(std::optional<std::chrono::system_clock::time_point> date);
    void refreshLastUpdatedDate() { setLastUpdatedDate(std::chrono::system_clock::now()); }

    double bottomBorderThickness() const { return m_bottomBorder; }
    void setBottomBorderThickness(double thickness);

    Label& statusLabel() const { return *m_statusLabel; }
    Label& lastUpdatedLabel() const { return *m_lastUpdatedLabel; }
    ActivityIndicator& activityView() const { return *m_activity; }

    // The header's part of a screen's scroll delegate, for a header above the
    // content. While dragging: ready past the threshold, normal again when
    // eased back (nothing changes while `reloading`).
    void scrollViewDidScroll(ScrollView& scrollView, bool reloading);
    // At the end of a drag: true when released at the threshold or beyond and
    // no refresh runs; the header is then loading and the top inset grows to
    // 60 points over 0.2 s. The screen starts its refresh when told true.
    bool scrollViewDidEndDragging(ScrollView& scrollView, bool reloading);
    // The refresh ended: the inset goes back over 0.3 s, the header is normal
    // and its last update is now.
    void scrollViewDataSourceDidFinishedLoading(ScrollView& scrollView);

    void layoutSubviews() override;

private:
    void showState();

    State m_state = State::Normal;
    Captions m_captions;
    std::optional<std::chrono::system_clock::time_point> m_lastUpdated;
    double m_bottomBorder = 0;
    std::shared_ptr<Label> m_statusLabel;
    std::shared_ptr<Label> m_lastUpdatedLabel;
    std::shared_ptr<ActivityIndicator> m_activity;
    std::shared_ptr<View> m_border;
};

} // namespace platform
