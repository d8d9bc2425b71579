/*
 * Keeps a tree of rectangles with model values for geometry and appearance, and derives from them
 * what is drawn, where points land and which view a touch hits. Each geometry or alpha setter
 * records the value shown before the change, stores the new one, hands both to Animator and then
 * calls setNeedsDisplay(), which restamps the view and its ancestors for the renderer. Animations
 * never write the model: presentation() blends them over it on demand, while hit testing and point
 * conversion read the model itself. Moving a view in the tree goes through attach(), which keeps
 * superview and window pointers in step with ownership.
 */
#include "platform/ui/View.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animator.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutValue.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ViewMarks.h"
#include "platform/ui/Window.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

namespace {

// One counter shared by all views. It is a function-local static returned by reference, so
// setNeedsDisplay() can raise it in place.
std::uint64_t& generation()
{
    static std::uint64_t value = 0;
    return value;
}

// Increments before returning, so the first stamp is 1 and no value is handed out twice by this
// function.
std::uint64_t newDrawStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

// Below this a view counts as invisible and takes no touches, as on the platform.
constexpr double kMinimumTouchAlpha = 0.01;

} // namespace

// Same geometry as View::frame(), but from the shown values. The box is built around the origin so
// that the transform turns and scales it about its centre, and only then moved to that centre.
Rect Presentation::frame() const
{
    const Rect local{-bounds.size.width / 2, -bounds.size.height / 2, bounds.size.width, bounds.size.height};
    return local.applying(transform.affine()).offsetBy(center.x, center.y);
}

// The base properties are registered here, before any subclass constructor body runs, so names a
// subclass adds come later in the list and win in setProperty().
View::View() : m_drawStamp(newDrawStamp())
{
    registerViewProperties();
}

// Delegates first, so the members are set up and the properties registered by the time setFrame()
// derives bounds and centre.
View::View(const Rect& frame) : View()
{
    setFrame(frame);
}

// Undoes the raw back pointers that others hold to this view. Children and recognisers are shared
// and may live on, so theirs are cleared rather than left dangling.
View::~View()
{
    // Nothing in its teardown marks it again: a renderer must never reach it.
    m_destroyed = true;
    for (auto& child : m_subviews)
        child->m_superview = nullptr;
    // A recogniser may outlive its view while a touch still holds it.
    for (auto& recognizer : m_recognizers)
        recognizer->setView(nullptr);
    // Runs while the members are still alive, since Animator works on this view's own animation
    // list.
    if (!m_animations.empty())
        Animator::cut(*this, [](const PropertyAnimation&) { return true; });
    // Comes last, so that a mark left by earlier changes is dropped once the steps above are done.
    ViewMarks::forget(*this);
}

// Each entry converts the JSON first and then calls the public setter, so a layout value gets the
// same clamping, change checks and redraw marks as a call from code. If the conversion throws, the
// setter is not reached and the view keeps its value. Names are stored as string_view, so they
// must outlive the view, as literals do.
void View::registerViewProperties()
{
    // Thirteen names are registered below, which leaves room for three from subclasses before the
    // vector has to grow.
    m_properties.reserve(16);
    registerProperty<View>("frame", [](View& v, const nlohmann::json& j) { v.setFrame(LayoutValue::rect(j)); });
    registerProperty<View>("center", [](View& v, const nlohmann::json& j) { v.setCenter(LayoutValue::point(j)); });
    registerProperty<View>("alpha", [](View& v, const nlohmann::json& j) { v.setAlpha(LayoutValue::number(j)); });
    registerProperty<View>("hidden", [](View& v, const nlohmann::json& j) { v.setHidden(LayoutValue::boolean(j)); });
    registerProperty<View>("tag", [](View& v, const nlohmann::json& j) { v.setTag(LayoutValue::integer(j)); });
    registerProperty<View>(
        "backgroundColor", [](View& v, const nlohmann::json& j) { v.setBackgroundColor(LayoutValue::color(j)); });
    registerProperty<View>(
        "backgroundImage", [](View& v, const nlohmann::json& j) { v.setBackgroundImage(LayoutValue::image(j)); });
    registerProperty<View>(
        "contentMode", [](View& v, const nlohmann::json& j) { v.setContentMode(LayoutValue::contentMode(j)); });
    registerProperty<View>(
        "clipsToBounds", [](View& v, const nlohmann::json& j) { v.setClipsToBounds(LayoutValue::boolean(j)); });
    registerProperty<View>("userInteractionEnabled",
        [](View& v, const nlohmann::json& j) { v.setUserInteractionEnabled(LayoutValue::boolean(j)); });
    registerProperty<View>(
        "borderWidth", [](View& v, const nlohmann::json& j) { v.setBorderWidth(LayoutValue::number(j)); });
    registerProperty<View>(
        "borderColor", [](View& v, const nlohmann::json& j) { v.setBorderColor(LayoutValue::color(j)); });
    registerProperty<View>(
        "cornerRadius", [](View& v, const nlohmann::json& j) { v.setCornerRadius(LayoutValue::number(j)); });
}

