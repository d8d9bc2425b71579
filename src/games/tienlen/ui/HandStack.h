#pragma once

#include "platform/ui/Rect.h"

#include <cstdint>
#include <memory>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// An opponent's hand at a Tiến lên table: a small stack of card backs by his
// seat with the number of cards he still holds on it.
class HandStack {
public:
    // Makes the stack, hidden, on the table's view.
    void create(platform::View& host);
    // Shows `count` cards, the front back at `front`; none hides the stack.
    void show(const platform::Rect& front, int32_t count);
    void hide();
    bool isShown() const;
    // The number the stack shows; 0 while hidden.
    int32_t count() const { return isShown() ? m_shown : 0; }
    // The stack's extent, backs and count together.
    platform::Rect frame() const;

    // The front back's size beside a seat, as a share of a card's.
    static constexpr double kScale = 0.45;

private:
    std::shared_ptr<platform::ImageView> m_under;
    std::shared_ptr<platform::ImageView> m_front;
    std::shared_ptr<platform::Label> m_count;
    int32_t m_shown = 0;
};
