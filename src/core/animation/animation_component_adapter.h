#pragma once

#include "platform/base/shared.h"
#include "platform/scene/callback_list.h"

namespace Brantel {

class AnimationClip;
class AnimationEventsHandler;
class Animator;
class ClipPlayer;
class Component;

using AnimationComponentAdapterEvent = CallbackList<float>;

/// Plays, stops, loops and scrubs one clip on either a `ClipPlayer` or an `Animator`. Times are in seconds.
class AnimationComponentAdapter {
public:
    /// How far an animator is stepped to show a time that was set.
    static constexpr float TickDeltaTime = 0.1f;

    AnimationComponentAdapterEvent TimeCurrentChanged;

    /// Throws `SwitchDefaultException` for any other component. Gives its object an `AnimationEventsHandler`.
    void Initialize(Component& component);
    /// The component is active and enabled, and a clip is set.
    bool IsReady() const;

    /// Null unless ready.
    Shared<Brantel::AnimationClip> AnimationClip() const;
    void SetAnimationClip(Shared<Brantel::AnimationClip> clip);
    bool HasAnimationClip() const { return IsReady(); }

    /// "Legacy" is the clip player, and the clips made for it.
    bool IsLegacySupportedByModel() const { return IsReady() && _isAnimationBehaviour; }
    bool IsLegacyAnimationClip() const;
    /// False unless ready; once ready, whether the clip (for the clip player) or the animator's model is humanoid,
    /// which none of this engine's clips or models is: they carry no humanoid retargeting data.
    bool IsHumanMotion() const { return false; }
    /// A clip made for the clip player needs a ready clip player; any other clip suits anything but one.
    bool AreCompatibleModelAndAnimationClip() const;

    bool IsLooped() const { return _isLooped; }
    void SetLooped(bool looped) { _isLooped = looped; }
    void Play();
    /// Also holds an animator still, so that only `Tick` and the time moves it.
    void Stop();
    bool IsPlaying() const;

    /// -1 for a clip player without a clip.
    float TimeCurrent() const;
    void SetTimeCurrent(float time);
    /// Throws without a clip.
    float TimeCurrentMax() const;
    /// For an animator only.
    void ChangeTimeCurrentBy(float delta);
    /// Plays an animator on, and at the clip's end starts it again or stops it. A clip player runs by itself.
    void Tick(float delta);

private:
    bool HasController() const;
    /// The animator no longer steps by itself; `Advance` still moves it.
    void StopPlayback();
    void ReportTime(float time);

    Ref<Component> _behaviour;
    Ref<ClipPlayer> _player;
    Ref<Animator> _animator;
    bool _isAnimationBehaviour = false;
    Shared<Brantel::AnimationClip> _animationClip;
    bool _shouldBePlaying = false;
    float _timeCurrentPrevious = 0.0f;
    bool _isLooped = true;
    Ref<AnimationEventsHandler> _animationEventsHandler;
};

}  // namespace Brantel
