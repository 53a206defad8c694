/*
 * Keeps the list of scheduled tweens and plays them from the frame loop. Step adds frame time to a
 * clock, RunTo guards the play and kills a tween at its end, and Advance turns a position into
 * passes, which ShowPass eases and hands to the virtual Show. A sequence is a tween whose Show
 * calls Advance or Retreat on its entries, so the frame steps skip nested tweens. A killed tween
 * stays in the list until the Destruction phase, so indices hold while callbacks run.
 */
#include "platform/animation/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/base/diagnostics.h"
#include "platform/base/maths.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

constexpr double kEnd = std::numeric_limits<double>::infinity();
/// Frame lengths are floats, so their sum may fall just short of a duration that they should reach.
constexpr double kRoundingSeconds = 1e-6;
/// After a stall, a short looping tween skips all but this many of the passes that it missed.
constexpr int kMostPassesInStep = 16;

std::vector<std::shared_ptr<TweenState>> scheduled;

void StepTweens(bool late) {
    // By index: callbacks start new tweens, which wait for the next step.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        // Refers to the tween and not to its slot, so it stays valid when a callback's new tween
        // makes the vector grow.
        TweenState& tween = *scheduled[i];
        if (tween.late != late || tween.nested || tween.paused) continue;
        tween.Step((tween.unscaled ? FrameTime::UnscaledDelta() : FrameTime::Delta()) * tween.timeScale);
    }
}

void DropEndedTweens() {
    // Destroying what a callback captured may start or kill tweens, so that is done apart from the erasing.
    static std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(scheduled, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->IsActive()) return false;
        ended.push_back(tween);
        return true;
    });
    for (const auto& tween : ended) {
        // Does nothing for a tween that was killed already. One that ended by losing its target
        // still needs it, so that a sequence also kills its entries.
        tween->Kill();
        tween->Release();
    }
    ended.clear();
}

const FrameStep kStep(FramePhase::Routines, [] { StepTweens(false); });
const FrameStep kLateStep(FramePhase::LateUpdate, [] { StepTweens(true); });
const FrameStep kCleanUpStep(FramePhase::Destruction, &DropEndedTweens);
// Releases before it kills, so the kill callbacks are empty by the time Kill looks for them. It
// takes two loops because killing a sequence also kills its entries, which may stand later in the
// list.
const ResetStep kReset([] {
    const auto dropped = std::exchange(scheduled, {});
    for (const auto& tween : dropped)
        tween->Release();
    for (const auto& tween : dropped)
        tween->Kill();
});

// A target that was never assigned does not count as gone, so a tween may do without a target or
// an owner.
bool IsGone(const TweenTarget& target) {
    return target.Handle().WasAssigned() && !target;
}

}  // namespace

TweenState::TweenState(TweenTarget target, float passSeconds, Ease defaultEase)
    : ease(defaultEase), _target(target), _passSeconds(passSeconds > 0.0f ? passSeconds : 0.0f) {}

void TweenState::Schedule(std::shared_ptr<TweenState> tween) {
    scheduled.push_back(std::move(tween));
}

void TweenState::KillAll(const Object* target, bool complete) {
    if (target == nullptr) return;
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        TweenState& tween = *scheduled[i];
        if (tween._target != target && tween.owner != target) continue;
        // Has to come before Kill, since RunTo ignores a killed tween. An endless tween has no end
        // to jump to and is just killed.
        if (complete) tween.Complete();
        tween.Kill();
    }
}

bool TweenState::HasLostTarget() const {
    return IsGone(_target) || IsGone(owner);
}

bool TweenState::IsActive() const {
    return !_killed && !HasLostTarget();
}

// The clock includes the delay: with a delay of 0.5, a clock of 0.75 gives position 0.25. Before
// that not even Begin runs.
void TweenState::Step(float seconds) {
    _clock += seconds;
    if (_clock + kRoundingSeconds >= delay) RunTo(std::max(_clock - delay, 0.0));
}

void TweenState::Complete() {
    if (!IsEndless()) RunTo(kEnd);
}

void TweenState::RunTo(double position) {
    if (!IsActive() || _completed) return;
    const bool failed = !Diagnostics::Guard([&] { Advance(position); });
    // A nested tween stays alive at its end, so that its sequence can take it back and replay it.
    if (failed || (_completed && !nested && autoKill)) Kill();
}

void TweenState::Restart() {
    if (!IsActive() || nested) return;
    _clock = 0.0;
    _position = 0.0;
    _pass = 0;
    _started = false;
    _completed = false;
    paused = false;
    Rewind();
}

void TweenState::Kill() {
    // The flag is set first, so a kill callback that calls Kill again returns here.
    if (std::exchange(_killed, true)) return;
    OnKilled();
    if (callbacks.kill && !HasLostTarget()) Diagnostics::Guard(std::exchange(callbacks.kill, nullptr));
}

void TweenState::Raise(Tween::Callback& callback) {
    if (!callback || !IsActive()) return;
    // Held aside while it runs: it may replace itself, or cause its own event again.
    Tween::Callback running = std::exchange(callback, nullptr);
    running();
    if (!callback) callback = std::move(running);
}

