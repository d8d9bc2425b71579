#include "platform/desktop/ViewRenderer.h"

#include "platform/desktop/Painter.h"
#include "platform/desktop/PainterContext.h"
#include "platform/desktop/Projection.h"
#include "platform/desktop/TextLineBox.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Views this faint are not drawn at all (the platform also ignores them for touches).
constexpr double invisibleAlpha = 0.01;
// How often a spinning activity indicator moves on by one of its twelve spokes.
constexpr double spinnerNotchesPerSecond = 12;
// A pattern with more tiles than this is drawn as one stretched picture.
constexpr double maximumTiles = 1024;

} // namespace

void ViewRenderer::draw(View& view)
{
    if (view.isHidden())
        return;
    if (!m_cache) {
        drawView(view);
        return;
    }
    DrawList& list = m_painter.drawList();
    if (auto kept = m_cache->find(view, m_painter)) {
        std::vector<DrawList::Call>* outer = list.recording();
        list.recordInto(nullptr);
        m_cache->replay(*kept, list);
        list.recordInto(outer);
        if (m_recording)
            m_recording->subviews.emplace_back(m_recording->calls.size(), std::move(kept));
        return;
    }
    ViewDrawCache::State before = ViewDrawCache::stateOf(m_painter);
    Painter::Placement placement = m_painter.placement();
    auto recording = std::make_shared<ViewDrawCache::Recording>();
    recording->view = &view;
    ViewDrawCache::Recording* outer = m_recording;
    std::vector<DrawList::Call>* outerCalls = list.recording();
    m_recording = recording.get();
    list.recordInto(&recording->calls);
    const std::uint64_t changing = m_changing;
    drawView(view);
    list.recordInto(outerCalls);
    m_recording = outer;
    // Something in the view moving, or a picture cycling in it: drawn afresh each frame.
    m_cache->keep(view, std::move(before), m_changing == changing ? recording : nullptr, std::move(placement));
    if (m_recording)
        m_recording->subviews.emplace_back(m_recording->calls.size(), std::move(recording));
}

void ViewRenderer::drawView(View& view)
{
    const Presentation shown = view.presentation();
    if (view.isAnimating())
        moving(m_now);
    if (shown.alpha < invisibleAlpha)
        return;

    // What the view draws is its own part of the frame, so that a frame can
    // tell which views look different from the last one.
    m_painter.beginPart(reinterpret_cast<std::uintptr_t>(&view));
    const Rect& bounds = shown.bounds;
    const Point boundsCentre{bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2};
    m_painter.save();
    // The transform turns the view about its centre, which sits at `center` in
    // the superview; the bounds' origin scrolls the content.
    m_painter.concat(Projection::translation(-boundsCentre.x, -boundsCentre.y)
                         .then(Projection::fromTransform3D(shown.transform))
                         .then(Projection::translation(shown.center.x, shown.center.y)));
    m_painter.multiplyOpacity(shown.alpha);

    const double radius = view.cornerRadius();
    m_painter.fillRect(bounds, view.backgroundColor(), radius);
    if (view.backgroundImage())
        drawTiled(view.backgroundImage(), bounds);

    m_painter.save();
    if (view.clipsToBounds())
        m_painter.clipTo(bounds, radius);
    if (!m_painter.isInvisible()) {
        drawContent(view, bounds);
        for (const auto& subview : view.subviews())
            draw(*subview);
        // A scroll view's indicator shows over its content that there is more.
        if (const auto* scrollView = dynamic_cast<const ScrollView*>(&view)) {
            if (const auto indicator = scrollView->verticalScrollIndicatorFrame()) {
                // A light rim round the dark bar, so that it shows on dark content too.
                const Rect rim = indicator->insetBy(-1, -1);
                m_painter.fillRect(rim, Color::white(1, 0.55), rim.width() / 2);
                m_painter.fillRect(*indicator, Color::white(0, 0.45), indicator->width() / 2);
            }
        }
    }
    m_painter.restore();

    m_painter.strokeRect(bounds, view.borderWidth(), view.borderColor(), radius);
    m_painter.restore();
    m_painter.endPart();
}

void ViewRenderer::drawContent(View& view, const Rect& bounds)
{
    // The view's own drawing first: the classes below draw their content over it.
    PainterContext context(m_painter);
    if (auto* spinner = dynamic_cast<ActivityIndicator*>(&view); spinner && spinner->isAnimating()) {
        // A turning spinner steps round a spoke at a time, its bright spoke
        // leading the fading ones.
        const double notch = std::floor(m_now * spinnerNotchesPerSecond);
        const double angle = -std::fmod(notch, 12) * std::numbers::pi / 6;
        const Point c = bounds.center();
        m_painter.save();
        m_painter.concat(Projection::translation(-c.x, -c.y)
                             .then(Projection::fromTransform3D(Transform3D::fromAffine(AffineTransform::rotation(angle))))
                             .then(Projection::translation(c.x, c.y)));
        view.drawRect(context, bounds);
        m_painter.restore();
        moving((notch + 1) / spinnerNotchesPerSecond);
    } else {
        view.drawRect(context, bounds);
    }

    if (const auto* label = dynamic_cast<const Label*>(&view))
        drawLabel(*label);
    else if (const auto* imageView = dynamic_cast<const ImageView*>(&view))
        drawImageView(*imageView, bounds);
    else if (const auto* button = dynamic_cast<const Button*>(&view))
        drawButton(*button, bounds);
}

