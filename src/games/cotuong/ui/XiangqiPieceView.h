#pragma once

#include "platform/ui/ImageView.h"

#include <string_view>

// The picture of one xiangqi piece on the board: an image view that says what
// it is, for whatever looks for the board's pieces (what may lie over them).
class XiangqiPieceView : public platform::ImageView {
public:
    using platform::ImageView::ImageView;

    std::string_view className() const override { return "XiangqiPieceView"; }
};
