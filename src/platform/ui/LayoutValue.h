#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/ContentMode.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextStyle.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads the values of layout files; each throws std::invalid_argument with a
// short description of what was expected when the value does not fit.
//   rect:   [x, y, width, height]
//   point:  [x, y]            size: [width, height]
//   colour: "red", "clear", "#1BAF39", "#1BAF3980", [27, 175, 57] or [27, 175, 57, 0.5]
//   font:   "system 14", "bold 15", or {"name": "Helvetica", "size": 10}
//   text:   "Start", or {"key": "VURO_start"}: the text of that key in the current
//           language, through the lookup the application installs
//   image:  "name.png" (a missing picture gives none, as the platform does), or
//           {"name": "name.png", "caps": [left, top]}: stretched by its middle,
//           the corners kept as drawn
//   alignment: "left" | "center" | "right";  content mode: "scaleToFill", "center", "bottom", ...
class LayoutValue {
public:
    static double number(const nlohmann::json& value);
    static int integer(const nlohmann::json& value);
    static bool boolean(const nlohmann::json& value);
    static std::string text(const nlohmann::json& value);
    static Rect rect(const nlohmann::json& value);
    static Point point(const nlohmann::json& value);
    static Size size(const nlohmann::json& value);
    static Color color(const nlohmann::json& value);
    static Font font(const nlohmann::json& value);
    static std::shared_ptr<const Image> image(const nlohmann::json& value);
    static TextAlignment alignment(const nlohmann::json& value);
    static ContentMode contentMode(const nlohmann::json& value);
    static LineBreakMode lineBreakMode(const nlohmann::json& value);

    // Where a text given by key comes from; without one (or for a key it does
    // not know) the key itself is shown.
    using TextLookup = std::function<std::optional<std::string>(std::string_view key)>;
    static void setTextLookup(TextLookup lookup);
};

} // namespace platform
