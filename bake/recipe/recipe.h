#pragma once

#include <string>
#include <vector>

#include "bake/recipe/command.h"
#include "bake/source_tree.h"

namespace Brantel::Bake {

/// The command that repetitions and calls of definitions expand to.
inline constexpr std::string_view kGroup = "group";

/// Reads a recipe and carries out what models and sounds have in common: `include`, `let`, `default`, `define`,
/// `contents`, `if`, `else`, `repeat` and `each`. Returns the commands called `assetCommand`, one for each asset that
/// the file makes; a file with none is one such command as a whole, named after the file.
std::vector<Command> LoadRecipe(const SourceFile& file, const std::string& assetCommand, SourceReader& reader);

}  // namespace Brantel::Bake
