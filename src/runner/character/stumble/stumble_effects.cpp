/*
 * Runs two stumble effects: leaves that stop by themselves after a set time, and stars that follow
 * the runner. The leaves depend on a countdown that `Show` starts and `OnUpdate` runs down. The
 * stars stay where they are until `AttachToCharacter` has supplied both transforms.
 */
#include "runner/character/stumble/stumble_effects.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "presentation/character/model_attach_points.h"
#include "runner/track/themes/theme_config.h"

namespace Brantel::Vovezur {

DESCRIBE(StumbleEffectBase) {}

DESCRIBE(StumbleEffectBushLeaves) {
    FIELD(_leavesEffect);
    FIELD(_activeTime);
}

DESCRIBE(StumbleEffectDizzyStars) {
    FIELD(_heightOffset);
    FIELD(_dizzyStarsAttachPoint);
}

void StumbleEffectBushLeaves::Show() {
    _timer = _activeTime;
    _leavesEffect->Play();
}

// `OnCreated` calls this too, so the leaves begin in the stopped state.
void StumbleEffectBushLeaves::Hide() {
    _timer = 0.0f;
    _leavesEffect->Stop();
}

void StumbleEffectBushLeaves::ApplyTheme(const ThemeConfig& theme) {
    // The renderer's shared material, so that every effect drawn with it takes the theme's colour.
    if (const Shared<Material> material = _leavesEffect->SharedMaterial())
        material->SetMainColor(theme.BushCollisionColor);
}

// A timer at or below zero means idle. With an active time of 1.0 and frames of 0.4 it goes 0.6,
// 0.2, -0.2, and the last step calls `Hide`, which sets it to 0.
void StumbleEffectBushLeaves::OnUpdate() {
    if (_timer <= 0) return;
    _timer -= VovezurTime::deltaTime;
    if (_timer <= 0) Hide();
}

void StumbleEffectDizzyStars::AttachToCharacter(Ref<Transform> characterTransform,
                                                Ref<ModelAttachPoints> attachPoints) {
    _characterTransform = characterTransform;
    _targetTransform = attachPoints ? attachPoints->GetAttachPoint(_dizzyStarsAttachPoint) : nullptr;
}

// The sideways position comes from the runner's own transform, height and depth from the attach
// point.
void StumbleEffectDizzyStars::OnLateUpdate() {
    if (!_characterTransform || !_targetTransform) return;
    const Vector3 target = _targetTransform->Position();
    GetTransform().SetPosition({_characterTransform->Position().x, target.y + _heightOffset, target.z});
}

}  // namespace Brantel::Vovezur
