#pragma once

#include "platform/base/maths.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"

namespace Brantel {
class RectTransform;
}

namespace Brantel::Vovezur {

class UIShineMaterialModifier;

/// Makes the splash screen's logo bob, and shine now and then.
class NativeSplashLogo : public Component {
private:
    DESCRIBED(NativeSplashLogo);

    void OnCreated() override;
    void OnUpdate() override;
    void Bob();
    void AdvanceShine();
    void WaitForNextShine();

    Ref<UIShineMaterialModifier> _shineModifier;
    Ref<RectTransform> _mainContainer;
    Vector3 _magnitude;
    float _speed = 1;
    float _shineDelay = 2;
    /// The chance that a turn is skipped. The first never is.
    float _shineProb = 0.5f;
    float _shineSpeed = 1;

    Vector2 _localPos;
    float _elapsedDelay = 0;
    bool _shining = false;
    float _shineProgress = -1;
    bool _firstShine = false;
    /// Its own, so that the length of the boot does not change the course of the game.
    RandomSource _random;
};

}  // namespace Brantel::Vovezur