// Searches from the newest entry back, so a subclass's setter is found before the base's one of
// the same name. Exactly one setter runs.
bool View::setProperty(std::string_view name, const nlohmann::json& value)
{
    for (auto it = m_properties.rbegin(); it != m_properties.rend(); ++it) {
        if (it->name == name) {
            it->set(*this, value);
            return true;
        }
    }
    return false;
}

// An overridden name has two or more entries but is listed once, at the place of its first
// registration.
std::vector<std::string_view> View::propertyNames() const
{
    std::vector<std::string_view> names;
    for (const auto& entry : m_properties) {
        if (std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(entry.name);
    }
    return names;
}

// ---- geometry ----

Rect View::frame() const
{
    // With bounds of 100 by 50 and centre (60, 40), this is {-50, -25, 100, 50}, and the identity
    // case below moves it to {10, 15, 100, 50}. The bounds' origin plays no part: it shifts the
    // content, not the outline.
    const Rect local{-m_bounds.size.width / 2, -m_bounds.size.height / 2, m_bounds.size.width, m_bounds.size.height};
    if (m_transform.isIdentity())
        return local.offsetBy(m_center.x, m_center.y);
    return local.applying(m_transform.affine()).offsetBy(m_center.x, m_center.y);
}

// The frame is not stored. It is split into a bounds size and a centre, and the bounds' origin is
// kept so that a scrolled view stays scrolled. Standardizing first means the size and centre come
// from a normalized rectangle.
void View::setFrame(const Rect& frame)
{
    const Rect f = frame.standardized();
    Size size = f.size;
    if (!m_transform.isIdentity()) {
        // Undefined on the platform; keep the transform and size the bounds so
        // that the transformed box matches as well as scale allows.
        const auto parts = m_transform.affine().decompose();
        // A zero scale cannot be divided out, so the size is then taken as given. With a scale of
        // 2 on both axes, a frame of 200 by 100 yields bounds of 100 by 50. The absolute value
        // keeps a mirrored view's size positive.
        if (parts.scaleX != 0 && parts.scaleY != 0)
            size = {f.size.width / std::fabs(parts.scaleX), f.size.height / std::fabs(parts.scaleY)};
    }
    setBounds({m_bounds.origin, size});
    setCenter(f.center());
}

void View::setBounds(const Rect& bounds)
{
    if (bounds == m_bounds)
        return;
    // Only a new size asks for layout. A changed origin alone, as in scrolling, moves the subviews
    // together and needs just a redraw.
    const bool resized = bounds.size != m_bounds.size;
    // Must be read before the assignment below: without a running animation it is the model value,
    // and reading it later would give the new bounds as the starting point. The centre, transform
    // and alpha setters follow the same order.
    const AnimationValue before = presentedValue(AnimatedProperty::Bounds);
    m_bounds = bounds;
    modelDidChange(AnimatedProperty::Bounds, before);
    if (resized)
        setNeedsLayout();
    setNeedsDisplay();
}

void View::setCenter(Point center)
{
    if (center == m_center)
        return;
    const AnimationValue before = presentedValue(AnimatedProperty::Center);
    m_center = center;
    modelDidChange(AnimatedProperty::Center, before);
    setNeedsDisplay();
}

void View::setTransform(const AffineTransform& transform)
{
    // Both forms end in one stored 3-D matrix, so an affine set replaces any perspective the view
    // had.
    setTransform3D(Transform3D::fromAffine(transform));
}

void View::setTransform3D(const Transform3D& transform)
{
    if (transform == m_transform)
        return;
    const AnimationValue before = presentedValue(AnimatedProperty::Transform);
    m_transform = transform;
    modelDidChange(AnimatedProperty::Transform, before);
    setNeedsDisplay();
}

void View::setAlpha(double alpha)
{
    // Clamped before the comparison, so setting 1.5 on an opaque view becomes 1 and counts as no
    // change.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha)
        return;
    const AnimationValue before = presentedValue(AnimatedProperty::Alpha);
    m_alpha = alpha;
    modelDidChange(AnimatedProperty::Alpha, before);
    setNeedsDisplay();
}

void View::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    m_hidden = hidden;
    // A hidden view must not keep keyboard focus, and neither may anything inside it. Showing the
    // view again does not give the focus back.
    if (hidden) {
        if (Window* w = window())
            w->resignFirstResponderWithin(*this);
    }
    setNeedsDisplay();
}

