#pragma once

#include "platform/ui/ImageView.h"

#include <string_view>

// The picture of one Caro stone on the board: an image view that says what it
// is, for whatever looks for the board's stones (what may lie over them).
class CaroStoneView : public platform::ImageView {
public:
    using platform::ImageView::ImageView;

    std::string_view className() const override { return "CaroStoneView"; }
};
