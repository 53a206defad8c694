#pragma once

#include <optional>
#include <vector>

#include "platform/base/ref.h"
#include "platform/render/mesh_renderer.h"

namespace Brantel {

class Transform;

/// Draws a mesh deformed by bones and blend shapes. The bones are found by name below the skeleton root, again
/// whenever the mesh is swapped; a bone that is missing stays in its bind pose.
class SkinnedMeshRenderer : public MeshRenderer {
    DESCRIBED(SkinnedMeshRenderer);

public:
    /// The parent of this object unless set.
    void SetSkeletonRoot(Ref<Transform> root);
    /// In the order of the mesh's skin.
    const std::vector<Ref<Transform>>& Bones();

    /// From 0 to 100. Weights belong to the renderer and outlast a swap of the mesh.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    std::optional<Bounds> WorldBounds() override;
    Geometry PrepareGeometry(const Viewpoint& viewpoint) override;

private:
    void OnCreated() override;
    void BindToMesh();
    void ApplyBlendShapes(std::span<MeshVertex> vertices) const;
    void ApplyBones(std::span<MeshVertex> vertices);

    Ref<Transform> _skeletonRoot;
    std::vector<float> _blendShapeWeights;

    Shared<Mesh> _boundMesh;
    std::vector<Ref<Transform>> _bones;
    std::vector<Matrix4> _boneMatrices;
    Shared<Mesh> _deformed;
};

}  // namespace Brantel
