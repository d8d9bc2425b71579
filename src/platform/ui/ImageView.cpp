/*
 * Shows one picture, or steps through a list of them by the clock. No step is stored:
 * startAnimating() records a start time, and currentImage() works out from the time since then
 * which picture is due, so frames may be drawn at irregular moments. nextPictureChange() gives the
 * time of the next step or of the end. When the animation ends or is stopped, the still image
 * shows again.
 */
#include "platform/ui/ImageView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {

ImageView::ImageView()
{
    setUserInteractionEnabled(false);
    registerImageViewProperties();
}

ImageView::ImageView(const Rect& frame) : ImageView()
{
    setFrame(frame);
}

ImageView::ImageView(std::shared_ptr<const Image> image) : ImageView()
{
    if (image)
        setFrame({0, 0, image->size().width, image->size().height});
    setImage(std::move(image));
}

void ImageView::registerImageViewProperties()
{
    registerProperty<ImageView>(
        "image", [](ImageView& v, const nlohmann::json& j) { v.setImage(LayoutValue::image(j)); });
    registerProperty<ImageView>("animationImages", [](ImageView& v, const nlohmann::json& j) {
        if (!j.is_array())
            throw std::invalid_argument("expected a list of picture names, got " + j.dump());
        std::vector<std::shared_ptr<const Image>> images;
        for (const auto& name : j) {
            // Names that give no picture are dropped, so no step of the animation is empty.
            if (auto image = LayoutValue::image(name))
                images.push_back(std::move(image));
        }
        v.setAnimationImages(std::move(images));
    });
    registerProperty<ImageView>("animationDuration",
        [](ImageView& v, const nlohmann::json& j) { v.setAnimationDuration(LayoutValue::number(j)); });
    registerProperty<ImageView>("animationRepeatCount",
        [](ImageView& v, const nlohmann::json& j) { v.setAnimationRepeatCount(LayoutValue::integer(j)); });
}

void ImageView::setImage(std::shared_ptr<const Image> image)
{
    if (image == m_image)
        return;
    m_image = std::move(image);
    setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<std::shared_ptr<const Image>> images)
{
    // The recorded start belongs to the old list, so the new one waits for its own call to
    // startAnimating().
    stopAnimating();
    m_animationImages = std::move(images);
    setNeedsDisplay();
}

void ImageView::setAnimationDuration(double seconds)
{
    m_animationDuration = std::max(seconds, 0.0);
}

void ImageView::setAnimationRepeatCount(int count)
{
    m_animationRepeatCount = std::max(count, 0);
}

void ImageView::startAnimating()
{
    if (m_animationImages.empty())
        return;
    // Starting again restarts from the first picture.
    m_animating = true;
    m_animationStart = Animator::now();
    setNeedsDisplay();
}

void ImageView::stopAnimating()
{
    if (!m_animating)
        return;
    m_animating = false;
    setNeedsDisplay();
}

double ImageView::cycleDuration() const
{
    if (m_animationDuration > 0)
        return m_animationDuration;
    // Without a set duration 30 pictures a second are shown; 12 of them take 0.4 seconds.
    return static_cast<double>(m_animationImages.size()) / 30.0;
}

bool ImageView::isAnimating() const
{
    if (!m_animating || m_animationImages.empty())
        return false;
    if (m_animationRepeatCount == 0)
        return true;
    // Once the repeats have run out this turns false by itself, though m_animating stays set.
    return Animator::now() - m_animationStart < cycleDuration() * m_animationRepeatCount;
}

std::size_t ImageView::pictureAfter(double elapsed) const
{
    const double cycle = cycleDuration();
    const double phase = cycle > 0 ? std::fmod(elapsed, cycle) / cycle : 0;
    const auto count = m_animationImages.size();
    // The list must not be empty, or `count - 1` would wrap. With 4 pictures, a 2-second cycle and
    // 2.6 seconds elapsed, the phase is 0.3 and picture 1 is shown; the minimum guards against
    // rounding up to `count`.
    return std::min(static_cast<std::size_t>(phase * static_cast<double>(count)), count - 1);
}

std::shared_ptr<const Image> ImageView::currentImage() const
{
    if (!isAnimating())
        return m_image;
    return m_animationImages[pictureAfter(Animator::now() - m_animationStart)];
}

std::optional<double> ImageView::nextPictureChange() const
{
    if (!isAnimating())
        return std::nullopt;
    // A step's end worked out in seconds may fall a rounding error before the
    // instant currentImage() changes: it is moved on to that instant, so that a
    // frame drawn then shows the change and does not ask again at once.
    constexpr int nudges = 64;
    const double cycle = cycleDuration();
    std::optional<double> end;
    if (m_animationRepeatCount > 0) {
        const double length = cycle * m_animationRepeatCount;
        end = m_animationStart + length;
        for (int i = 0; i < nudges && *end - m_animationStart < length; ++i)
            end = std::nextafter(*end, HUGE_VAL);
    }
    const auto count = m_animationImages.size();
    // A single picture has no steps, so the only change left is the end, or none when it repeats
    // for ever.
    if (count < 2 || cycle <= 0)
        return end;
    const double elapsed = Animator::now() - m_animationStart;
    const std::size_t shown = pictureAfter(elapsed);
    const double cycleBegan = elapsed - std::fmod(elapsed, cycle);
    // With 4 pictures, a 2-second cycle and 2.6 seconds elapsed, the cycle began at 2.0 and
    // picture 1 lasts until 3.0 seconds after the start.
    double due = m_animationStart + cycleBegan + static_cast<double>(shown + 1) * cycle / static_cast<double>(count);
    for (int i = 0; i < nudges && pictureAfter(due - m_animationStart) == shown; ++i)
        due = std::nextafter(due, HUGE_VAL);
    return end ? std::min(*end, due) : due;
}

Size ImageView::sizeThatFits(Size) const
{
    // The still image alone decides the size; the pictures of the animation do not count.
    return m_image ? m_image->size() : Size{};
}

} // namespace platform
