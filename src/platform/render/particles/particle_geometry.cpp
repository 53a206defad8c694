/*
 * Turns a system's particles into triangles and bounds. The constructor reads the system's
 * position and axes once, so an object serves one moment and is made anew after the system moves.
 * Place puts a particle relative to the system's object, and WorldBounds, AddQuad and AddMesh all
 * start from it, which keeps shape and bounds in step. Build gathers the triangles in the shared
 * scratch buffers, then hands them to the mesh.
 */
#include "platform/render/particles/particle_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/particles/geometry_scratch.h"
#include "platform/scene/transform.h"

namespace Brantel {

// _axes keeps rotation and scale but drops the translation. Sizes go by the length of its y column
// alone: a scale of (1, 2, 3) doubles them. _scale reads _axes, so it has to be declared after it.
ParticleGeometry::ParticleGeometry(const ParticleSystem& system)
    : _system(system),
      _origin(system.GetTransform().Position()),
      _axes(system.GetTransform().LocalToWorld()),
      _scale(glm::length(_axes[1])) {}

std::optional<Bounds> ParticleGeometry::WorldBounds() const {
    const Bounds* meshBounds = _system.mesh ? &_system.mesh->LocalBounds() : nullptr;
    // The farthest that a corner of the mesh's bounds can be from its origin, whichever way it
    // turns: bounds from (-1, 0, 0) to (3, 4, 0) give 5.
    const float reach = meshBounds ? glm::length(glm::max(glm::abs(meshBounds->min), glm::abs(meshBounds->max))) : 1;
    std::optional<Bounds> all;
    for (const Particle& particle : _system.Particles()) {
        const Placed placed = Place(particle);
        const Vector3 center = _origin + placed.center;
        const Bounds bounds = Bounds{center, center}.Expanded(std::max(placed.size.x, placed.size.y) * reach);
        if (!all) all = bounds;
        all->Encapsulate(bounds);
    }
    return all;
}

Matrix4 ParticleGeometry::Build(const Viewpoint& viewpoint, Mesh& mesh) const {
    GeometryScratch& scratch = GeometryScratch::Begin();
    for (const Particle& particle : _system.Particles()) {
        const Color color = particle.color * _system.colorOverLife.Evaluate(particle.age / particle.lifetime);
        if (_system.mesh) {
            AddMesh(particle, color, scratch);
        } else {
            AddQuad(particle, color, viewpoint, scratch);
        }
    }
    mesh.SetGeometry(scratch.vertices, scratch.indices);
    // The vertices are already turned and scaled, so only the system's position is left to apply.
    return Math::Compose(_origin, Math::kNoRotation, Math::kOne);
}

ParticleGeometry::Placed ParticleGeometry::Place(const Particle& particle) const {
    const KeyframeCurve& growth = _system.sizeOverLife;
    Placed placed{
        .center = _system.worldSpace ? particle.position - _origin : _axes * particle.position,
        .velocity = _system.worldSpace ? particle.velocity : _axes * particle.velocity,
        .size = particle.size * _scale * (growth.IsEmpty() ? 1 : growth.Evaluate(particle.age / particle.lifetime))};
    // Stretch is added after scaling: size 0.5 at speed 4 with a stretch of 0.1 gives a length of
    // 0.9.
    if (_system.facing == ParticleFacing::Velocity) placed.size.x += glm::length(placed.velocity) * _system.stretch;
    return placed;
}

void ParticleGeometry::AddQuad(const Particle& particle, Color color, const Viewpoint& viewpoint,
                               GeometryScratch& scratch) const {
    const Placed placed = Place(particle);
    const bool onGround = _system.facing == ParticleFacing::Ground;
    const Vector3 planeRight = onGround ? Math::kRight : viewpoint.right;
    const Vector3 planeUp = onGround ? Math::kForward : viewpoint.up;
    const float turn = glm::radians(particle.rotation);
    Vector3 right = planeRight * std::cos(turn) + planeUp * std::sin(turn);
    Vector3 up = planeUp * std::cos(turn) - planeRight * std::sin(turn);
    // The direction of flight replaces the particle's rotation. A particle at rest keeps the axes
    // that face the viewer.
    if (_system.facing == ParticleFacing::Velocity && Math::Normalized(placed.velocity) != Math::kZero) {
        right = Math::Normalized(placed.velocity);
        up = Math::Normalized(glm::cross(viewpoint.DirectionTo(_origin + placed.center), right));
    }

    // Two edges of a strip, in the order that CloseQuad joins as 0, 1, 3 and 0, 3, 2.
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector2 offset = (uv - 0.5f) * placed.size;
        scratch.vertices.push_back({placed.center + right * offset.x + up * offset.y, Math::kUp, uv, Color32(color)});
    }
    scratch.CloseQuad();
}

void ParticleGeometry::AddMesh(const Particle& particle, Color color, GeometryScratch& scratch) const {
    const Placed placed = Place(particle);
    const glm::mat3 turn = glm::mat3_cast(Math::AngleAxis(particle.rotation, particle.axis));
    // Depth follows height, so stretching lengthens x alone.
    const Vector3 size(placed.size.x, placed.size.y, placed.size.y);
    // Indices go in first, while size() is still the number of this particle's first vertex.
    for (const std::uint32_t index : _system.mesh->Indices()) {
        scratch.indices.push_back(static_cast<std::uint32_t>(scratch.vertices.size()) + index);
    }
    for (const MeshVertex& vertex : _system.mesh->Vertices()) {
        scratch.vertices.push_back({placed.center + turn * (vertex.position * size), turn * vertex.normal, vertex.uv,
                                    Color32(vertex.color.ToColor() * color)});
    }
}

}  // namespace Brantel
