#include "runner/track/effects/background/skybox_color_modifier.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/render/atmosphere.h"
#include "platform/render/material.h"
#include "runner/track/effects/shader_constants.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(SkyboxColorModifier) {
    FIELD(_targetTopColor);
    FIELD(_targetBottomColor);
    FIELD(_targetFogColor);
    FIELD(_duration);
    METHOD(OnChangeColor);
    METHOD(OnRevertColor);
    METHOD(ResetValues);
}

void SkyboxColorModifier::OnCreated() {
    const Shared<ThemeConfig> theme = ThemeSystem::Instance().Theme();
    _sourceMaterial = theme->Skybox;
    _original = Present();
    _original.fog = theme->FogColor;
    EventProvider::RunEnded.AddListener(this, &SkyboxColorModifier::ResetValues);
}

void SkyboxColorModifier::OnUpdate() {
    if (!_changeColor) return;
    // The frame that passes the duration sets the targets; the blend ends on the frame after it.
    if (_currentTime > _duration) {
        _changeColor = false;
        return;
    }
    _currentTime += VovezurTime::deltaTime;
    const float progress = _duration > 0 ? std::clamp(_currentTime / _duration, 0.0f, 1.0f) : 1.0f;
    Apply({Math::Lerp(_blendSource.top, _blendTarget.top, progress),
           Math::Lerp(_blendSource.bottom, _blendTarget.bottom, progress),
           Math::Lerp(_blendSource.fog, _blendTarget.fog, progress)});
}

/// Puts the first colours back; a blend under way goes on from where it was.
void SkyboxColorModifier::ResetValues() {
    if (_sourceMaterial) Apply(_original);
}

void SkyboxColorModifier::StartBlend(const SkyColors& target) {
    _blendSource = Present();
    _blendTarget = target;
    _currentTime = 0;
    _changeColor = true;
}

SkyboxColorModifier::SkyColors SkyboxColorModifier::Present() const {
    return {_sourceMaterial->GetColor(ShaderConstants::_TopColor),
            _sourceMaterial->GetColor(ShaderConstants::_BottomColor), Atmosphere::Current().fogColor};
}

void SkyboxColorModifier::Apply(const SkyColors& colors) {
    _sourceMaterial->SetColor(ShaderConstants::_TopColor, colors.top);
    _sourceMaterial->SetColor(ShaderConstants::_BottomColor, colors.bottom);
    // After a change of city, the fog is no longer this theme's.
    if (Atmosphere::Current().sky == _sourceMaterial) Atmosphere::Current().fogColor = colors.fog;
}

}  // namespace Brantel::Vovezur
