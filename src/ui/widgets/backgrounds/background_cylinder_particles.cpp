/*
 * Places copies of a particle system evenly on a circle around the object and keeps a list of
 * them, through which they are later sped up, slowed or destroyed. Showing adds to that list, so
 * hide first, or a second ring joins the first.
 */
#include "ui/widgets/backgrounds/background_cylinder_particles.h"

#include <cmath>
#include <utility>

#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(BackgroundCylinderParticles) {
    FIELD(_particlePrefab);
    FIELD(_cylinderRadius);
    FIELD(_particleClones);
    METHOD(ShowParticles);
    METHOD(HideParticles);
}

void BackgroundCylinderParticles::ShowParticles() {
    for (const Vector3& point : GetPointsAlongCircle(_cylinderRadius, _particleClones)) {
        const Ref<ParticleSystem> particles = Instantiate(_particlePrefab, this);
        // The point is already turned by the object's rotation, so it is added as a plain world
        // offset.
        particles->GetTransform().SetPosition(GetTransform().Position() + point);
        _currentParticleSystems.push_back(particles);
    }
}

void BackgroundCylinderParticles::HideParticles() {
    // The list is emptied before anything is destroyed, so hiding twice does no harm.
    for (const Ref<ParticleSystem>& particles : std::exchange(_currentParticleSystems, {})) {
        if (particles) particles->GetObject().Destroy();
    }
}

void BackgroundCylinderParticles::SetSimulationSpeed(float speed) {
    for (const Ref<ParticleSystem>& particles : _currentParticleSystems) {
        particles->simulationSpeed = speed;
    }
}

std::vector<Vector3> BackgroundCylinderParticles::GetPointsAlongCircle(float radius, int count) const {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives 0, 90, 180 and 270 degrees; with radius 2 the first two points are
        // (2, 0) and (0, 2) before rotation. A count of 0 skips the loop, so it never divides by
        // zero.
        const float angle = 2 * Math::kPi / static_cast<float>(count) * static_cast<float>(i);
        points.push_back(GetTransform().Rotation() * Vector3(radius * std::cos(angle), radius * std::sin(angle), 0));
    }
    return points;
}

}  // namespace Brantel::Vovezur
