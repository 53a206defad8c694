#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The rare bonus's sticker on the revive offer's ads button: it drops in large and tilted, bounces to rest while
/// currency sparks fly and the stripes behind it spin, a plus pops up, and then its icons pulse one after another
/// until the button is dismissed.
class ReviveBonusAnimator final : public Component {
public:
    void Animate();
    void Dismiss();

protected:
    void OnDestroyed() override { Dismiss(); }

private:
    DESCRIBED(ReviveBonusAnimator);

    void PulseIcons();

    Ref<Transform> _sticker;
    std::vector<Ref<Transform>> _icons;
    Ref<ParticleSystem> _currencyParticles;
    Ref<Transform> _stripes;
    Ref<Transform> _plusIcon;

    TweenSequence _main;
    TweenSequence _iconLoop;
};

}  // namespace Brantel::Vovezur
