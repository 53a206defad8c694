#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace Brantel {

/// Reads "540x960". Throws `FormatException` for anything else, and for a size that no window can have.
glm::ivec2 ParseScreenSize(std::string_view text);

}  // namespace Brantel