void View::setBackgroundColor(const Color& color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    setNeedsDisplay();
}

void View::setBackgroundImage(std::shared_ptr<const Image> image)
{
    // Compares pointers, not pictures: a different Image object with equal content still causes a
    // redraw.
    if (image == m_backgroundImage)
        return;
    m_backgroundImage = std::move(image);
    setNeedsDisplay();
}

void View::setContentMode(ContentMode mode)
{
    if (mode == m_contentMode)
        return;
    m_contentMode = mode;
    setNeedsDisplay();
}

void View::setClipsToBounds(bool clips)
{
    if (clips == m_clipsToBounds)
        return;
    m_clipsToBounds = clips;
    setNeedsDisplay();
}

void View::setBorderWidth(double width)
{
    if (width == m_borderWidth)
        return;
    m_borderWidth = width;
    setNeedsDisplay();
}

void View::setBorderColor(const Color& color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    setNeedsDisplay();
}

void View::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    setNeedsDisplay();
}

// ---- hierarchy ----

Window* View::window() const
{
    return m_window;
}

// Returns the subview count when the view is not a direct subview. Callers use that as "append" or
// as "not found", so it must not be used to erase without a check or a known parent.
std::size_t View::indexOf(const View& view) const
{
    for (std::size_t i = 0; i < m_subviews.size(); ++i) {
        if (m_subviews[i].get() == &view)
            return i;
    }
    return m_subviews.size();
}

// The one place where a view enters a tree. Null, the view itself and one of its own ancestors are
// refused, since the last two would close a cycle that the walks up and down the tree could never
// leave.
void View::attach(std::shared_ptr<View> view, std::size_t index)
{
    if (!view || view.get() == this || isDescendantOf(*view))
        return;
    if (View* old = view->m_superview) {
        // A move between (or within) superviews keeps the view's animations.
        old->willRemoveSubview(*view);
        old->m_subviews.erase(old->m_subviews.begin() + static_cast<std::ptrdiff_t>(old->indexOf(*view)));
        view->m_superview = nullptr;
        old->setNeedsDisplay();
    }
    // Clamped only after the removal above, which may have shortened this very list. For the top
    // of three subviews addSubview() passes 3; with the view taken out two are left, so the index
    // becomes 2 and the view still lands on top.
    index = std::min(index, m_subviews.size());
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    // Superview and window are set before the hooks run, so didMoveToWindow() and
    // didMoveToSuperview() already see the new place. When the window is the same, only the
    // superview hook is called.
    view->m_superview = this;
    view->setWindowRecursively(m_window);
    view->didMoveToSuperview();
    didAddSubview(*view);
    setNeedsDisplay();
}

