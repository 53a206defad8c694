#pragma once

#include "bake/model/model.h"
#include "bake/recipe/command.h"

namespace Brantel::Bake {

/// Samples the keys and waves of a `clip` command, which pose the nodes of `model`.
Clip BuildClip(const Command& command, const Model& model);

}  // namespace Brantel::Bake
