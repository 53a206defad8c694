/*
 * Turns a flat list of nodes into a tree of scene objects, once under the template's root and
 * again for each later call of BuildUnder.
 */
#include "platform/render/model.h"

#include "platform/base/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel {

DESCRIBE(Model) {}

namespace {

Ref<MeshRenderer> AddRenderer(SceneObject& object, const Mesh& mesh, SceneObject& modelRoot) {
    if (mesh.Skin().bones.empty() && mesh.BlendShapeCount() == 0) return object.AddComponent<MeshRenderer>();
    const Ref<SkinnedMeshRenderer> skinned = object.AddComponent<SkinnedMeshRenderer>();
    // Directly below the model's root the renderer keeps its default skeleton root; deeper down it
    // has to be told.
    if (object.ParentPointer() != &modelRoot) skinned->SetSkeletonRoot(&modelRoot.GetTransform());
    return skinned;
}

}  // namespace

Model::Model(std::string name, std::vector<ModelNode> nodes)
    : SceneTemplate(World::CreateTemplate(std::move(name))), _nodes(std::move(nodes)) {
    BuildUnder(*Root());
}

void Model::BuildUnder(SceneObject& parent, const Shared<Material>& material) const {
    std::vector<Ref<SceneObject>> objects;
    for (const ModelNode& node : _nodes) {
        // A parent has to come before its children in the list, as it is looked up among the
        // objects made so far.
        const Ref<SceneObject> object =
            SceneObject::Create(node.name, node.parent < 0 ? &parent : objects[node.parent]);
        object->SetLayer(parent.Layer());
        object->GetTransform().SetLocalPose(node.position, node.rotation, node.scale);
        // Added even without a mesh, so that positions here match the indices in _nodes.
        objects.push_back(object);
        if (!node.mesh) continue;

        const Ref<MeshRenderer> renderer = AddRenderer(*object, *node.mesh, parent);
        renderer->SetSharedMesh(node.mesh);
        renderer->SetSharedMaterials(material ? std::vector(node.mesh->SubMeshCount(), material)
                                              : node.mesh->DefaultMaterials());
    }
}

}  // namespace Brantel