void View::addSubview(std::shared_ptr<View> view)
{
    if (!view)
        return;
    attach(view, m_subviews.size());
}

void View::insertSubview(std::shared_ptr<View> view, std::size_t index)
{
    if (!view)
        return;
    // The index counts the subviews without the one being moved.
    if (view->m_superview == this)
        view->removeFromSuperviewKeepingAnimations();
    attach(std::move(view), index);
}

void View::insertSubviewAbove(std::shared_ptr<View> view, const View& sibling)
{
    if (!view || view.get() == &sibling)
        return;
    if (view->m_superview == this)
        view->removeFromSuperviewKeepingAnimations();
    // Looked up after the view has been taken out, since that shifts the indexes. Moving A above B
    // in [A, B, C] leaves [B, C], finds B at 0 and inserts at 1, giving [B, A, C]. An absent
    // sibling yields the count, which appends.
    const std::size_t at = indexOf(sibling);
    attach(std::move(view), at == m_subviews.size() ? at : at + 1);
}

void View::insertSubviewBelow(std::shared_ptr<View> view, const View& sibling)
{
    if (!view || view.get() == &sibling)
        return;
    if (view->m_superview == this)
        view->removeFromSuperviewKeepingAnimations();
    attach(std::move(view), indexOf(sibling));
}

void View::bringSubviewToFront(const View& view)
{
    const std::size_t at = indexOf(view);
    if (at >= m_subviews.size() || at + 1 == m_subviews.size())
        return;
    // Rotates the tail by one, so the others keep their order: index 1 of [A, B, C, D] gives [A,
    // C, D, B]. The view stays owned throughout, and no hierarchy hook runs.
    std::rotate(m_subviews.begin() + static_cast<std::ptrdiff_t>(at), m_subviews.begin() + static_cast<std::ptrdiff_t>(at) + 1,
        m_subviews.end());
    setNeedsDisplay();
}

