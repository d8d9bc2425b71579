#pragma once

#include "platform/ui/AffineTransform.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/AnimationValue.h"
#include "platform/ui/BasicAnimation.h"
#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/PropertyAnimation.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Responder.h"
#include "platform/ui/Transform3D.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Animator;
class GestureRecognizer;
class GraphicsContext;
class Image;
class ViewController;
class Window;

// What the renderer draws for a view at this moment: the model values with any
// running animation applied.
struct Presentation {
    Point center;
    Rect bounds;
    Transform3D transform;
    double alpha = 1;

    // The view's outline in its superview's coordinates (affine part only).
    Rect frame() const;
};

// Options of a block animation; the platform's values where it has them.
struct AnimationOptions {
    double delay = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    // Without it the animating views take no touches until the movement ends.
    bool allowUserInteraction = false;
    // Accepted for fidelity; subviews are laid out at once either way.
    bool layoutSubviews = false;
    double repeatCount = 1;
};

// A rectangle of the screen with its own coordinates, drawn over its superview
// and under its later siblings. Geometry, appearance and order are the model:
// a setter changes the value at once, and inside an animation block the change
// is also shown moving there over time (see presentation()).
//
// Views are held by shared_ptr: a superview owns its subviews; a view removed
// from its superview lives on while someone else holds it.
//
// Drawing (what a renderer reads, never writes): DisplayList::build(window)
// lists the shown views back to front with where each lands on screen now
// (presentation(): centre, bounds, 3-D transform about the centre, alpha,
// composed down the tree). Each view draws its background colour or
// picture, the border (width, colour, corner radius) and clipping to the bounds,
// then the view's own drawRect(). Classes add their own content: Label::drawnLines() with its font and colours,
// Button's current background picture and picture (and a glow while highlighted
// when showsTouchWhenHighlighted), ImageView::currentImage() placed by its
// content mode. Call layoutIfNeeded() on the window before each frame. Nothing
// changed while displayGeneration() stays the same, Animator::runningGroups()
// is 0 and no ImageView isAnimating().
class View : public Responder, public std::enable_shared_from_this<View> {
public:
    View();
    explicit View(const Rect& frame);
    ~View() override;

    // The name layout files use for this kind of view.
    virtual std::string_view className() const { return "View"; }
    // The text the view shows a reader (a label's text, a button's title), or
    // none for a view that shows no text of its own or keeps it secret.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    // Geometry. frame() is the bounding box of the bounds carried through the
    // transform about the centre, in the superview's coordinates.
    Rect frame() const;
    void setFrame(const Rect& frame);
    const Rect& bounds() const { return m_bounds; }
    void setBounds(const Rect& bounds);
    Point center() const { return m_center; }
    void setCenter(Point center);
    AffineTransform transform() const { return m_transform.affine(); }
    void setTransform(const AffineTransform& transform);
    // The layer's full transform, perspective included.
    const Transform3D& transform3D() const { return m_transform; }
    void setTransform3D(const Transform3D& transform);

