#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/View.h"

#include <memory>

// A plain view filled with one colour: the simplest thing the renderer tests draw.
inline std::shared_ptr<platform::View> coloredBox(const platform::Rect& frame, const platform::Color& color)
{
    auto view = std::make_shared<platform::View>(frame);
    view->setBackgroundColor(color);
    return view;
}