void View::sendSubviewToBack(const View& view)
{
    const std::size_t at = indexOf(view);
    if (at >= m_subviews.size() || at == 0)
        return;
    // The mirror image: index 2 of [A, B, C] gives [C, A, B].
    std::rotate(m_subviews.begin(), m_subviews.begin() + static_cast<std::ptrdiff_t>(at),
        m_subviews.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    setNeedsDisplay();
}

// The first half of a move. m_window is left as it is, so putting the view back under the same
// window causes no didMoveToWindow(), and the focus and animations survive. The caller has to
// attach the view again or clear the window itself.
void View::removeFromSuperviewKeepingAnimations()
{
    View* parent = m_superview;
    if (!parent)
        return;
    // The erase may drop the last owning reference, and m_superview is written after it.
    auto self = shared_from_this();
    parent->willRemoveSubview(*this);
    parent->m_subviews.erase(parent->m_subviews.begin() + static_cast<std::ptrdiff_t>(parent->indexOf(*this)));
    m_superview = nullptr;
    parent->setNeedsDisplay();
}

void View::removeFromSuperview()
{
    if (!m_superview)
        return;
    auto self = shared_from_this(); // the superview held the last reference, perhaps
    // Needs the window pointer, so it comes before the view is detached and the pointer cleared.
    // The animations are cut here too, because a view that leaves for good has nowhere to show
    // them.
    if (m_window)
        m_window->resignFirstResponderWithin(*this);
    cutAnimationsInTree();
    removeFromSuperviewKeepingAnimations();
    setWindowRecursively(nullptr);
    didMoveToSuperview();
}

void View::removeAllSubviews()
{
    // Works on a copy, since each removal erases from m_subviews. The copy also keeps the children
    // alive until the loop ends.
    auto children = m_subviews;
    for (auto& child : children)
        child->removeFromSuperview();
}

// A view counts as its own descendant.
bool View::isDescendantOf(const View& ancestor) const
{
    for (const View* v = this; v; v = v->m_superview) {
        if (v == &ancestor)
            return true;
    }
    return false;
}

// Checks this view before its subviews. Untagged views carry 0, so looking for 0 returns the first
// view that has no tag.
View* View::viewWithTag(int tag)
{
    if (m_tag == tag)
        return this;
    for (auto& child : m_subviews) {
        if (View* found = child->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

// Relies on a subtree sharing one window pointer: if the top already has the right one, nothing
// below is visited. Children are updated first, so didMoveToWindow() runs from the deepest views
// up.
void View::setWindowRecursively(Window* window)
{
    if (m_window == window)
        return;
    m_window = window;
    for (auto& child : m_subviews)
        child->setWindowRecursively(window);
    didMoveToWindow();
}

void View::cutAnimationsInTree()
{
    if (!m_animations.empty())
        Animator::cut(*this, [](const PropertyAnimation&) { return true; });
    for (auto& child : m_subviews)
        child->cutAnimationsInTree();
}

// ---- layout and display ----

void View::setNeedsLayout()
{
    m_needsLayout = true;
    if (!m_destroyed)
        ViewMarks::mark(*this);
}

void View::layoutIfNeeded()
{
    layoutTree();
}

// Visits the whole subtree even below views that need no layout, as a marked view does not mark
// its ancestors.
void View::layoutTree()
{
    if (m_needsLayout) {
        // Cleared before the call, so a request made during layoutSubviews() is kept for the next
        // pass instead of being wiped.
        m_needsLayout = false;
        layoutSubviews();
    }
    // By index with the size read again each time, because laying out a child may add or remove
    // subviews and would invalidate an iterator.
    for (std::size_t i = 0; i < m_subviews.size(); ++i)
        m_subviews[i]->layoutTree();
}

void View::sizeToFit()
{
    // A zero size asks for the natural size. The default sizeThatFits() answers with the current
    // one, so a plain view stays unchanged.
    const Size fitting = sizeThatFits({0, 0});
    setBounds({m_bounds.origin, fitting});
}

// Held by shared_ptr so that a posted call can watch it weakly: once the view dies or the handler
// is taken away, the call finds nothing and does nothing. `posted` is true while a call is
// waiting, which folds many changes into one.
struct View::ChangeWatch {
    std::function<void()> handler;
    bool posted = false;
};

void View::setChangeHandler(std::function<void()> handler)
{
    if (!handler) {
        m_changeWatch.reset();
        return;
    }
    if (!m_changeWatch)
        m_changeWatch = std::make_shared<ChangeWatch>();
    // An existing watch is reused, so a call already waiting will run the new handler.
    m_changeWatch->handler = std::move(handler);
}

void View::setNeedsDisplay()
{
    ++generation();
    if (!m_destroyed)
        ViewMarks::mark(*this);
    const std::uint64_t stamp = newDrawStamp();
    // Walks up to the root, because a picture kept for an ancestor contains this view and is out
    // of date as well. Each watched ancestor gets its own posted call.
    for (View* view = this; view; view = view->m_superview) {
        view->m_drawStamp = stamp;
        if (view->m_changeWatch && !view->m_changeWatch->posted) {
            view->m_changeWatch->posted = true;
            RunLoop::main().post([watch = std::weak_ptr<ChangeWatch>(view->m_changeWatch)] {
                const auto held = watch.lock();
                if (!held)
                    return;
                // Reset before the handler runs, so changes the handler itself makes are reported
                // by another call.
                held->posted = false;
                // A copy: the handler may set another one or stop the calls.
                const auto handler = held->handler;
                handler();
            });
        }
    }
}

std::uint64_t View::displayGeneration()
{
    return generation();
}

// ---- coordinates and hit testing ----

Point View::toSuperview(Point p) const
{
    // The bounds' centre is what lands on m_center. With bounds {0, 100, 200, 400} and centre
    // (160, 240), the point (10, 110) lies (-90, -190) from the middle (100, 300) and so maps to
    // (70, 50).
    const Point mid{m_bounds.origin.x + m_bounds.size.width / 2, m_bounds.origin.y + m_bounds.size.height / 2};
    const Point d = p - mid;
    if (m_transform.isIdentity())
        return d + m_center;
    return m_transform.affine().apply(d) + m_center;
}

// Exact reverse of toSuperview(): subtract the centre, undo the transform, add the bounds' middle.
// Only the affine part counts, so perspective does not affect conversion.
Point View::fromSuperview(Point p) const
{
    const Point mid{m_bounds.origin.x + m_bounds.size.width / 2, m_bounds.origin.y + m_bounds.size.height / 2};
    const Point d = p - m_center;
    if (m_transform.isIdentity())
        return d + mid;
    return m_transform.affine().inverted().apply(d) + mid;
}

Point View::convertPointTo(Point point, const View* to) const
{
    if (to == this)
        return point;
    // Up to the top of this view's tree (whose superview space is the window's
    // coordinates), then down to `to`.
    for (const View* v = this; v; v = v->m_superview) {
        if (v == to)
            return point; // `to` is an ancestor: its coordinates are reached
        // The window's own geometry is not applied, as its coordinates are the common meeting
        // space.
        if (v == m_window)
            break;
        point = v->toSuperview(point);
    }
    if (!to || to == m_window)
        return point;
    // Passing null makes the second leg purely downward, so the two conversion methods do not call
    // each other endlessly.
    return to->convertPointFrom(point, nullptr);
}

Point View::convertPointFrom(Point point, const View* from) const
{
    if (from == this)
        return point;
    if (from)
        point = from->convertPointTo(point, nullptr);
    // The path is gathered from this view up but must be undone from the top down, hence the
    // reverse walk below.
    std::vector<const View*> chain;
    for (const View* v = this; v && v != m_window; v = v->m_superview)
        chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        point = (*it)->fromSuperview(point);
    return point;
}

Rect View::convertRectTo(const Rect& rect, const View* to) const
{
    // All four corners are needed, since under a rotation the extremes may come from any of them.
    // The result is the upright box around them, which can be larger than the rectangle itself.
    const Point corners[4] = {convertPointTo({rect.minX(), rect.minY()}, to),
        convertPointTo({rect.maxX(), rect.maxY()}, to), convertPointTo({rect.minX(), rect.maxY()}, to),
        convertPointTo({rect.maxX(), rect.minY()}, to)};
    return Rect::enclosing(corners);
}

Rect View::convertRectFrom(const Rect& rect, const View* from) const
{
    const Point corners[4] = {convertPointFrom({rect.minX(), rect.minY()}, from),
        convertPointFrom({rect.maxX(), rect.maxY()}, from), convertPointFrom({rect.minX(), rect.maxY()}, from),
        convertPointFrom({rect.maxX(), rect.minY()}, from)};
    return Rect::enclosing(corners);
}

bool View::pointInside(Point point) const
{
    return m_bounds.contains(point);
}

// One animation without the permission is enough to block the view, including one still waiting
// out its delay.
bool View::isBlockedByAnimation() const
{
    for (const auto& a : m_animations) {
        if (!a.allowsUserInteraction)
            return true;
    }
    return false;
}

View* View::hitTest(Point point)
{
    // These tests come before the subviews are asked, so a refusal covers the whole subtree. An
    // alpha of exactly 0.01 still takes touches.
    if (m_hidden || !m_userInteractionEnabled || m_alpha < kMinimumTouchAlpha || isBlockedByAnimation())
        return nullptr;
    if (!pointInside(point))
        return nullptr;
    // Back to front in storage is bottom to top on screen, so the reverse order gives the touch to
    // the topmost subview.
    for (auto it = m_subviews.rbegin(); it != m_subviews.rend(); ++it) {
        View* child = it->get();
        if (View* hit = child->hitTest(child->fromSuperview(point)))
            return hit;
    }
    return this;
}

// Events climb from a screen's root view to its controller first, and from other views straight to
// the superview.
Responder* View::nextResponder() const
{
    if (m_viewController)
        return m_viewController;
    return m_superview;
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer)
{
    if (!recognizer)
        return;
    // Detached from the old view first, since that removal sets the recogniser's view to null and
    // would otherwise wipe the new one.
    if (View* old = recognizer->view(); old && old != this)
        old->removeGestureRecognizer(*recognizer);
    recognizer->setView(this);
    m_recognizers.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer)
{
    std::erase_if(m_recognizers, [&](const auto& r) {
        if (r.get() != &recognizer)
            return false;
        r->setView(nullptr);
        return true;
    });
}

// ---- animations ----

AnimationValue View::modelValue(AnimatedProperty property) const
{
    switch (property) {
    case AnimatedProperty::Center:
        return m_center;
    case AnimatedProperty::Bounds:
        return m_bounds;
    case AnimatedProperty::Alpha:
        return m_alpha;
    case AnimatedProperty::Transform:
        return m_transform;
    // These two exist only as key-path animations; the model has no such value, so they rest at 0.
    case AnimatedProperty::RotationY:
    case AnimatedProperty::TranslationZ:
        return 0.0;
    }
    return 0.0;
}

void View::modelDidChange(AnimatedProperty property, const AnimationValue& presentedBefore)
{
    // With no animation on the view and no open transaction there is nothing to start or cut, so
    // plain sets skip Animator.
    if (m_animations.empty() && !Animator::current())
        return;
    Animator::modelDidChange(*this, property, presentedBefore);
}

AnimationValue View::presentedValue(AnimatedProperty property) const
{
    if (m_animations.empty())
        return modelValue(property);
    return presentedValue(property, Animator::now());
}

// Goes through the list in order, so a later animation of the same property replaces the result of
// an earlier one. If none applies, the model value remains.
AnimationValue View::presentedValue(AnimatedProperty property, double now) const
{
    AnimationValue value = modelValue(property);
    for (const auto& a : m_animations) {
        if (a.property != property)
            continue;
        const auto progress = a.progressAt(now);
        // Without an explicit end the animation heads for the current model value, read afresh on
        // each call.
        if (progress)
            value = interpolateAnimationValue(a.from, a.to ? *a.to : modelValue(property), *progress);
        else if (!a.isLayerAnimation && now < a.begin)
            value = a.from;
    }
    return value;
}

Presentation View::presentation() const
{
    Presentation p{m_center, m_bounds, m_transform, m_alpha};
    if (m_animations.empty())
        return p;
    // Read once, so all properties are sampled at the same instant.
    const double now = Animator::now();
    // Indexed by the enumerator's value; a property added to AnimatedProperty needs a slot here.
    // It spares the search for properties that nothing animates.
    bool moves[6] = {};
    for (const auto& a : m_animations)
        moves[static_cast<int>(a.property)] = true;
    auto shown = [&](AnimatedProperty property) { return presentedValue(property, now); };
    if (moves[static_cast<int>(AnimatedProperty::Center)])
        p.center = std::get<Point>(shown(AnimatedProperty::Center));
    if (moves[static_cast<int>(AnimatedProperty::Bounds)])
        p.bounds = std::get<Rect>(shown(AnimatedProperty::Bounds));
    if (moves[static_cast<int>(AnimatedProperty::Alpha)])
        p.alpha = std::get<double>(shown(AnimatedProperty::Alpha));
    if (moves[static_cast<int>(AnimatedProperty::Transform)])
        p.transform = std::get<Transform3D>(shown(AnimatedProperty::Transform));
    // Key-path turns and depth moves apply on top of the model transform, after
    // any perspective term it carries.
    const double turn = moves[static_cast<int>(AnimatedProperty::RotationY)]
        ? std::get<double>(shown(AnimatedProperty::RotationY))
        : 0.0;
    const double depth = moves[static_cast<int>(AnimatedProperty::TranslationZ)]
        ? std::get<double>(shown(AnimatedProperty::TranslationZ))
        : 0.0;
    if (depth != 0)
        p.transform = Transform3D::translation(0, 0, depth).concatenating(p.transform);
    if (turn != 0)
        p.transform = Transform3D::rotation(turn, 0, 1, 0).concatenating(p.transform);
    return p;
}

void View::animateWithDuration(
    double duration, const std::function<void()>& changes, std::function<void(bool finished)> completion)
{
    animateWithDuration(duration, AnimationOptions{}, changes, std::move(completion));
}

// Opens a transaction, runs the block so that the setters inside find it through
// Animator::current(), and commits. An empty block is allowed, and the completion travels with the
// transaction.
void View::animateWithDuration(double duration, const AnimationOptions& options, const std::function<void()>& changes,
    std::function<void(bool finished)> completion)
{
    Animator::Transaction t;
    t.duration = duration;
    t.delay = options.delay;
    t.curve = options.curve;
    t.repeatCount = options.repeatCount;
    t.allowUserInteraction = options.allowUserInteraction;
    t.completion = std::move(completion);
    Animator::begin(std::move(t));
    try {
        if (changes)
            changes();
    } catch (...) {
        // The block stays balanced, so later animations do not join this one.
        Animator::commit();
        throw;
    }
    Animator::commit();
}

// Leaves the transaction open after returning, so it must be paired with commitAnimations(); until
// then the setters join it.
void View::beginAnimations(std::string name)
{
    Animator::Transaction t;
    t.name = std::move(name);
    Animator::begin(std::move(t));
}

// Like the setters that follow, it adjusts the transaction open at that moment and has no effect
// when there is none.
void View::setAnimationDuration(double seconds)
{
    if (auto* t = Animator::current())
        t->duration = seconds;
}

void View::setAnimationDelay(double seconds)
{
    if (auto* t = Animator::current())
        t->delay = seconds;
}

void View::setAnimationCurve(AnimationCurve curve)
{
    if (auto* t = Animator::current())
        t->curve = curve;
}

void View::setAnimationRepeatCount(double count)
{
    if (auto* t = Animator::current())
        t->repeatCount = count;
}

void View::setAnimationAllowsUserInteraction(bool allows)
{
    if (auto* t = Animator::current())
        t->allowUserInteraction = allows;
}

void View::setAnimationDidStop(std::function<void(const std::string& name, bool finished)> didStop)
{
    if (auto* t = Animator::current())
        t->didStop = std::move(didStop);
}

void View::commitAnimations()
{
    Animator::commit();
}

void View::addAnimation(const BasicAnimation& animation, const std::string& key)
{
    Animator::addLayerAnimation(*this, animation, key);
}

// Matches key-path animations only, so a block animation is left running whatever the key.
void View::removeAnimation(std::string_view key)
{
    Animator::cut(*this, [key](const PropertyAnimation& a) { return a.isLayerAnimation && a.key == key; });
}

void View::removeAllAnimations()
{
    Animator::cut(*this, [](const PropertyAnimation&) { return true; });
}

// Animations added with an empty key are left out, so an empty result does not mean the view is
// still; isAnimating() tells that.
std::vector<std::string> View::animationKeys() const
{
    std::vector<std::string> keys;
    for (const auto& a : m_animations) {
        if (a.isLayerAnimation && !a.key.empty())
            keys.push_back(a.key);
    }
    return keys;
}

} // namespace platform