    // Appearance.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // The outlet a layout file bound this view to (empty when none), so that
    // UI automation can find the view by the name its screen knows it by.
    const std::string& outletName() const { return m_outletName; }
    void setOutletName(std::string name) { m_outletName = std::move(name); }
    const Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color);
    // A picture tiled over the background (the platform's pattern colour).
    const std::shared_ptr<const Image>& backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(std::shared_ptr<const Image> image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    const Color& borderColor() const { return m_borderColor; }
    void setBorderColor(const Color& color);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }

    // Hierarchy. The last subview is drawn on top.
    View* superview() const { return m_superview; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return m_subviews; }
    // Adds on top; a view that is already a subview here moves to the top.
    void addSubview(std::shared_ptr<View> view);
    // Inserts at `index` (0 is the back); an index past the end appends.
    void insertSubview(std::shared_ptr<View> view, std::size_t index);
    // Next to `sibling`; appends when `sibling` is not a subview here.
    void insertSubviewAbove(std::shared_ptr<View> view, const View& sibling);
    void insertSubviewBelow(std::shared_ptr<View> view, const View& sibling);
    void bringSubviewToFront(const View& view);
    void sendSubviewToBack(const View& view);
    void removeFromSuperview();
    void removeAllSubviews();
    bool isDescendantOf(const View& ancestor) const;
    // This view or the first descendant (depth first, back to front) with `tag`.
    View* viewWithTag(int tag);
    // The direct subviews of one kind (the kind or a subclass of it).
    template <class T>
    std::vector<std::shared_ptr<T>> subviewsOfKind() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& view : m_subviews) {
            if (auto typed = std::dynamic_pointer_cast<T>(view))
                found.push_back(std::move(typed));
        }
        return found;
    }
    // The window this view is shown in, if any.
    Window* window() const;
    // The screen whose root view this is, if any.
    ViewController* viewController() const { return m_viewController; }

    // Hooks for subclasses.
    virtual void didAddSubview(View&) {}
    virtual void willRemoveSubview(View&) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

    // Layout: layoutSubviews() runs for views marked as needing it, parents first,
    // when the window lays out (once per displayed frame) or on layoutIfNeeded().
    void setNeedsLayout();
    void layoutIfNeeded();
    bool needsLayout() const { return m_needsLayout; }
    virtual void layoutSubviews() {}
    virtual Size sizeThatFits(Size size) const { return size.width == 0 && size.height == 0 ? m_bounds.size : size; }
    void sizeToFit();

    // A view's own drawing, over its background and under its subviews; `rect`
    // is the area to draw (the bounds). Nothing by default.
    virtual void drawRect(GraphicsContext& context, const Rect& rect)
    {
        (void)context;
        (void)rect;
    }
    // Marks the view as changed for the renderer (drawRect runs again).
    void setNeedsDisplay();
    // Grows whenever anything drawn changes; a renderer that sees the same value
    // and no running animation may skip a frame.
    static std::uint64_t displayGeneration();
    // Changes whenever setNeedsDisplay() is called on this view or on a view
    // inside it, and is never the same for two views: a renderer that kept what
    // the view drew (carried the same way to the screen) may show it again
    // while it stays the same and nothing inside is moving.
    std::uint64_t drawStamp() const { return m_drawStamp; }
    // Calls `handler` from the main run loop, once for all the changes made
    // before it runs (and so before the next frame is drawn), whenever the
    // draw stamp changes: when anything drawn in this view or inside it
    // changed. An empty handler stops the calls.
    void setChangeHandler(std::function<void()> handler);

    // Coordinates. A null view means the window's coordinates.
    Point convertPointTo(Point point, const View* to) const;
    Point convertPointFrom(Point point, const View* from) const;
    Rect convertRectTo(const Rect& rect, const View* to) const;
    Rect convertRectFrom(const Rect& rect, const View* from) const;

    // The deepest visible, interactive view under `point` (in this view's
    // coordinates), front to back; nullptr when none takes it. Hidden, nearly
    // transparent, non-interactive and animating (unless allowed) views and
    // their subviews take no touches; points outside the bounds miss the
    // subviews too, as on the platform.
    virtual View* hitTest(Point point);
    virtual bool pointInside(Point point) const;

    Responder* nextResponder() const override;
    Window* responderWindow() const override { return window(); }

    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return m_recognizers; }

    // Block animations: every animatable change made inside `changes` (centre,
    // frame, bounds, alpha, transform) takes effect at once in the model and is
    // shown moving over `duration` after the delay. `completion` runs on the main
    // loop when the movement ends; finished is false when a newer animation of
    // the same property, a direct set, a removal, or the view's removal from
    // its window cut it short (then it runs at once, after the current event).
    // A newer animation of a property starts from where the view is shown then.
    // A block that changes nothing still completes after its delay and duration.
    static void animateWithDuration(double duration, const std::function<void()>& changes,
        std::function<void(bool finished)> completion = {});
    static void animateWithDuration(double duration, const AnimationOptions& options,
        const std::function<void()>& changes, std::function<void(bool finished)> completion = {});

    // The begin/commit form: named, with a did-stop callback that gets the
    // name. Defaults: 0.2 s, ease in-out, no delay.
    static void beginAnimations(std::string name = {});
    static void setAnimationDuration(double seconds);
    static void setAnimationDelay(double seconds);
    static void setAnimationCurve(AnimationCurve curve);
    static void setAnimationRepeatCount(double count);
    static void setAnimationAllowsUserInteraction(bool allows);
    static void setAnimationDidStop(std::function<void(const std::string& name, bool finished)> didStop);
    static void commitAnimations();

    // Key-path animations on the view's layer.
    void addAnimation(const BasicAnimation& animation, const std::string& key);
    void removeAnimation(std::string_view key);
    // Cuts every animation of this view, block and key-path alike.
    void removeAllAnimations();
    std::vector<std::string> animationKeys() const;
    bool isAnimating() const { return !m_animations.empty(); }

    // What is shown now (reads the main loop's clock).
    Presentation presentation() const;
    bool isBlockedByAnimation() const;

    // Layout files set properties by name. Each class registers its own in its
    // constructor (see registerProperty). False when the view has no property of
    // that name; a value of the wrong kind throws std::invalid_argument.
    bool setProperty(std::string_view name, const nlohmann::json& value);
    std::vector<std::string_view> propertyNames() const;

