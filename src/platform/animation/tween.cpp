/*
 * Implements the handles, which hold nothing but a shared pointer to the tween's state. Settings
 * are written straight into that state, only while the tween is active, and return the handle so
 * that calls can be chained. The sequence calls place tweens on a timeline in the same kind of
 * state, where `lastAppendStart` links them: the appending calls move it and `Join` reads it.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <utility>

#include "platform/animation/tween_state.h"
#include "platform/animation/tweens.h"

namespace Brantel {
namespace {

// The cast is not checked at run time: the state must be a sequence's, as made by
// `TweenSequence::Start`, and not null.
SequenceState& Timeline(const std::shared_ptr<TweenState>& state) {
    return static_cast<SequenceState&>(*state);
}

// Written as a comparison so that NaN also becomes 0, which `std::max(seconds, 0.0f)` would let
// through.
float AtLeastZero(float seconds) {
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (!IsActive()) return *this;
    _state->ease = ease;
    // Dropping the curve lets the named ease take effect. The other overload leaves `ease` in
    // place, as something to fall back on when its curve has no keys.
    _state->easeCurve = {};
    return *this;
}

Tween Tween::SetEase(const KeyframeCurve& curve) const {
    if (IsActive()) _state->easeCurve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) _state->delay = AtLeastZero(seconds);
    return *this;
}

Tween Tween::SetLoops(int count, TweenLoop mode) const {
    if (!IsActive()) return *this;
    // Any negative count means endless, and 0 is raised to 1: a tween makes at least one pass.
    _state->loops = count < 0 ? kForever : std::max(count, 1);
    _state->loopMode = mode;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (IsActive()) _state->unscaled = unscaled;
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    // A negative scale is held at 0, so it halts the tween and does not run it backward.
    if (IsActive()) _state->timeScale = std::max(scale, 0.0f);
    return *this;
}

Tween Tween::SetLate(bool late) const {
    if (IsActive()) _state->late = late;
    return *this;
}

Tween Tween::SetOwner(TweenTarget owner) const {
    if (IsActive()) _state->owner = owner;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (IsActive()) _state->autoKill = autoKill;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (IsActive()) _state->callbacks.start = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (IsActive()) _state->callbacks.update = std::move(callback);
    return *this;
}

Tween Tween::OnLoop(Callback callback) const {
    if (IsActive()) _state->callbacks.loop = std::move(callback);
    return *this;
}

Tween Tween::OnPause(Callback callback) const {
    if (IsActive()) _state->callbacks.pause = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (IsActive()) _state->callbacks.complete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (IsActive()) _state->callbacks.kill = std::move(callback);
    return *this;
}

Tween Tween::Pause() const {
    const Tween self = *this;  // The callback may destroy this handle.
    // The flag is set before the callback runs, so a callback that calls `Play` has the last word.
    // A second `Pause` finds it set and raises nothing.
    if (IsActive() && !std::exchange(_state->paused, true)) _state->Raise(_state->callbacks.pause);
    return self;
}

Tween Tween::Play() const {
    if (IsActive()) _state->paused = false;
    return *this;
}

Tween Tween::Restart() const {
    // Does not ask `IsActive`, which is false for a tween that waits at its end, the very one that
    // restarting is meant for.
    if (_state) _state->Restart();
    return *this;
}

void Tween::Complete() const {
    if (_state) _state->Complete();
}

void Tween::Kill(bool complete) const {
    const std::shared_ptr<TweenState> state = _state;  // A callback may give this handle another tween.
    if (!state) return;
    // Completing comes first, while the tween can still reach its end. An endless tween ignores it
    // and is then killed where it stands.
    if (complete) state->Complete();
    state->Kill();
}

bool Tween::IsActive() const {
    // A completed tween counts as inactive even when its auto kill is off, so settings and
    // callbacks given to it while it waits are ignored.
    return _state && _state->IsActive() && !_state->IsComplete();
}
bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}
bool Tween::IsComplete() const {
    return _state && _state->IsComplete();
}
float Tween::Duration() const {
    return _state ? static_cast<float>(_state->Duration()) : 0.0f;
}
float Tween::Elapsed() const {
    return _state ? static_cast<float>(_state->Elapsed()) : 0.0f;
}

TweenSequence TweenSequence::Start(TweenTarget target) {
    const auto state = std::make_shared<SequenceState>(target);
    TweenState::Schedule(state);
    return TweenSequence(state);
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    // The end has to be taken before the tween goes in. With A of one second appended first, B
    // starts at 1, and a `Join` after that starts at 1 as well.
    if (_state) Timeline(_state).lastAppendStart = Timeline(_state).End();
    return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (_state) Timeline(_state).Insert(Timeline(_state).lastAppendStart, tween._state);
    return *this;
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& tween) const {
    // Leaves `lastAppendStart` alone, so a later `Join` still goes beside the tween last appended.
    if (_state) Timeline(_state).Insert(AtLeastZero(seconds), tween._state);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (!_state) return *this;
    // The gap counts as the last thing appended: a `Join` right after it starts where the gap
    // starts, not beside the tween before it.
    Timeline(_state).lastAppendStart = Timeline(_state).End();
    Timeline(_state).Extend(AtLeastZero(seconds));
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) const {
    if (_state) Timeline(_state).Shift(AtLeastZero(seconds));
    return *this;
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
    // A callback is a tween without length. As it goes through `Append`, a following `Join` starts
    // at its moment. An empty handle must not reach `After`, whose tween would have no sequence to
    // join and would play by itself.
    return _state ? Append(Tweens::After(nullptr, 0.0f, std::move(callback))) : *this;
}

TweenSequence TweenSequence::InsertCallback(float seconds, Callback callback) const {
    // Checks the handle first for the same reason as `AppendCallback`, but does not move the point
    // at which `Join` starts.
    return _state ? Insert(seconds, Tweens::After(nullptr, 0.0f, std::move(callback))) : *this;
}

}  // namespace Brantel
