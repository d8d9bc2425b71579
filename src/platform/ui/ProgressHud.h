#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

namespace platform {

class ActivityIndicator;
class Label;

// The progress overlay: a dark rounded box with a spinner and a line of text,
// covering a view while something runs. Touches on the covered view stop at
// the overlay. Hidden with an animation, it fades out over 0.3 s and then
// leaves its superview.
class ProgressHud : public View {
public:
    static constexpr double kFadeDuration = 0.3;

    explicit ProgressHud(const Rect& frame = {});
    ~ProgressHud() override;

    std::string_view className() const override { return "ProgressHud"; }

    // Makes an overlay over the whole of `view`, adds it on top and shows it.
    static std::shared_ptr<ProgressHud> showHUDAddedTo(View& view, bool animated);
    // Hides the topmost overlay of `view`; false when it has none.
    static bool hideHUDForView(View& view, bool animated);

    const std::string& labelText() const;
    void setLabelText(std::string text);
    Label& label() const { return *m_label; }
    ActivityIndicator& indicator() const { return *m_indicator; }

    void show(bool animated);
    void hide(bool animated);
    bool removesFromSuperViewOnHide() const { return m_removeOnHide; }
    void setRemovesFromSuperViewOnHide(bool removes) { m_removeOnHide = removes; }

    void layoutSubviews() override;

private:
    void done();

    std::shared_ptr<View> m_box;
    std::shared_ptr<ActivityIndicator> m_indicator;
    std::shared_ptr<Label> m_label;
    bool m_removeOnHide = true;
};

} // namespace platform
