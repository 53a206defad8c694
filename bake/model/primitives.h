#pragma once

#include "bake/model/model.h"
#include "bake/recipe/command.h"
#include "bake/source_tree.h"

namespace Brantel::Bake {

/// The uncoloured shape that a command such as `box` or `lathe` describes, in its own space.
/// Takes the command's first positional argument.
Triangles MakePrimitive(const Command& command, SourceReader& reader);

/// The lowest and the highest corner of the box about the triangles.
std::pair<glm::vec3, glm::vec3> Bounds(const Triangles& triangles);

}  // namespace Brantel::Bake
