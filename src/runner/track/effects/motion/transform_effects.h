#pragma once

#include "core/maths/sin_utils.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Sways its object about where it was created.
class OffsetEffect : public Component {
    DESCRIBED(OffsetEffect);

    void OnCreated() override;
    void OnUpdate() override;

    Vector3 _direction = Math::kZero;
    SinFrequency _frequency = SinFrequency::x4;
    Vector3 _startPos = Math::kZero;
};

/// Makes its object pulse.
class ScaleEffect : public Component {
    DESCRIBED(ScaleEffect);

    void OnCreated() override;
    void OnUpdate() override;

    /// Whether the wave is added to the scale that the object was created with, or replaces it.
    bool _additiveScale = true;
    float _amplitudeOffset = 0;
    bool _scaleInX = false;
    bool _scaleInY = false;
    bool _scaleInZ = false;
    float _scaleAmountX = 1;
    float _scaleAmountY = 1;
    float _scaleAmountZ = 1;
    SinFrequency _frequency = SinFrequency::x4;
    Vector3 _baseScale = Math::kOne;
};

/// Spins its object about an axis of its own.
class RotationEffect : public Component {
    DESCRIBED(RotationEffect);

    void OnUpdate() override;

    Vector3 _axis = Math::kOne;
    /// Degrees a second.
    float _speed = 10;
};

}  // namespace Brantel::Vovezur
