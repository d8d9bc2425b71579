#pragma once

#include <string>

namespace platform {
class View;
}

namespace gallery {

// How a failure names a view: its class, its text or title in quotes when it
// has one, and otherwise where it lies in the window, e.g. `Button "Đánh"` or
// `ImageView at 12,40 60x80`. A button's title label is named as its button.
std::string describeView(const platform::View& view);

} // namespace gallery
