#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A button with a title, a title colour, a picture and a background picture for
// each state (normal, highlighted, disabled, selected); a state without its own
// value shows the normal one.
//
// The title label is a real label: setTitle() updates it when the state shown
// is affected, and a screen may also set the label's text directly, which then
// stays until the title or the state changes. Both can be read back.
class Button : public Control {
public:
    enum class ContentAlignment { Center = 0, Left = 1, Right = 2, Fill = 3 };

    Button();
    explicit Button(const Rect& frame);

    std::string_view className() const override { return "Button"; }
    std::optional<std::string> shownText() const override { return currentTitle(); }

    void setTitle(std::optional<std::string> title, ControlState state = ControlStates::Normal);
    // The state's own title, else the normal one; nothing when neither is set.
    std::optional<std::string> titleForState(ControlState state) const;
    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    Label& titleLabel() { return *m_titleLabel; }
    const Label& titleLabel() const { return *m_titleLabel; }

    void setTitleColor(std::optional<Color> color, ControlState state = ControlStates::Normal);
    Color titleColorForState(ControlState state) const;

    void setImage(std::shared_ptr<const Image> image, ControlState state = ControlStates::Normal);
    std::shared_ptr<const Image> imageForState(ControlState state) const;
    std::shared_ptr<const Image> currentImage() const { return imageForState(state()); }

    void setBackgroundImage(std::shared_ptr<const Image> image, ControlState state = ControlStates::Normal);
    std::shared_ptr<const Image> backgroundImageForState(ControlState state) const;
    std::shared_ptr<const Image> currentBackgroundImage() const { return backgroundImageForState(state()); }

    // A glow drawn under the finger while highlighted.
    bool showsTouchWhenHighlighted() const { return m_showsTouch; }
    void setShowsTouchWhenHighlighted(bool shows);
    ContentAlignment contentHorizontalAlignment() const { return m_contentAlignment; }
    void setContentHorizontalAlignment(ContentAlignment alignment);
    // Space kept free of the title inside the button, e.g. for a glyph that a
    // background picture draws beside it.
    const EdgeInsets& titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const EdgeInsets& insets);

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

    // How far a left-set title on a background picture stands from its edge,
    // at the least; a taller button's more, in proportion.
    static constexpr double kLeftTitleInset = 7;

protected:
    void stateDidChange() override;

private:
    template <class T>
    using PerState = std::array<std::optional<T>, 8>;

    template <class T>
    static std::optional<T> lookup(const PerState<T>& values, ControlState state)
    {
        if (values[state & 7u])
            return values[state & 7u];
        return values[ControlStates::Normal];
    }

    void registerButtonProperties();
    void refreshTitle();

    std::shared_ptr<Label> m_titleLabel;
    PerState<std::string> m_titles;
    PerState<Color> m_titleColors;
    PerState<std::shared_ptr<const Image>> m_images;
    PerState<std::shared_ptr<const Image>> m_backgroundImages;
    bool m_showsTouch = false;
    ContentAlignment m_contentAlignment = ContentAlignment::Center;
    EdgeInsets m_titleInsets;
};

} // namespace platform
