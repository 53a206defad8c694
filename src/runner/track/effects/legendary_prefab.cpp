/*
 * Runs a set piece through its cycle, driven by the runner's z that `UpdateTime` receives. While
 * visible, the piece waits at `_lastPosZ`, starts its behaviour once the runner is near, and is
 * hidden once the runner is well past. While hidden, only the countdown runs, and its end places
 * the piece ahead again. The behaviour is optional: without one the piece is still placed and
 * timed.
 */
#include "runner/track/effects/legendary_prefab.h"

#include "platform/animation/clip_player.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(LegendaryPrefabConfig) {
    FIELD(Prefab);
    FIELD(MinimumTimeSec);
    FIELD(MaximumTimeSec);
    FIELD(TriggerDistance);
    FIELD(SeenDistance);
    FIELD(VisibleOffset);
}

DESCRIBE(LegendaryPrefabBehaviour) {
    FIELD(_animations);
    FIELD(_particles);
    FIELD(_transforms);
    FIELD(_disableWhileNotTriggered);
}

void LegendaryPrefabBehaviour::Play() {
    if (_disableWhileNotTriggered) GetObject().SetActive(true);
    for (const Ref<ClipPlayer>& animation : _animations) {
        animation->Play();
    }
    for (const Ref<ParticleSystem>& particles : _particles) {
        particles->Play();
    }
}

void LegendaryPrefabBehaviour::Stop() {
    for (const Ref<ClipPlayer>& animation : _animations) {
        animation->Stop();
    }
    for (const Ref<ParticleSystem>& particles : _particles) {
        particles->StopAndClear();
    }
    for (const Ref<Transform>& transform : _transforms) {
        transform->ResetLocalPose();
        // Set after the pose is reset, so this rotation replaces the one that the reset leaves.
        transform->SetRotation(Math::kNoRotation);
    }
    if (_disableWhileNotTriggered) GetObject().SetActive(false);
}

LegendaryPrefabInstance::LegendaryPrefabInstance(SceneObject& parent, const LegendaryPrefabConfig& config)
    : _config(config),
      _instance(Instantiate(config.Prefab, parent)),
      _behaviour(_instance->GetComponent<LegendaryPrefabBehaviour>()) {
    MoveInstanceFrom(0);
}

void LegendaryPrefabInstance::UpdateTime(float deltaTime, float playerZ) {
    if (!_isVisible) {
        _timeToBeVisible -= deltaTime;
        if (_timeToBeVisible < 0) MoveInstanceFrom(playerZ);
        return;
    }
    // With the piece at 1000 and a trigger distance of 200, it plays once the runner is beyond
    // 800. The flag keeps `Play` from being called again on each later update.
    if (!_isTriggered && playerZ > _lastPosZ - static_cast<float>(_config.TriggerDistance)) {
        if (_behaviour) _behaviour->Play();
        _isTriggered = true;
    }
    // Tested even in the update that triggered, so a runner who jumps past both marks at once
    // still ends the showing.
    if (playerZ > _lastPosZ + static_cast<float>(_config.SeenDistance)) HideInstance();
}

void LegendaryPrefabInstance::MoveInstanceFrom(float baseZ) {
    _isVisible = true;
    PlaceAt(static_cast<float>(_config.VisibleOffset) + baseZ);
}

void LegendaryPrefabInstance::HideInstance() {
    _isVisible = false;
    _isTriggered = false;
    // Both limits are integers, so the pause is a whole number of seconds: 5 and 8 give 5, 6 or 7.
    _timeToBeVisible = static_cast<float>(GlobalRandom().Range(_config.MinimumTimeSec, _config.MaximumTimeSec));
    if (_behaviour) _behaviour->Stop();
}

void LegendaryPrefabInstance::PlaceAt(float z) {
    // Kept because the distance tests and `WorldRepositioned` work from this value and not from
    // the transform.
    _lastPosZ = z;
    _instance->GetTransform().SetPosition({0, 0, z});
}

void LegendaryPrefabInstance::Destroy() {
    if (_instance) _instance->Destroy();
}

}  // namespace Brantel::Vovezur
