/*
 * Deforms a mesh on the CPU each time its geometry is asked for. Binding to the current mesh comes
 * first, as it finds the bones that the later steps address by index. The rest vertices are then
 * copied into a mesh of the renderer's own, moved by the blend shapes and then by the bones, and
 * returned with the object's matrix. The shared mesh is only read, so other renderers can use it
 * too.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/scene/transform.h"

namespace Brantel {

DESCRIBE(SkinnedMeshRenderer) {
    FIELD(_skeletonRoot, OptionalReference());
    FIELD(_blendShapeWeights);
}

namespace {

constexpr float kFullWeight = 100;
constexpr int kMaxBlendShapes = 256;

}  // namespace

void SkinnedMeshRenderer::SetSkeletonRoot(Ref<Transform> root) {
    _skeletonRoot = root;
    // Forgetting the mesh makes the next BindToMesh look the bones up again, even though the mesh
    // is the same.
    _boundMesh = nullptr;
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones() {
    BindToMesh();
    return _bones;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && std::cmp_less(index, _blendShapeWeights.size()) ? _blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= kMaxBlendShapes) {
        throw ArgumentOutOfRangeException(fmt::format("There is no blend shape {}.", index));
    }
    // Grows only as far as needed, with zeros in between: setting shape 5 on an empty list makes
    // six weights, the first five 0.
    if (std::cmp_greater_equal(index, _blendShapeWeights.size())) _blendShapeWeights.resize(index + 1);
    _blendShapeWeights[index] = weight;
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() {
    std::optional<Bounds> bounds = MeshRenderer::WorldBounds();
    if (!bounds) return bounds;

    // Wherever the bones are, no vertex strays further from them than about half the mesh's size.
    const float reach = glm::length(bounds->Extents());
    for (const Ref<Transform>& bone : Bones()) {
        if (bone) bounds->Encapsulate(Bounds{bone->Position(), bone->Position()}.Expanded(reach));
    }
    return bounds;
}

Renderer::Geometry SkinnedMeshRenderer::PrepareGeometry(const Viewpoint& /*viewpoint*/) {
    BindToMesh();
    if (!_boundMesh) return {};

    const std::span<const MeshVertex> rest = _boundMesh->Vertices();
    // Reused from call to call. BindToMesh drops it when the mesh is swapped, and the size check
    // catches a vertex count that changed within the same mesh.
    if (!_deformed || _deformed->Vertices().size() != rest.size()) {
        _deformed = MakeShared<Mesh>();
        _deformed->SetGeometry(rest, _boundMesh->Indices(), _boundMesh->SubMeshes());
    }
    const std::span<MeshVertex> vertices = _deformed->EditVertices();
    // Both steps below change the vertices in place, so without a fresh copy the deformations
    // would pile up. Blend shapes go first, since their offsets apply to the rest pose that the
    // bones then carry along.
    std::ranges::copy(rest, vertices.begin());
    ApplyBlendShapes(vertices);
    ApplyBones(vertices);
    return {_deformed.Get(), GetTransform().LocalToWorld()};
}

void SkinnedMeshRenderer::OnCreated() {
    // Before anything is attached to the skeleton that might have a bone's name.
    BindToMesh();
}

void SkinnedMeshRenderer::BindToMesh() {
    if (_boundMesh == SharedMesh()) return;
    _boundMesh = SharedMesh();
    _deformed = nullptr;
    _bones.clear();
    if (!_boundMesh) return;

    const SceneObject* root = _skeletonRoot ? &_skeletonRoot->GetObject() : GetObject().ParentPointer();
    for (const MeshSkin::Bone& bone : _boundMesh->Skin().bones) {
        const Ref<SceneObject> found = root ? root->FindDescendant(bone.name) : nullptr;
        // A missing bone still takes a slot, so that _bones lines up with the skin's bones and the
        // indices in its influences. Without a root every slot is null.
        _bones.emplace_back(found ? &found->GetTransform() : nullptr);
    }
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::span<MeshVertex> vertices) const {
    for (int index = 0; index < _boundMesh->BlendShapeCount(); ++index) {
        // A weight of 50 adds half of each offset; shapes without a stored weight read as 0 and
        // are skipped.
        const float weight = BlendShapeWeight(index) / kFullWeight;
        if (weight == 0) continue;
        const BlendShape& shape = _boundMesh->BlendShapes()[index];
        for (std::size_t i = 0; i < shape.positions.size(); ++i) {
            vertices[i].position += shape.positions[i] * weight;
        }
        for (std::size_t i = 0; i < shape.normals.size(); ++i) {
            vertices[i].normal += shape.normals[i] * weight;
        }
    }
}

void SkinnedMeshRenderer::ApplyBones(std::span<MeshVertex> vertices) {
    const MeshSkin& skin = _boundMesh->Skin();
    if (skin.bones.size() != _bones.size()) return;

    const Vector4 origin(GetTransform().Position(), 0);
    // Together with the subtraction below this equals the full world-to-local matrix, but takes
    // the translation out first, which keeps float precision far from the world's origin: with the
    // renderer at x = 1000 and a bone at 1002, only 2 is multiplied. The origin's w of 0 leaves
    // the matrix's own w alone.
    const Matrix4 toLocalAxes = glm::mat3(GetTransform().WorldToLocal());
    _boneMatrices.assign(_bones.size(), Matrix4(1));
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (!_bones[i]) continue;
        Matrix4 fromOrigin = _bones[i]->LocalToWorld();
        fromOrigin[3] -= origin;
        _boneMatrices[i] = toLocalAxes * fromOrigin * skin.bones[i].bindPose;
    }

    for (std::size_t i = 0; i < skin.influences.size(); ++i) {
        const MeshSkin::Influence& influence = skin.influences[i];
        Vector3 position(0);
        Vector3 normal(0);
        for (int slot = 0; slot < 4; ++slot) {
            const float weight = influence.weights[slot];
            if (weight == 0) continue;
            const Matrix4& bone = _boneMatrices[influence.bones[slot]];
            // The sum is not divided by the total weight, so a vertex's weights have to add up to
            // 1. With 0.75 on a bone that moves it by 4 and 0.25 on one that leaves it in place,
            // it moves by 3.
            position += Math::TransformPoint(bone, vertices[i].position) * weight;
            normal += Math::TransformVector(bone, vertices[i].normal) * weight;
        }
        vertices[i].position = position;
        vertices[i].normal = normal;
    }
}

}  // namespace Brantel
