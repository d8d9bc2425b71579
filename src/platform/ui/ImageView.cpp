#include "platform/ui/ImageView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/LayoutValue.h"

#include <nlohmann/json.hpp>

#include <cmath>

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
    return static_cast<double>(m_animationImages.size()) / 30.0;
}

bool ImageView::isAnimating() const
{
    if (!m_animating || m_animationImages.empty())
        return false;
    if (m_animationRepeatCount == 0)
        return true;
    return Animator::now() - m_animationStart < cycleDuration() * m_animationRepeatCount;
}

std::shared_ptr<const Image> ImageView::currentImage() const
{
    if (!isAnimating())
        return m_image;
    const double cycle = cycleDuration();
    const double elapsed = Animator::now() - m_animationStart;
    const double phase = cycle > 0 ? std::fmod(elapsed, cycle) / cycle : 0;
    const auto count = m_animationImages.size();
    auto index = static_cast<std::size_t>(phase * static_cast<double>(count));
    return m_animationImages[std::min(index, count - 1)];
}

Size ImageView::sizeThatFits(Size) const
{
    return m_image ? m_image->size() : Size{};
}

} // namespace platform