protected:
    using PropertySetter = void (*)(View&, const nlohmann::json&);

    // Registers `setter` (a lambda without captures taking T& and the JSON value)
    // under `name`. A subclass registering a name its base has overrides it.
    template <class T, class F>
    void registerProperty(std::string_view name, F)
    {
        static_assert(std::is_empty_v<F>, "property setters capture nothing");
        m_properties.push_back({name, [](View& view, const nlohmann::json& value) { F{}(static_cast<T&>(view), value); }});
    }

private:
    friend class Animator;
    friend class ViewController;
    friend class Window;

    struct PropertyEntry {
        std::string_view name;
        PropertySetter set;
    };

    void registerViewProperties();
    void attach(std::shared_ptr<View> view, std::size_t index);
    void removeFromSuperviewKeepingAnimations();
    std::size_t indexOf(const View& view) const;
    void setWindowRecursively(Window* window);
    void layoutTree();
    void cutAnimationsInTree();
    AnimationValue modelValue(AnimatedProperty property) const;
    void modelDidChange(AnimatedProperty property, const AnimationValue& presentedBefore);
    AnimationValue presentedValue(AnimatedProperty property) const;
    AnimationValue presentedValue(AnimatedProperty property, double now) const;
    Point toSuperview(Point p) const;
    Point fromSuperview(Point p) const;

    Rect m_bounds;
    Point m_center;
    Transform3D m_transform;
    double m_alpha = 1;
    bool m_hidden = false;
    bool m_userInteractionEnabled = true;
    bool m_clipsToBounds = false;
    bool m_needsLayout = true;
    bool m_destroyed = false;
    int m_tag = 0;
    std::string m_outletName;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    Color m_backgroundColor = Color::clear();
    std::shared_ptr<const Image> m_backgroundImage;
    double m_borderWidth = 0;
    Color m_borderColor = Color::black();
    double m_cornerRadius = 0;

    std::uint64_t m_drawStamp;
    struct ChangeWatch;
    std::shared_ptr<ChangeWatch> m_changeWatch;
    View* m_superview = nullptr;
    Window* m_window = nullptr;
    ViewController* m_viewController = nullptr;
    std::vector<std::shared_ptr<View>> m_subviews;
    std::vector<std::shared_ptr<GestureRecognizer>> m_recognizers;
    std::vector<PropertyAnimation> m_animations;
    std::vector<PropertyEntry> m_properties;
};

} // namespace platform
