#pragma once

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {

class Camera;
class Mesh;
class Renderer;
class SceneObject;
class Transform;

}  // namespace Brantel

namespace Brantel::Vovezur {

/// Draws the meshes of a template for one frame where a scene object stands, without making a copy of it. Each
/// renderer keeps its place relative to the template's root; that root lands on `origin`, shifted by `offset`
/// in the origin's space, scaled about that point and turned by `rotation` about its world position.
namespace RenderHelpers {

/// For every camera, with no offset, turn or scale.
void RenderPrefab(const SceneObject& prefab, const Transform& origin);
/// Mesh renderers first, then skinned ones, inactive ones included. A null camera draws for every camera.
void RenderPrefab(Ref<Camera> camera, const SceneObject& prefab, const Transform& origin, Vector3 offset,
                  Quaternion rotation, Vector3 scale);

void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin);
void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset);
void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset, Quaternion rotation);
void RenderMeshInPrefab(Ref<Camera> camera, const Renderer& renderer, const SceneObject& prefab,
                        const Transform& origin, Vector3 offset, Quaternion rotation, Vector3 scale);

/// Where `RenderMeshInPrefab` draws the renderer.
Matrix4 PrefabMeshMatrix(const Renderer& renderer, const SceneObject& prefab, const Transform& origin, Vector3 offset,
                         Quaternion rotation, Vector3 scale);

/// Sub-mesh i with shared material i, on the renderer's layer, while both lists last. A renderer without a mesh
/// or a shared material draws nothing.
void RenderMesh(Ref<Camera> camera, const Renderer& renderer, const Matrix4& toWorld);

/// The mesh of a mesh or skinned mesh renderer; null for any other kind.
Shared<Mesh> GetMesh(const Renderer& renderer);

}  // namespace RenderHelpers

}  // namespace Brantel::Vovezur
