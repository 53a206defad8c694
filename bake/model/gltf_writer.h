#pragma once

#include <string>

#include "bake/model/model.h"

namespace Brantel::Bake {

/// The model as a binary glTF file. That format is right-handed, so x is negated.
std::string WriteGltf(const Model& model);

}  // namespace Brantel::Bake
