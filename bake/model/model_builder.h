#pragma once

#include <vector>

#include "bake/model/model.h"
#include "bake/source_tree.h"

namespace Brantel::Bake {

/// Builds every model of a recipe.
std::vector<Model> BuildModels(const SourceFile& file, SourceReader& reader);

}  // namespace Brantel::Bake
