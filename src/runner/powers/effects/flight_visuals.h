#pragma once

#include "platform/base/curve.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SmoothFollow;
}

namespace Brantel::Vovezur {

class ModelAttachPointType;
class ModelAttachPoints;

/// One exhaust cloud of a flight, which follows its point on the prop and sways about it.
class JetpackCloudController : public Component {
public:
    void Attach(Ref<Transform> target);
    void Detach() { _attached = false; }

private:
    DESCRIBED(JetpackCloudController);
    void OnCreated() override;
    void OnEnabled() override { Detach(); }
    void OnLateUpdate() override;

    float _rotationOffset = 0;
    float _rotationSpeed = 4;
    float _rotationIntensity = 6;
    /// Seconds to follow the prop's turn.
    float _rotationTime = 0.2f;
    Ref<Transform> _target;
    Vector3 _baseRotation{};
    float _rotationVelocity = 0;
    float _localTime = 0;
    bool _attached = false;
};

/// The flight's exhaust: two clouds on the flight prop, which lean and stretch while the flight climbs.
class JetpackEffectsController : public Component {
public:
    void AttachToJetpack(const Ref<ModelAttachPoints>& points);
    void StartBoost() { StartBoost(_heightAdjustmentTime); }
    void StartBoost(float seconds) { _boostTimer = seconds; }
    void Detach();

private:
    DESCRIBED(JetpackEffectsController);
    void OnCreated() override;
    void OnDisabled() override;
    void OnUpdate() override;

    Ref<JetpackCloudController> _leftCloud;
    Ref<JetpackCloudController> _rightCloud;
    Shared<ModelAttachPointType> _leftCloudAttachPoint;
    Shared<ModelAttachPointType> _rightCloudAttachPoint;
    /// The lean and stretch over the climb's progress.
    KeyframeCurve _heightAdjustmentCurve = KeyframeCurve::Linear(0, 1, 1, 0);
    float _heightAdjustmentTime = 0.6f;
    Vector3 _heightAdjustmentRotationVector{-1, 0, 0};
    Vector3 _heightAdjustmentScaleVector{0, 0, 1};
    Vector3 _baseRotation{};
    Vector3 _baseScale{1, 1, 1};
    float _boostTimer = 0;
};

/// The pogo stick's puff of cloud, which a `SmoothFollow` keeps on the stick's foot, and which swings a little.
class PogostickEffectsController : public Component {
public:
    void AttachToPogostick(const Ref<ModelAttachPoints>& points);
    void Dettach();

private:
    DESCRIBED(PogostickEffectsController);
    void OnLateUpdate() override;

    float _cloudRotationIntensity = 5.5f;
    Ref<SmoothFollow> _cloud;
    Shared<ModelAttachPointType> _cloudAttachPoint;
    float _extraRotationSpeed = 3;
    float _extraRotationOffset = 0;
};

}  // namespace Brantel::Vovezur
