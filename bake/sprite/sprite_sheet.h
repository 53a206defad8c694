#pragma once

#include <array>
#include <functional>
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

/// Draws the pictures of an SVG file that changes over time: `frameBody` gives the body of picture `index` from the
/// file's own body and the root element's attributes, which also give the size.
using FrameBody = std::function<std::string(const std::string& body, int index)>;
std::vector<Image> DrawFrames(const SourceFile& file, SourceReader& reader, int count, const FrameBody& frameBody);

}  // namespace Brantel::Bake
