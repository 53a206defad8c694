#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Keeps its object facing the runner.
class LookAtPlayerEffect : public Component {
    DESCRIBED(LookAtPlayerEffect);

    void OnUpdate() override;

    /// What turns: its own object unless set.
    Ref<Transform> _subject;
    /// What it faces: the runner unless set.
    Ref<Transform> _target;
};

/// Keeps objects at the runner, without letting them turn with it.
class EffectFollowPlayerAxis : public Component {
    DESCRIBED(EffectFollowPlayerAxis);

    void OnCreated() override;
    void OnUpdate() override;

    std::vector<Ref<Transform>> _effectRoots;
    std::vector<Quaternion> _effectRotation;
};

}  // namespace Brantel::Vovezur
