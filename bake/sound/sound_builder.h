#pragma once

#include <string>
#include <vector>

#include "bake/sound/samples.h"
#include "bake/source_tree.h"

namespace Brantel::Bake {

struct Sound {
    std::string name;
    Samples samples;
    bool loop = false;
    /// Said so in its recipe: nothing but zeros, on purpose.
    bool silent = false;
};

/// Renders every sound of a recipe.
std::vector<Sound> BuildSounds(const SourceFile& file, SourceReader& reader);

}  // namespace Brantel::Bake
