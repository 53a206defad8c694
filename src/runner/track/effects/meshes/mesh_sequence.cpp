/*
 * Turns frame time into a position along a list of meshes, and shows that position in two ways.
 * `Advance` keeps the shared clock `_animTime` and applies the wrap mode. The flip book rounds the
 * position down to pick a mesh, while the morpher uses its fraction to blend the vertices of two
 * neighbours into a mesh of its own.
 */
#include "runner/track/effects/meshes/mesh_sequence.h"

#include <algorithm>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MeshWrapMode, Once, Loop, PingPong);

DESCRIBE(MeshSequence) {
    FIELD(_targetMeshFilter);
    FIELD(_loopDuration);
    FIELD(_wrapMode);
    FIELD(Animate);
}

float MeshSequence::Advance(size_t count) {
    // One mesh has no distance to cover, and a duration of zero would divide by zero; the clock
    // stays as it is.
    if (count < 2 || _loopDuration <= 0) return 0;
    const auto last = static_cast<float>(count - 1);
    // The clock counts meshes, not seconds: five meshes in 2 seconds make 4 steps, so half a
    // second adds 1.
    _animTime += VovezurTime::deltaTime * last / _loopDuration;
    switch (_wrapMode) {
        case MeshWrapMode::PingPong:
            // One way takes `_loopDuration`, so there and back takes two: with `last` at 4, a
            // clock of 5 gives 3.
            return Math::PingPong(_animTime, last);
        case MeshWrapMode::Once:
            return std::min(_animTime, last);
        default:
            return Math::Repeat(_animTime, last);
    }
}

DESCRIBE(MeshFlipBook) {
    FIELD(_meshes);
}

void MeshFlipBook::OnCreated() {
    _targetMeshFilter->SetSharedMesh(At(_meshes, 0));
}

void MeshFlipBook::OnUpdate() {
    if (Animate) _targetMeshFilter->SetSharedMesh(At(_meshes, Math::FloorToInt(Advance(_meshes.size()))));
}

DESCRIBE(MeshMorpher) {
    FIELD(MorphTargets);
    METHOD(SetMorph);
    METHOD(Reset);
}

void MeshMorpher::OnCreated() {
    const auto fits = [&](const Shared<Mesh>& target) {
        return target->Vertices().size() == MorphTargets[0]->Vertices().size();
    };
    // A blend needs two targets of one shape: with fewer, or with vertex counts that differ, it would read past the
    // end of a target's vertices.
    if (MorphTargets.size() < 2 || !std::ranges::all_of(MorphTargets, fits)) {
        // Disabled before the throw, which leaves `_mesh` unmade and nothing for an update to
        // blend.
        SetEnabled(false);
        throw InvalidDataException(GetObject().Path() + " needs two or more morph targets with equal vertex counts.");
    }
    // A clone, because `SetMorph` overwrites vertices and the first target must keep its own.
    _mesh = MorphTargets[0]->Clone();
    _morphTargetsVertices.clear();
    for (const Shared<Mesh>& target : MorphTargets) {
        std::vector<Vector3>& positions = _morphTargetsVertices.emplace_back();
        for (const MeshVertex& vertex : target->Vertices()) {
            positions.push_back(vertex.position);
        }
    }
}

void MeshMorpher::OnEnabled() {
    _targetMeshFilter->SetSharedMesh(_mesh);
    // The other modes carry on from where they were when disabled.
    if (_wrapMode == MeshWrapMode::Once) _animTime = 0;
}

void MeshMorpher::OnDisabled() {
    _targetMeshFilter->SetSharedMesh(nullptr);
}

void MeshMorpher::OnUpdate() {
    if (Animate) SetMorph(Advance(MorphTargets.size()));
}

void MeshMorpher::SetMorph(float position) {
    const std::span<MeshVertex> vertices = _mesh->EditVertices();
    // Stops at the last but one, so that `index + 1` exists. With three targets, position 2 gives
    // index 1 and weight 1, which is exactly the third target.
    const int index = std::clamp(Math::FloorToInt(position), 0, static_cast<int>(_morphTargetsVertices.size()) - 2);
    const std::vector<Vector3>& from = _morphTargetsVertices[index];
    const std::vector<Vector3>& to = _morphTargetsVertices[index + 1];
    const float weight = std::clamp(position - static_cast<float>(index), 0.0f, 1.0f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = Math::Lerp(from[i], to[i], weight);
    }
}

// Writes the first shape at once, so it also works while `Animate` is off.
void MeshMorpher::Reset() {
    _animTime = 0;
    SetMorph(0);
}

}  // namespace Brantel::Vovezur
