#pragma once

#include <functional>
#include <memory>

#include "platform/animation/ease.h"
#include "platform/base/ref.h"

namespace Brantel {

class KeyframeCurve;
class TweenState;

enum class TweenLoop { Restart, Yoyo };

/// The object that a tween changes or whose code it calls. Once that is destroyed the tween ends, with no callback.
using TweenTarget = Ref<const Object>;

/// A handle to a change over time; tweens.h starts them. A tween plays by itself, in scaled time and with
/// `Ease::OutQuad`, and goes on when its handle is dropped. It reads its start value, writes and completes only in the
/// frame's tween step (after routines), never inside the call that starts it, even when it has no length.
///
/// Every call is safe on an empty handle, on a tween that has ended, and from the tween's own callbacks.
///
///     _pop.Kill();
///     _pop = Tweens::Scale(_icon, 1.2f, 0.3f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([this] { Close(); });
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// The curve is stretched so that its last key falls on the tween's end. One without keys changes nothing.
    Tween SetEase(const KeyframeCurve& curve) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes in all, or `kForever`.
    Tween SetLoops(int count, TweenLoop mode = TweenLoop::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// Plays faster above 1 and slower below, from the next step on; a sequence's carries its tweens along.
    Tween SetTimeScale(float scale) const;
    /// Steps the tween after late update.
    Tween SetLate(bool late = true) const;
    /// A second object to end with: pass `this` when callbacks use it and the target may outlive it.
    Tween SetOwner(TweenTarget owner) const;
    /// With `false` the tween is not dropped at its end but waits there for `Restart`, so that a tween that plays
    /// again and again is made once. It still ends with its target, its owner or `Kill`.
    Tween SetAutoKill(bool autoKill) const;

    // Each replaces the earlier callback of its kind. One that throws is logged and ends the tween.

    /// At the first step after the delay.
    Tween OnStart(Callback callback) const;
    /// After each step's write.
    Tween OnUpdate(Callback callback) const;
    /// At the end of each pass.
    Tween OnLoop(Callback callback) const;
    Tween OnPause(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When the tween is killed, and also after it has completed.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Plays from the start again, unpaused, reading its start value anew at the next step; also once it has
    /// completed, when its auto kill is off. Allocates nothing. Not for a tween inside a sequence, nor one killed.
    Tween Restart() const;
    /// Jumps to the end now, with all callbacks on the way. An endless tween has no end and is left alone.
    void Complete() const;
    /// Ends the tween where it stands, or with `complete` at its end.
    void Kill(bool complete = false) const;

    /// True for any handle that was given a tween, also after that has ended.
    explicit operator bool() const { return _state != nullptr; }
    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Of all passes, without the delay; of one pass for an endless tween.
    float Duration() const;
    /// Without the delay.
    float Elapsed() const;
    /// Empties the handle and leaves the tween running.
    void Reset() { _state.reset(); }

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenSequence;

    std::shared_ptr<TweenState> _state;
};

/// Tweens and callbacks on one timeline. Set a tween's delay and loops before adding it; from then on the sequence
/// steps it, in the sequence's own time mode, and it reads its start value when its turn comes. An endless tween is
/// played once. The sequence's own ease, linear at first, bends the whole timeline.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    /// Starts an empty sequence; fill it before the next tween step.
    static TweenSequence Start(TweenTarget target);

    /// At the present end.
    TweenSequence Append(const Tween& tween) const;
    /// Beside the tween that was last appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float seconds, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    /// Moves everything so far later.
    TweenSequence PrependInterval(float seconds) const;
    TweenSequence AppendCallback(Callback callback) const;
    TweenSequence InsertCallback(float seconds, Callback callback) const;

private:
    using Tween::Tween;
};

}  // namespace Brantel
