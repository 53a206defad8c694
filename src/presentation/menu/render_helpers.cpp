/*
 * Draws a prefab's meshes at another object's place by computing a world matrix for each renderer
 * and submitting its sub-meshes directly, so nothing is instantiated. The RenderPrefab and
 * RenderMeshInPrefab overloads fill in neutral values and end in PrefabMeshMatrix, whose result
 * RenderMesh submits. No state is kept between calls.
 */
#include "presentation/menu/render_helpers.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur::RenderHelpers {

void RenderPrefab(const SceneObject& prefab, const Transform& origin) {
    RenderPrefab(nullptr, prefab, origin, Math::kZero, Math::kNoRotation, Math::kOne);
}

void RenderPrefab(Ref<Camera> camera, const SceneObject& prefab, const Transform& origin, Vector3 offset,
                  Quaternion rotation, Vector3 scale) {
    // A skinned renderer is also a mesh renderer; the plain ones go first, as the skinned ones are drawn after them.
    for (const Ref<MeshRenderer>& renderer : prefab.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        // Without this skip a skinned renderer would be drawn twice, here and in the loop below.
        if (dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get()) != nullptr) continue;
        RenderMeshInPrefab(camera, *renderer, prefab, origin, offset, rotation, scale);
    }
    for (const Ref<SkinnedMeshRenderer>& renderer :
         prefab.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        RenderMeshInPrefab(camera, *renderer, prefab, origin, offset, rotation, scale);
    }
}

void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin) {
    RenderMeshInPrefab(camera, renderer, prefab, origin, Math::kZero, Math::kNoRotation, Math::kOne);
}

void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset) {
    RenderMeshInPrefab(camera, renderer, prefab, origin, offset, Math::kNoRotation, Math::kOne);
}

void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset, Quaternion rotation) {
    RenderMeshInPrefab(camera, renderer, prefab, origin, offset, rotation, Math::kOne);
}

void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset, Quaternion rotation, Vector3 scale) {
    RenderMesh(camera, renderer, PrefabMeshMatrix(renderer, prefab, origin, offset, rotation, scale));
}

Matrix4 PrefabMeshMatrix(const Renderer& renderer, const SceneObject& prefab, const Transform& origin, Vector3 offset,
                         Quaternion rotation, Vector3 scale) {
    // The turn is about the world point where the shifted origin stands, so the model spins in place.
    const Vector3 pivot = origin.Position() + offset;
    // Moves the pivot to the world origin, turns, and moves back. With the pivot at (2, 0, 0) and
    // a quarter turn about z, the point (3, 0, 0) becomes (1, 0, 0), then (0, 1, 0), and ends at
    // (2, 1, 0).
    const Matrix4 turn =
        glm::translate(Matrix4(1), pivot) * glm::mat4_cast(rotation) * glm::translate(Matrix4(1), -pivot);
    // The scale applies before the shift, so it does not stretch the offset: with scale 2 and
    // offset (0, 1, 0), the point (1, 0, 0) lands on (2, 1, 0) in the origin's space.
    const Matrix4 place = origin.LocalToWorld() * glm::translate(Matrix4(1), offset) * glm::scale(Matrix4(1), scale);
    // Read from right to left: mesh space to world, then to the prefab root's space, then onto the
    // origin, then the turn. The root's own pose cancels out: with an unturned, unscaled root at x
    // = 10 and a renderer at x = 12, the mesh is placed 2 from the origin.
    return turn * place * prefab.GetTransform().WorldToLocal() * renderer.GetTransform().LocalToWorld();
}

void RenderMesh(Ref<Camera> camera, const Renderer& renderer, const Matrix4& toWorld) {
    const Shared<Mesh> mesh = GetMesh(renderer);
    const auto& materials = renderer.SharedMaterials();
    // An empty first slot stops the whole renderer, while an empty later slot skips just its own
    // sub-mesh in the loop.
    if (!mesh || materials.empty() || !materials.front()) return;
    // With three materials and two sub-meshes, two draws are made and the third material goes
    // unused.
    const int count = std::min(static_cast<int>(materials.size()), mesh->SubMeshCount());
    const int layer = renderer.GetObject().Layer();
    for (int i = 0; i < count; ++i) {
        if (!materials[static_cast<std::size_t>(i)]) continue;
        Graphics::DrawMesh(mesh, toWorld, materials[static_cast<std::size_t>(i)], layer, camera, i);
    }
}

Shared<Mesh> GetMesh(const Renderer& renderer) {
    // A skinned renderer keeps its undeformed mesh as its shared one, as a plain mesh renderer does.
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer)) return meshRenderer->SharedMesh();
    return nullptr;
}

}  // namespace Brantel::Vovezur::RenderHelpers
