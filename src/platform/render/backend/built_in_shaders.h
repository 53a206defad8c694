#pragma once

#include <vector>

#include "platform/render/shader.h"

namespace Brantel {

/// The shaders of the game's look; docs/content.md lists their properties and keywords.
std::vector<Shader> BuiltInShaders();

}  // namespace Brantel
