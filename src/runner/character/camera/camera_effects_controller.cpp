#include "runner/character/camera/camera_effects_controller.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraEffectsController) {
    FIELD(_reviveEffectParent);
    FIELD(_speedStripesParent);
    FIELD(_reviveEffectTemplate);
    FIELD(_speedStripesEffect);
    FIELD(_crashFlashTemplate);
}

void CameraEffectsController::OnCreated() {
    EventProvider::Motor_Killed.AddListener(this, [this](const Shared<DeathCause>&) { PlayCrashFlash(); });
}

void CameraEffectsController::PlayCrashFlash() {
    if (!_crashFlash) _crashFlash = Instantiate(_crashFlashTemplate, _reviveEffectParent);
    _crashFlash->Play();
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
    if (_speedStripesInstance) _speedStripesInstance->SetActive(false);
}

}  // namespace Brantel::Vovezur
