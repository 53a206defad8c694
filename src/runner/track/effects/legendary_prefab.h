#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel {
class ClipPlayer;
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A large set piece that a city shows now and then, far ahead of the runner.
struct LegendaryPrefabConfig {
    Ref<SceneObject> Prefab;
    /// The pause between two showings; the maximum is excluded.
    int MinimumTimeSec = 0;
    int MaximumTimeSec = 0;
    /// It starts to play this far ahead of the runner, and is done with this far behind.
    int TriggerDistance = 0;
    int SeenDistance = 0;
    int VisibleOffset = 1000;
};

/// What a set piece does when the runner comes near.
class LegendaryPrefabBehaviour : public Component {
    DESCRIBED(LegendaryPrefabBehaviour);

public:
    void Play();
    void Stop();

private:
    void OnCreated() override { Stop(); }

    std::vector<Ref<ClipPlayer>> _animations;
    std::vector<Ref<ParticleSystem>> _particles;
    /// Put back to rest by `Stop`.
    std::vector<Ref<Transform>> _transforms;
    bool _disableWhileNotTriggered = false;
};

/// One set piece in the world: it waits ahead, plays, is passed, pauses, and waits ahead again.
class LegendaryPrefabInstance {
public:
    LegendaryPrefabInstance(SceneObject& parent, const LegendaryPrefabConfig& config);

    void UpdateTime(float deltaTime, float playerZ);
    /// Makes it wait ahead of `baseZ`.
    void MoveInstanceFrom(float baseZ);
    void WorldRepositioned(float distance) { PlaceAt(_lastPosZ - distance); }
    void Destroy();

private:
    void HideInstance();
    void PlaceAt(float z);

    LegendaryPrefabConfig _config;
    Ref<SceneObject> _instance;
    Ref<LegendaryPrefabBehaviour> _behaviour;
    bool _isVisible = false;
    bool _isTriggered = false;
    float _timeToBeVisible = 0;
    float _lastPosZ = 0;
};

}  // namespace Brantel::Vovezur
