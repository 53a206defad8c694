#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel {
class Animator;
}

namespace Brantel::Vovezur {

class CharacterTrigger;

/// Sets an animator's trigger when the runner enters a volume.
class AnimationActivator : public Component {
private:
    DESCRIBED(AnimationActivator);

    void OnCreated() override;
    void OnEnabled() override;

    Ref<CharacterTrigger> _triggerOrNull;
    Ref<Animator> _animator;
    std::string _triggerName;
};

/// Shows its object's children one at a time, round and round: from the start, or once the runner enters its trigger.
class SequenceActivator : public Component {
private:
    DESCRIBED(SequenceActivator);
    static constexpr int kNone = -1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void ShowOnly(int index);

    Ref<CharacterTrigger> _triggerOrNull;
    /// Seconds for each child.
    float _interval = 1;
    bool _hideAllByDefault = false;
    float _timer = 0;
    bool _running = false;
    int _activeIndex = kNone;
};

}  // namespace Brantel::Vovezur