void ViewRenderer::drawLabel(const Label& label)
{
    const Font& font = label.font();
    const int pixelSize = m_painter.textPixelSize(font.pointSize());
    const double height = font.lineHeight();
    const bool shadow = !label.shadowColor().isClear();
    for (const Label::DrawnLine& line : label.drawnLines()) {
        if (line.text.empty())
            continue;
        const TextureKey key = TextKey{line.text, font.isBold(), pixelSize};
        const Rect dest = TextLineBox::drawnRect(line.origin, line.width, height, font.pointSize(), pixelSize);
        if (shadow)
            m_painter.drawTexture(key, dest.offsetBy(label.shadowOffset().x, label.shadowOffset().y), {0, 0, 1, 1},
                label.shadowColor());
        m_painter.drawTexture(key, dest, {0, 0, 1, 1}, label.textColor());
    }
}

void ViewRenderer::drawImageView(const ImageView& view, const Rect& bounds)
{
    // A cycling picture is drawn again when its next picture is due, once a step.
    if (const auto due = view.nextPictureChange())
        moving(*due);
    else if (view.isAnimating())
        ++m_changing; // its picture follows the clock
    const auto image = view.currentImage();
    if (!image)
        return;
    drawImage(image, image->isMissing() ? bounds : placeImage(image->size(), bounds, view.contentMode()));
}

void ViewRenderer::drawButton(const Button& button, const Rect& bounds)
{
    // The platform darkens a custom button's pictures under the finger and fades
    // them while disabled.
    Color tint = Color::white();
    if (button.isHighlighted())
        tint = Color::white(0.6);
    if (!button.isEnabled())
        tint.a = 0.5;
    if (auto background = button.currentBackgroundImage())
        drawImage(background, bounds, tint);
    if (auto image = button.currentImage()) {
        const Size size = image->size();
        double x = bounds.midX() - size.width / 2;
        if (button.contentHorizontalAlignment() == Button::ContentAlignment::Left)
            x = bounds.minX();
        else if (button.contentHorizontalAlignment() == Button::ContentAlignment::Right)
            x = bounds.maxX() - size.width;
        Rect dest{x, bounds.midY() - size.height / 2, size.width, size.height};
        if (button.contentHorizontalAlignment() == Button::ContentAlignment::Fill || image->isMissing())
            dest = bounds;
        drawImage(image, dest, tint);
    }
    if (button.showsTouchWhenHighlighted() && button.isHighlighted()) {
        const double glow = 40;
        m_painter.fillEllipse({bounds.midX() - glow / 2, bounds.midY() - glow / 2, glow, glow}, Color::white(1, 0.55));
    }
}

void ViewRenderer::drawImage(const std::shared_ptr<const Image>& image, const Rect& dest, const Color& tint)
{
    m_painter.drawStretched(pictureKey(image), image->size(), image->leftCapWidth(), image->topCapHeight(), dest, tint);
}

void ViewRenderer::drawTiled(const std::shared_ptr<const Image>& image, const Rect& bounds)
{
    const Size tile = image->size();
    const Rect b = bounds.standardized();
    if (image->isMissing()) {
        m_painter.drawTexture(pictureKey(image), b);
        return;
    }
    if (tile.width <= 0 || tile.height <= 0 || b.isEmpty())
        return;
    const double columns = std::ceil(b.size.width / tile.width), rows = std::ceil(b.size.height / tile.height);
    const TextureKey key = pictureKey(image);
    if (columns * rows > maximumTiles) {
        m_painter.drawTexture(key, b);
        return;
    }
    // Tiles start at the bounds' origin and the last row and column are cut to fit.
    for (double y = b.minY(); y < b.maxY(); y += tile.height) {
        for (double x = b.minX(); x < b.maxX(); x += tile.width) {
            const double w = std::min(tile.width, b.maxX() - x), h = std::min(tile.height, b.maxY() - y);
            const int edges = (x == b.minX() ? Painter::kLeftSide : 0) | (y == b.minY() ? Painter::kTopSide : 0)
                | (x + w >= b.maxX() ? Painter::kRightSide : 0) | (y + h >= b.maxY() ? Painter::kBottomSide : 0);
            m_painter.drawTexture(key, {x, y, w, h}, {0, 0, w / tile.width, h / tile.height}, Color::white(), edges);
        }
    }
}

Rect ViewRenderer::placeImage(Size imageSize, const Rect& bounds, ContentMode mode)
{
    const Rect b = bounds.standardized();
    const double w = imageSize.width, h = imageSize.height;
    switch (mode) {
    case ContentMode::ScaleToFill:
    case ContentMode::Redraw:
        return b;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        if (w <= 0 || h <= 0)
            return b;
        const double sx = b.size.width / w, sy = b.size.height / h;
        const double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        return {b.midX() - w * s / 2, b.midY() - h * s / 2, w * s, h * s};
    }
    case ContentMode::Center:
        return {b.midX() - w / 2, b.midY() - h / 2, w, h};
    case ContentMode::Top:
        return {b.midX() - w / 2, b.minY(), w, h};
    case ContentMode::Bottom:
        return {b.midX() - w / 2, b.maxY() - h, w, h};
    case ContentMode::Left:
        return {b.minX(), b.midY() - h / 2, w, h};
    case ContentMode::Right:
        return {b.maxX() - w, b.midY() - h / 2, w, h};
    case ContentMode::TopLeft:
        return {b.minX(), b.minY(), w, h};
    case ContentMode::TopRight:
        return {b.maxX() - w, b.minY(), w, h};
    case ContentMode::BottomLeft:
        return {b.minX(), b.maxY() - h, w, h};
    case ContentMode::BottomRight:
        return {b.maxX() - w, b.maxY() - h, w, h};
    }
    return b;
}

} // namespace platform
