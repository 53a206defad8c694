/*
 * Moves the logo along a sine around its first position, and alternates between two states:
 * waiting for a shine and playing it. Each frame runs one of the two, chosen by a flag that each
 * of them can flip for the next frame.
 */
#include "app/screens/native_splash_logo.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "ui/widgets/effects/ui_shine_material_modifier.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kStepsPerUnit = 10;

}  // namespace

DESCRIBE(NativeSplashLogo) {
    FIELD(_shineModifier);
    FIELD(_mainContainer);
    FIELD(_magnitude);
    FIELD(_speed);
    FIELD(_shineDelay);
    FIELD(_shineProb);
    FIELD(_shineSpeed);
}

void NativeSplashLogo::OnCreated() {
    _localPos = _mainContainer->AnchoredPosition();
}

void NativeSplashLogo::OnUpdate() {
    Bob();
    _shining ? AdvanceShine() : WaitForNextShine();
}

void NativeSplashLogo::Bob() {
    const Vector2 position = _localPos + Vector2(_magnitude) * std::sin(VovezurTime::time * _speed);
    // Cuts the position to tenths of a unit, towards zero: 12.37 becomes 123.7, then 123, then
    // 12.3.
    _mainContainer->SetAnchoredPosition(glm::trunc(position * kStepsPerUnit) / kStepsPerUnit);
}

void NativeSplashLogo::AdvanceShine() {
    // Runs from -1 to 1, so a speed of 1 takes two seconds.
    _shineProgress = std::min(_shineProgress + _shineSpeed * VovezurTime::deltaTime, 1.0f);
    _shining = _shineProgress < 1;
    _shineModifier->SetProgress(_shineProgress);
}

void NativeSplashLogo::WaitForNextShine() {
    _elapsedDelay += VovezurTime::deltaTime;
    if (_elapsedDelay < _shineDelay) return;
    // Reset before the draw, so a skipped turn costs another full delay.
    _elapsedDelay = 0;
    if (_firstShine && _random.Value() < _shineProb) return;
    _shining = _firstShine = true;
    _shineProgress = -1;
}

}  // namespace Brantel::Vovezur
