/*
 * Plays the revive effect and shows the speed stripes, making each under its parent on first use
 * and keeping that one instance for later calls.
 */
#include "runner/character/camera/camera_effects_controller.h"

#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraEffectsController) {
    FIELD(_reviveEffectParent);
    FIELD(_speedStripesParent);
    FIELD(_reviveEffectTemplate);
    FIELD(_speedStripesEffect);
}

void CameraEffectsController::PlayReviveEffect() {
    if (!_reviveEffect) _reviveEffect = Instantiate(_reviveEffectTemplate, _reviveEffectParent);
    _reviveEffect->Play();
}

void CameraEffectsController::PlaySpeedStripes() {
    if (!_speedStripesInstance) _speedStripesInstance = Instantiate(_speedStripesEffect, _speedStripesParent);
    _speedStripesInstance->SetActive(true);
}

void CameraEffectsController::StopSpeedStripes() {
    // A stop before the first play finds no instance and does nothing; otherwise the instance is
    // only switched off, ready for PlaySpeedStripes.
    if (_speedStripesInstance) _speedStripesInstance->SetActive(false);
}

}  // namespace Brantel::Vovezur
