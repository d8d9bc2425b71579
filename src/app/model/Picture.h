#pragma once

#include <memory>

namespace platform {
class Image;
}

// A decoded picture that a record keeps once a screen has loaded it (avatars,
// item icons). Records only hold it; the UI layer makes and draws it.
using Picture = std::shared_ptr<const platform::Image>;
