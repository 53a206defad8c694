#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Brantel::Bake {

/// The game's named colours, and the notation `#name+lighter-darker/alpha` (in percent) that refers to them.
class Palette {
public:
    /// `color` is in the same notation, so a name may build on earlier ones.
    void Add(const std::string& name, std::string_view color);

    /// Reads a named or hexadecimal colour from the start of `text` and moves past it.
    std::optional<glm::vec4> Take(std::string_view& text) const;

    /// Rewrites every named or shaded colour in `text` as `#rrggbb` or `#rrggbbaa`. A name that follows a word or
    /// refers to an SVG element (`url(#name)`, `href="#name"`) is no colour.
    std::string Resolve(std::string_view text) const;

private:
    std::map<std::string, glm::vec4, std::less<>> _colors;
};

/// Lightens (positive) or darkens a colour. Lights turn warm and shadows cool, which keeps both from looking grey.
glm::vec4 Shade(glm::vec4 color, float percent);

glm::u8vec4 ToBytes(glm::vec4 color);

}  // namespace Brantel::Bake
