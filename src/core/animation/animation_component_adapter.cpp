/*
 * Drives one clip through a common interface over two kinds of component. Initialize picks the
 * kind, and later calls branch on it: a clip player keeps its own time, while an animator is
 * stepped by Tick and its time is remembered here. Time changes made through the adapter are
 * announced by TimeCurrentChanged. Initialize comes before SetAnimationClip, since a clip is added
 * only to a player already known.
 */
#include "core/animation/animation_component_adapter.h"

#include <typeinfo>
#include <utility>

#include "core/animation/animation_events.h"
#include "core/types/exceptions.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace Brantel {

void AnimationComponentAdapter::Initialize(Component& component) {
    _shouldBePlaying = false;
    _player = dynamic_cast<ClipPlayer*>(&component);
    _animator = dynamic_cast<Animator*>(&component);
    _isAnimationBehaviour = static_cast<bool>(_player);
    // Stays null for an unsupported component, so after the throw below the adapter is not ready.
    _behaviour = _player || _animator ? &component : nullptr;
    if (!_behaviour)
        SwitchDefaultException::Throw(component.ObjectName() + " (" + ShortTypeName(typeid(component)) + ")");
    _animationEventsHandler = component.GetObject().GetOrAddComponent<AnimationEventsHandler>();
}

bool AnimationComponentAdapter::IsReady() const {
    return _behaviour && _behaviour->IsActiveAndEnabled() && _animationClip;
}

Shared<AnimationClip> AnimationComponentAdapter::AnimationClip() const {
    return IsReady() ? _animationClip : nullptr;
}

void AnimationComponentAdapter::SetAnimationClip(Shared<Brantel::AnimationClip> clip) {
    _animationClip = std::move(clip);
    // The lookup is by name: a clip whose name the player already holds is not added.
    if (_player && _animationClip && !_player->FindClip(_animationClip->Name())) _player->AddClip(_animationClip);
}

bool AnimationComponentAdapter::IsLegacyAnimationClip() const {
    return IsReady() && _animationClip->IsSimple();
}

// Looks at the clip itself and not at IsLegacyAnimationClip, which is false unless ready. With no
// clip set, both sides count as not legacy and the result is true.
bool AnimationComponentAdapter::AreCompatibleModelAndAnimationClip() const {
    const bool legacyClip = _animationClip && _animationClip->IsSimple();
    return legacyClip ? IsLegacySupportedByModel() : !IsLegacySupportedByModel();
}

void AnimationComponentAdapter::Play() {
    if (!IsReady()) return;
    _shouldBePlaying = true;
    // An animator needs no call here: the flag alone lets Tick advance it.
    if (_player) _player->Play();
}

void AnimationComponentAdapter::Stop() {
    if (!IsReady()) return;
    _shouldBePlaying = false;
    if (_player) {
        _player->Stop();
    } else {
        StopPlayback();
    }
}

void AnimationComponentAdapter::StopPlayback() {
    if (_animator) _animator->SetSpeed(0.0f);
}

bool AnimationComponentAdapter::IsPlaying() const {
    return IsReady() && (_player ? _player->IsPlaying() : _shouldBePlaying);
}

float AnimationComponentAdapter::TimeCurrent() const {
    if (!_isAnimationBehaviour) return _timeCurrentPrevious;
    return _player && _player->CurrentClip() ? _player->Time() : -1.0f;
}

void AnimationComponentAdapter::SetTimeCurrent(float time) {
    if (_isAnimationBehaviour) {
        if (!_player || !_player->CurrentClip() || _player->Time() == time) return;
        _player->SetTime(time);
    } else {
        if (!HasController()) return;
        // The animator takes a fraction of the state's length, so 1.5 s in a 3 s state becomes
        // 0.5.
        _animator->Play({}, Animator::kAllLayers, time / _animator->CurrentState().Length);
        _animator->Advance(TickDeltaTime);
        if (!_shouldBePlaying) StopPlayback();
    }
    if (_timeCurrentPrevious != time) ReportTime(time);
}

float AnimationComponentAdapter::TimeCurrentMax() const {
    return AnimationClip()->Length();
}

void AnimationComponentAdapter::ChangeTimeCurrentBy(float delta) {
    if (_isAnimationBehaviour) {
        AppLegacyLoggers::Instance().AnimationEvents.ErrorFormat(
            "ChangeTimeCurrentBy() not compatible with _isAnimationBehaviour={0}", _isAnimationBehaviour);
        return;
    }
    _animator->Advance(delta);
    ReportTime(_timeCurrentPrevious + delta);
}

void AnimationComponentAdapter::Tick(float delta) {
    if (!IsReady() || !HasController() || !_shouldBePlaying) return;
    // Read before the step, because the step calls listeners, and one that clears the clip would
    // make TimeCurrentMax throw.
    const float length = TimeCurrentMax();
    ChangeTimeCurrentBy(delta);
    if (TimeCurrent() <= length) return;
    // With a length of 2.0, a step from 1.95 by 0.1 reports 2.05 first. A looped clip then
    // restarts at 0, dropping the extra 0.05; otherwise the time is set back to 2.0 and playback
    // stops.
    SetTimeCurrent(_isLooped ? 0.0f : length);
    if (!_isLooped) Stop();
}

bool AnimationComponentAdapter::HasController() const {
    return _animator && _animator->Controller();
}

void AnimationComponentAdapter::ReportTime(float time) {
    // Stored before the listeners run, so one that sets the same time again causes no second
    // report.
    _timeCurrentPrevious = time;
    TimeCurrentChanged(time);
}

}  // namespace Brantel
