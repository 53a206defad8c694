/*
 * Plays single clips without a state machine: a current clip, its time in seconds and a queue of
 * clips to follow. Each step advances the time, writes the pose, raises the clip's events and,
 * when the clip has run out, begins the next in the queue.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <utility>

#include "platform/animation/pose.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel {

Shared<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    const auto isNamed = [name](const Shared<AnimationClip>& clip) {
        return clip && Strings::EqualsIgnoreCase(clip->Name(), name);
    };
    // An empty name means the default clip, which may be null. The default also wins over a clip
    // of the same name in the list.
    if (name.empty() || isNamed(_clip)) return _clip;
    const auto found = std::ranges::find_if(_clips, isNamed);
    return found != _clips.end() ? *found : nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    Shared<AnimationClip> clip = FindClip(name);
    if (!clip) return false;
    _queue.clear();
    // A clip that is already playing goes on from where it is; only the queue is dropped.
    if (!_playing || clip != _current) Begin(std::move(clip));
    return true;
}

bool ClipPlayer::PlayQueued(std::string_view name) {
    if (!_playing) return Play(name);
    const Shared<AnimationClip> clip = FindClip(name);
    if (clip) _queue.push_back(clip);
    return clip != nullptr;
}

void ClipPlayer::Stop() {
    _playing = false;
    _time = 0.0;
    _queue.clear();
}

float ClipPlayer::NormalizedTime() const {
    return CurrentClip() && CurrentClip()->Length() > 0.0f ? Time() / CurrentClip()->Length() : 0.0f;
}

void ClipPlayer::SetNormalizedTime(float time) {
    if (CurrentClip()) SetTime(time * CurrentClip()->Length());
}

void ClipPlayer::Sample() {
    GetPose().Mix(CurrentClip(), _time, 1.0f);
    GetPose().EndLayer(1.0f);
    GetPose().Write(Pose::Released::Keep);
}

void ClipPlayer::OnEnabled() {
    AnimationDriver::OnEnabled();
    if (_playAutomatically && !_playing) Play();
}

void ClipPlayer::Begin(Shared<AnimationClip> clip) {
    _current = std::move(clip);
    _time = 0.0;
    _playing = true;
}

void ClipPlayer::Step(float seconds) {
    if (!_playing) return;
    // Holds the clip while its events run, since a handler may replace `_current`.
    const Shared<AnimationClip> clip = _current;
    const double from = std::exchange(_time, _time + seconds);
    const double to = _time;
    // Forwards a clip ends at its length, backwards at 0; a step of 0 ends nothing.
    const bool ends = !clip->IsLooping() && (seconds > 0.0f ? to >= clip->Length() : seconds < 0.0f && to <= 0.0);
    Sample();
    // For an ending clip the span runs on to infinity in the direction of play. `ends` rules out a
    // step of 0, which would give NaN here.
    clip->RaiseEvents(GetObject(), from, ends ? seconds * Math::kInfinity : to);
    // A handler may have stopped the player, changed the clip or moved the time; finishing would
    // then undo its choice.
    const bool wasInterrupted = !_playing || _current != clip || _time != to;
    if (ends && !wasInterrupted) Finish();
}

void ClipPlayer::Finish() {
    _time = _current->LocalTime(_time);
    _playing = false;
    if (!_queue.empty()) {
        // The next clip starts at 0, so a clip of 1 second that reached 1.03 does not pass on the
        // 0.03.
        Begin(_queue.front());
        _queue.erase(_queue.begin());
    }
    // Comes last, so that handlers find the next clip already begun and can still replace it.
    Completed();
}

DESCRIBE(ClipPlayer) {
    FIELD(_clip);
    FIELD(_clips);
    FIELD(_playAutomatically);
    METHOD_OVERLOAD(Play, bool());
    METHOD_OVERLOAD(Play, bool(std::string_view));
    METHOD(PlayQueued);
    METHOD(Stop);
    METHOD(Rewind);
}

}  // namespace Brantel
