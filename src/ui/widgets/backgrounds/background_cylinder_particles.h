#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
}

namespace Brantel::Vovezur {

/// Rings copies of a particle system about its object's z axis, for menu backgrounds.
class BackgroundCylinderParticles : public Component {
    DESCRIBED(BackgroundCylinderParticles);

public:
    void ShowParticles();
    void HideParticles();
    void SetSimulationSpeed(float speed);
    std::vector<Vector3> GetPointsAlongCircle(float radius, int count) const;

private:
    Ref<ParticleSystem> _particlePrefab;
    float _cylinderRadius = 1;
    int _particleClones = 1;
    std::vector<Ref<ParticleSystem>> _currentParticleSystems;
};

}  // namespace Brantel::Vovezur
