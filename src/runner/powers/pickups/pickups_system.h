#pragma once

#include <vector>

#include "core/systems/scene_systems.h"

namespace Brantel {
class Renderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Spins its object, in step with all other pickups.
class PickupRotator : public Component {
public:
    /// Takes the angle that belongs to that time, unless it is out of sight.
    void Turn(float seconds);

    /// Degrees for each second.
    float RotationSpeed() const { return _rotationSpeed; }
    /// Degrees for each unit of `SpawnZ`.
    float RotationOffset() const { return _rotationOffset; }
    bool IsActive() const { return IsEnabled(); }
    /// It turns only while this is in sight; null when it turns regardless.
    Ref<Renderer> ModelRenderer() const { return _modelRenderer; }

    /// Sets the phase, so that a row of coins forms a wave.
    float SpawnZ = 0;

private:
    DESCRIBED(PickupRotator);
    void OnStart() override;
    void OnDestroyed() override;

    /// In degrees for each second, and for each unit of `SpawnZ`.
    float _rotationSpeed = 180;
    float _rotationOffset = -0.9f;
    bool _useVisibilityCheck = true;
    Ref<Renderer> _modelRenderer;
};

/// Turns all pickups in one walk.
class PickupsSystem {
public:
    virtual ~PickupsSystem() = default;

    virtual void AddRotator(Ref<PickupRotator> rotator) = 0;
    virtual void RemoveRotator(Ref<PickupRotator> rotator) = 0;
    /// Once in each frame of a run.
    virtual void Update() = 0;
};

class SharedPickupsSystem final : public BaseThemeSystem<PickupsSystem>, public PickupsSystem {
public:
    SharedPickupsSystem();

    void AddRotator(Ref<PickupRotator> rotator) override { _activeRotators.push_back(rotator); }
    void RemoveRotator(Ref<PickupRotator> rotator) override;
    void Update() override;

private:
    /// In seconds.
    float _globalRotation = 0;
    std::vector<Ref<PickupRotator>> _activeRotators;
};

}  // namespace Brantel::Vovezur
