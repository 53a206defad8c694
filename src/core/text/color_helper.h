#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"

namespace Brantel {

/// Colours as the game data writes them.
namespace ColorHelper {

inline Color ParseHTMLColor(std::string_view text, Color fallback = Color(1, 1, 1, 1)) {
    return Color::ParseHtml(text).value_or(fallback);
}

/// "RRGGBBAA".
inline std::string ConvertToHTMLColor(Color color) {
    return color.ToHtmlRgba();
}

}  // namespace ColorHelper

namespace TextComponentExtensions {

/// Leaves the label as it is when the text is no colour.
template <class Label>
void TrySetHtmlColor(Label& label, std::string_view colorText) {
    if (const auto color = Color::ParseHtml(colorText)) label.SetColor(*color);
}

}  // namespace TextComponentExtensions
}  // namespace Brantel
