#pragma once

#include <optional>

#include "platform/render/particles/particle_system.h"

namespace Brantel {

struct GeometryScratch;

/// The shape of a particle system at this moment.
class ParticleGeometry {
public:
    explicit ParticleGeometry(const ParticleSystem& system);

    std::optional<Bounds> WorldBounds() const;
    /// Fills the mesh, and returns where it stands in the world.
    Matrix4 Build(const Viewpoint& viewpoint, Mesh& mesh) const;

private:
    /// A particle as it is seen: along the world's axes, from the system's object.
    struct Placed {
        Vector3 center;
        Vector3 velocity;
        Vector2 size;
    };

    Placed Place(const Particle& particle) const;
    void AddQuad(const Particle& particle, Color color, const Viewpoint& viewpoint, GeometryScratch& scratch) const;
    void AddMesh(const Particle& particle, Color color, GeometryScratch& scratch) const;

    const ParticleSystem& _system;
    Vector3 _origin;
    glm::mat3 _axes;
    float _scale;
};

}  // namespace Brantel
