#pragma once

#include <string>
#include <vector>

#include "bake/model/outline.h"

namespace Brantel::Bake {

/// The outlines of a line of ASCII text, centred on the origin, with capitals `height` tall. Each curve of a letter
/// becomes `segments` edges.
std::vector<Outline> TraceText(const std::string& fontFile, const std::string& text, float height, int segments);

}  // namespace Brantel::Bake
