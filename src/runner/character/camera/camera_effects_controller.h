#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The effects that travel with the camera. Each is made from its template when it is first needed.
class CameraEffectsController : public Component {
public:
    void PlayReviveEffect();
    void PlaySpeedStripes();
    void StopSpeedStripes();

private:
    DESCRIBED(CameraEffectsController);

    Ref<Transform> _reviveEffectParent;
    Ref<Transform> _speedStripesParent;
    Ref<ParticleSystem> _reviveEffectTemplate;
    Ref<SceneObject> _speedStripesEffect;
    Ref<ParticleSystem> _reviveEffect;
    Ref<SceneObject> _speedStripesInstance;
};

}  // namespace Brantel::Vovezur
