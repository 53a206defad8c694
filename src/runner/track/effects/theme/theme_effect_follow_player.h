#pragma once

#include "platform/base/maths.h"
#include "platform/scene/callback_list.h"
#include "runner/track/effects/theme_effect.h"

namespace Brantel::Vovezur {

/// Stays at the runner's body. Content says what playing and stopping do.
class ThemeEffectFollowPlayer : public ThemeEffect {
    DESCRIBED(ThemeEffectFollowPlayer);

public:
    void Initialize(Ref<Transform> root) override;
    void Play() override { _playEffect(); }
    void Stop() override { _stopEffect(); }
    void UpdateEffect() override;

protected:
    /// The point that the offset is added to.
    virtual Vector3 Anchor(Vector3 bodyCenter) const { return bodyCenter; }

private:
    Vector3 _offset = Math::kZero;
    CallbackList<> _playEffect;
    CallbackList<> _stopEffect;
};

/// Keeps pace with the runner along the track only.
class ThemeEffectFollowPlayerZOnly : public ThemeEffectFollowPlayer {
public:
    void Initialize(Ref<Transform> root) override;

private:
    Vector3 Anchor(Vector3 bodyCenter) const override {
        return {_originalPosition.x, _originalPosition.y, bodyCenter.z};
    }

    Vector3 _originalPosition = Math::kZero;
};

}  // namespace Brantel::Vovezur
