#pragma once

#include "platform/base/shared.h"

namespace Brantel {

class GltfFile;
class Mesh;

/// Joins the primitives of a glTF mesh into one mesh, each as a sub-mesh. `skin` is -1 for none.
Shared<Mesh> ReadGltfMesh(const GltfFile& file, int mesh, int skin);

}  // namespace Brantel
