#pragma once

#include <string_view>

#include "bake/sprite/image.h"

namespace Brantel::Bake {

/// Draws a plain SVG document at its own size, with `rsvg-convert`.
Image RenderSvg(std::string_view document);

}  // namespace Brantel::Bake
