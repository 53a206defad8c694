/*
 * Moves, scales and turns objects in their local space on every update. The offset and the scale
 * are worked out afresh from a wave and a value stored at creation, while the rotation builds on
 * the current one.
 */
#include "runner/track/effects/motion/transform_effects.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(OffsetEffect) {
    FIELD(_direction);
    FIELD(_frequency);
}

void OffsetEffect::OnCreated() {
    _startPos = GetTransform().LocalPosition();
}

void OffsetEffect::OnUpdate() {
    // Measured from the stored start and not the current position, so the offsets do not pile up.
    GetTransform().SetLocalPosition(_startPos + _direction * SinUtils::GetSin(_frequency));
}

DESCRIBE(ScaleEffect) {
    FIELD(_additiveScale);
    FIELD(_amplitudeOffset);
    FIELD(_scaleInX);
    FIELD(_scaleInY);
    FIELD(_scaleInZ);
    FIELD(_scaleAmountX);
    FIELD(_scaleAmountY);
    FIELD(_scaleAmountZ);
    FIELD(_frequency);
}

void ScaleEffect::OnCreated() {
    _baseScale = GetTransform().LocalScale();
}

void ScaleEffect::OnUpdate() {
    const float wave = SinUtils::GetSin(_frequency) + _amplitudeOffset;
    // The value that leaves an unscaled axis alone: 0 when added to the base, 1 when it is the
    // scale itself.
    const float atRest = _additiveScale ? 0.0f : 1.0f;
    const Vector3 scale(_scaleInX ? wave * _scaleAmountX : atRest, _scaleInY ? wave * _scaleAmountY : atRest,
                        _scaleInZ ? wave * _scaleAmountZ : atRest);
    // With a base of 2, a wave of 1 and an amount of 0.5, adding gives 2.5; otherwise the scale is
    // 0.5 and the base is ignored.
    GetTransform().SetLocalScale(_additiveScale ? _baseScale + scale : scale);
}

DESCRIBE(RotationEffect) {
    FIELD(_axis);
    FIELD(_speed);
}

void RotationEffect::OnUpdate() {
    const Quaternion turn = Math::AngleAxis(_speed * VovezurTime::deltaTime, _axis);
    // Multiplied on the right, the turn is about the object's own axis. Normalizing keeps rounding
    // errors from building up over many products.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

}  // namespace Brantel::Vovezur
