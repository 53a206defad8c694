#pragma once

#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace Brantel {

class Pose;

/// What `Animator` and `ClipPlayer` share: while enabled they are stepped once a frame, between the tweens and the
/// triggers, whether or not anything is drawn.
class AnimationDriver : public Component {
public:
    AnimationDriver();
    ~AnimationDriver() override;

    /// 0 holds the present pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Steps by hand, whatever the speed: plays on, writes the pose and raises events. Asked inside a step (by a
    /// behaviour or an event), it runs once right after that step; a second ask in one step is ignored.
    void Advance(float seconds);

    /// Steps every enabled driver. The frame loop calls it.
    static void AdvanceAll();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Step(float seconds) = 0;
    /// The object was switched off, not just this component.
    virtual void OnDeactivated() = 0;
    Pose& GetPose();

private:
    DESCRIBED(AnimationDriver);

    float _speed = 1.0f;
    bool _unscaledTime = false;

    std::unique_ptr<Pose> _pose;
    bool _listed = false;
    bool _stepping = false;
    std::optional<float> _followUp;
};

}  // namespace Brantel
