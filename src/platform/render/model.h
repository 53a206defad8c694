#pragma once

#include <string>
#include <vector>

#include "platform/base/maths.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_template.h"

namespace Brantel {

/// One object of a model, in the game's axes.
struct ModelNode {
    std::string name;
    /// The index of an earlier node, or -1 for a child of the model's own object.
    int parent = -1;
    Vector3 position;
    Quaternion rotation = Math::kNoRotation;
    Vector3 scale = Math::kOne;
    Shared<Mesh> mesh;
};

/// A glTF file as a template of objects with renderers and bones. Its meshes, materials and animation clips are its
/// sub-assets, loaded as "model#name".
class Model : public SceneTemplate {
public:
    Model(std::string name, std::vector<ModelNode> nodes);

    /// Makes the model's objects below `parent`, on its layer. A given material replaces all the model's own.
    void BuildUnder(SceneObject& parent, const Shared<Material>& material = nullptr) const;

private:
    std::vector<ModelNode> _nodes;
};

}  // namespace Brantel
