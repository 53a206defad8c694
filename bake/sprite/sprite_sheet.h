#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/source_tree.h"
#include "bake/sprite/image.h"

namespace Brantel::Bake {

struct Sprite {
    std::string name;
    Image image;
    /// The nine-slice border in pixels: left, bottom, right, top.
    std::optional<std::array<int, 4>> border;
};

/// Draws an SVG file as one sprite, or a sheet as one for each of its symbols.
std::vector<Sprite> DrawSprites(const SourceFile& file, SourceReader& reader);

}  // namespace Brantel::Bake
