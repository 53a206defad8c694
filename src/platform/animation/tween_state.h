#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/curve.h"

namespace Brantel {

/// What a `Tween` handle points to: timing, loops and callbacks. Private to this module.
class TweenState {
public:
    struct Callbacks {
        Tween::Callback start, update, loop, pause, complete, kill;
    };

    TweenState(TweenTarget target, float passSeconds, Ease defaultEase);
    virtual ~TweenState() = default;

    /// Hands the tween to the frame loop, which keeps it until it ends.
    static void Schedule(std::shared_ptr<TweenState> tween);
    static void KillAll(const Object* target, bool complete);

    bool IsActive() const;
    bool IsComplete() const { return _completed; }
    bool IsEndless() const { return loops == Tween::kForever; }
    double Duration() const { return _passSeconds * (IsEndless() ? 1 : loops); }
    double Elapsed() const { return _position > 0.0 ? _position : 0.0; }

    void Step(float seconds);
    void Complete();
    void Kill();
    /// Back to before the first step, for one that is neither killed nor nested.
    void Restart();
    /// Calls one of `callbacks`, unless the tween has ended.
    void Raise(Tween::Callback& callback);
    /// Lets go of everything that the callbacks captured.
    virtual void Release() { callbacks = {}; }

    /// Plays forward to `position`, counted from the end of the delay.
    void Advance(double position);
    /// Shows an earlier position without any callback; a negative one is the state before the start.
    void Retreat(double position);

    Ease ease;
    KeyframeCurve easeCurve;
    float delay = 0.0f;
    int loops = 1;
    TweenLoop loopMode = TweenLoop::Restart;
    bool unscaled = false;
    /// Multiplies the frame's time step.
    float timeScale = 1.0f;
    bool late = false;
    bool paused = false;
    bool nested = false;
    /// Killed at its end.
    bool autoKill = true;
    TweenTarget owner;
    Callbacks callbacks;

protected:
    /// Called once, before the first `Show`.
    virtual void Begin() {}
    virtual void Show(float progress, bool withCallbacks) = 0;
    /// Between two passes that run the same way.
    virtual void Rewind() {}
    virtual void OnKilled() {}
    bool HasLostTarget() const;

    const TweenTarget _target;
    double _passSeconds;

private:
    int PassAt(double position) const;
    void ShowPass(double share, bool withCallbacks);
    void RunTo(double position);

    double _clock = 0.0;
    double _position = 0.0;
    int _pass = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
};

/// The timeline behind a `TweenSequence`.
class SequenceState : public TweenState {
public:
    explicit SequenceState(TweenTarget target) : TweenState(target, 0.0f, Ease::Linear) {}

    double End() const { return _passSeconds; }
    void Insert(double start, std::shared_ptr<TweenState> tween);
    void Extend(double seconds) { _passSeconds += seconds; }
    void Shift(double seconds);

    double lastAppendStart = 0.0;

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<TweenState> tween;
    };

    void Show(float progress, bool withCallbacks) override;
    void Rewind() override { RetreatTo(-1.0); }
    void OnKilled() override;
    void RetreatTo(double time);

    std::vector<Entry> _entries;  ///< By start, then in the order added.
    double _shownTime = 0.0;
};

}  // namespace Brantel