int TweenState::PassAt(double position) const {
    const int last = IsEndless() ? std::numeric_limits<int>::max() - 1 : loops - 1;
    // An endless tween of no length moves on by one pass a call, as a division would have no
    // answer.
    if (_passSeconds <= 0.0) return IsEndless() ? std::min(_pass + 1, last) : last;
    return Math::Clamp(Math::FloorToInt(position / _passSeconds), 0, last);
}

void TweenState::ShowPass(double share, bool withCallbacks) {
    if (!IsActive()) return;
    // Odd passes of a yoyo run backward, so two loops end where they began.
    const bool backward = loopMode == TweenLoop::Yoyo && _pass % 2 == 1;
    const float t = Math::Clamp01(static_cast<float>(backward ? 1.0 - share : share));
    Show(easeCurve.IsEmpty() ? Eased(ease, t) : easeCurve.Evaluate(t * easeCurve.EndTime()), withCallbacks);
}

void TweenState::Advance(double position) {
    const auto goesOn = [this] { return IsActive() && !_completed; };  // Any callback may kill or complete the tween.
    if (goesOn() && !std::exchange(_started, true)) {
        Begin();
        Raise(callbacks.start);
    }
    if (!goesOn()) return;

    const bool reachesEnd = !IsEndless() && position + kRoundingSeconds >= Duration();
    _position = reachesEnd ? Duration() : position;
    const int pass = PassAt(reachesEnd ? kEnd : position);
    // From pass 0 to pass 100 this jumps to 84 and plays the last 16; the skipped ones raise no
    // loop callback.
    _pass = std::max(_pass, pass - kMostPassesInStep);
    // Plays out the passes before the current one. With three loops, reaching the end finishes
    // passes 0 and 1 here and pass 2 below, which makes three loop callbacks.
    while (_pass < pass && goesOn()) {
        ShowPass(1.0, true);
        ++_pass;
        Raise(callbacks.loop);
        if (loopMode == TweenLoop::Restart && goesOn()) Rewind();
    }

    if (goesOn()) ShowPass(reachesEnd || _passSeconds <= 0.0 ? 1.0 : position / _passSeconds - pass, true);
    if (goesOn()) Raise(callbacks.update);
    if (!reachesEnd || !goesOn()) return;
    // Set ahead of the callbacks, so that a Restart in one of them clears it and RunTo does not
    // kill the tween.
    _completed = true;
    Raise(callbacks.loop);
    Raise(callbacks.complete);
}

void TweenState::Retreat(double position) {
    const bool isPastEnd = position >= Duration();
    // Also keeps a zero length out of the division below, where every position from zero up is
    // past the end.
    if (!_started || isPastEnd || _position < 0.0) return;
    _completed = false;
    _position = position;
    _pass = position < 0.0 ? 0 : PassAt(position);
    ShowPass(position < 0.0 ? 0.0 : position / _passSeconds - _pass, false);
    // Showing 0 leaves a nested sequence's entries that start at 0 at their first position; this
    // takes them back before it.
    if (position < 0.0) Rewind();
}

void SequenceState::Insert(double start, std::shared_ptr<TweenState> tween) {
    if (!tween || !tween->IsActive() || tween->nested || tween.get() == this) return;
    tween->nested = true;
    if (tween->IsEndless()) tween->loops = 1;
    // The delay becomes part of the start, as Advance counts from the delay's end. Start 1 with
    // delay 0.5 and duration 2 gives an entry at 1.5 and a sequence of at least 3.5 seconds.
    start = std::max(start, 0.0) + tween->delay;
    _passSeconds = std::max(_passSeconds, start + tween->Duration());
    if (!IsActive()) tween->Kill();
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, std::move(tween)});
}

void SequenceState::Shift(double seconds) {
    for (Entry& entry : _entries)
        entry.start += seconds;
    lastAppendStart += seconds;
    Extend(seconds);
}

void SequenceState::Show(float progress, bool withCallbacks) {
    const double time = std::max(progress, 0.0f) * _passSeconds;
    // The exchange stores the new time and compares with the old. Time runs back in a yoyo's odd
    // passes.
    if (time < std::exchange(_shownTime, time) || !withCallbacks) return RetreatTo(time);
    for (std::size_t i = 0; i < _entries.size() && IsActive() && !IsComplete(); ++i) {
        const double position = progress >= 1.0f ? kEnd : time - _entries[i].start;
        // Entries are sorted by start, so the later ones have not begun either.
        if (position + kRoundingSeconds < 0.0) break;
        _entries[i].tween->Advance(std::max(position, 0.0));
    }
}

void SequenceState::RetreatTo(double time) {
    _shownTime = time;
    // Goes from last to first, so that where two entries set the same value, the earlier one has
    // the final word.
    for (std::size_t i = _entries.size(); i-- > 0;)
        _entries[i].tween->Retreat(time - _entries[i].start);
}

void SequenceState::OnKilled() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        TweenState& tween = *_entries[i].tween;
        if (HasLostTarget()) tween.callbacks.kill = nullptr;
        tween.Kill();
    }
}

}  // namespace Brantel
