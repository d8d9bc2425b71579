#pragma once

#include "platform/ui/AlertViewDelegate.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;

// A modal message with a title, a text and up to a few buttons, shown over
// everything in the key window. The cancel button, when there is one, is
// button 0; the others follow in order. While shown the alert is held by its
// window; a newer alert shown over it hides it until the newer one goes.
//
// The delegate is not owned; whoever sets it keeps it alive while the alert is
// shown (or dismisses the alert first).
class AlertView : public View {
public:
    AlertView(std::string title, std::string message, AlertViewDelegate* delegate,
        std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});
    ~AlertView() override;

    std::string_view className() const override { return "AlertView"; }

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const std::string& message() const { return m_message; }
    void setMessage(std::string message);
    AlertViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(AlertViewDelegate* delegate) { m_delegate = delegate; }

    int addButtonWithTitle(std::string title);
    int numberOfButtons() const { return static_cast<int>(m_buttonTitles.size()); }
    // Empty for an index that is not a button.
    std::string buttonTitleAtIndex(int index) const;
    int cancelButtonIndex() const { return m_cancelButtonIndex; }
    int firstOtherButtonIndex() const;

    // Shows the alert in the key window; nothing when there is none.
    void show();
    // True from show() until dismissed (also while hidden under a newer alert).
    bool isVisible() const { return m_shown; }
    // Dismissal by code: no button action runs, only the will/did-dismiss calls.
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);
    // What a finger on button `index` does: the click call, then the dismissal.
    void pressButtonAtIndex(int index);

    // The button views, in index order (for drawing and for tests).
    const std::vector<std::shared_ptr<Button>>& buttons() const { return m_buttons; }
    const std::shared_ptr<View>& panel() const { return m_panel; }

    void layoutSubviews() override;

    static constexpr double kFadeDuration = 0.2;
    // The panel's width on the phone, and on a portrait screen.
    static constexpr double kPanelWidth = 284;
    static constexpr double kPortraitPanelWidth = 170;
    // The alert's pictures: the panel (stretched to it) and the buttons' backs,
    // the cancel button's its own.
    static constexpr const char* kPanelPicture = "alert_panel.png";
    static constexpr const char* kButtonPicture = "alert_button.png";
    static constexpr const char* kCancelButtonPicture = "alert_button_cancel.png";

protected:
    // 1 on the phone; the tablet's sizes are the phone's times this.
    double scale() const { return m_scale; }
    // The panel's width on the device and screen; an alert of another look may
    // be wider.
    virtual double panelWidth() const;

private:
    void rebuildButtons();

    std::string m_title;
    std::string m_message;
    AlertViewDelegate* m_delegate;
    std::vector<std::string> m_buttonTitles;
    int m_cancelButtonIndex = -1;
    bool m_shown = false;
    std::uint64_t m_showings = 0;
    std::shared_ptr<View> m_panel;
    std::shared_ptr<Label> m_titleLabel;
    std::shared_ptr<Label> m_messageLabel;
    std::vector<std::shared_ptr<Button>> m_buttons;
    // 1 on the phone; the tablet's sizes are the phone's times this.
    double m_scale;
};

} // namespace platform
