#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Shows a picture, or cycles through a list of pictures (a frame animation)
// while animating. Takes no touches unless told to.
class ImageView : public View {
public:
    ImageView();
    explicit ImageView(const Rect& frame);
    explicit ImageView(std::shared_ptr<const Image> image);

    std::string_view className() const override { return "ImageView"; }

    const std::shared_ptr<const Image>& image() const { return m_image; }
    void setImage(std::shared_ptr<const Image> image);

    const std::vector<std::shared_ptr<const Image>>& animationImages() const { return m_animationImages; }
    // Stops a running frame animation, as the platform does.
    void setAnimationImages(std::vector<std::shared_ptr<const Image>> images);
    // One cycle through every picture; 0 means 1/30 s per picture.
    double animationDuration() const { return m_animationDuration; }
    void setAnimationDuration(double seconds);
    // Cycles to run; 0 repeats forever.
    int animationRepeatCount() const { return m_animationRepeatCount; }
    void setAnimationRepeatCount(int count);

    void startAnimating();
    void stopAnimating();
    // False once stopped or once its repeats have run out.
    bool isAnimating() const;
    // The picture shown now: the animation's current frame while animating, else
    // the still picture.
    std::shared_ptr<const Image> currentImage() const;
    // When currentImage() will next give another picture (the next step of the
    // cycle, or the still picture back once the repeats run out); nothing while
    // it will not change by itself.
    std::optional<double> nextPictureChange() const;

    Size sizeThatFits(Size size) const override;

private:
    void registerImageViewProperties();
    double cycleDuration() const;
    // The place in the cycle of the picture shown `elapsed` seconds after it started.
    std::size_t pictureAfter(double elapsed) const;

    std::shared_ptr<const Image> m_image;
    std::vector<std::shared_ptr<const Image>> m_animationImages;
    double m_animationDuration = 0;
    int m_animationRepeatCount = 0;
    bool m_animating = false;
    double m_animationStart = 0;
};

} // namespace platform
