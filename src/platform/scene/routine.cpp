/*
 * Runs coroutines step by step and tells when a pause is over. The promise keeps the current wait,
 * the routine being called and any exception; the `await_transform` overloads fill in the first
 * two before the coroutine suspends. `Resume` then drives the chain of calls from the innermost
 * routine outwards, and `CurrentWait` looks up the wait of that innermost one.
 */
#include "platform/scene/routine.h"

#include "platform/scene/frame_time.h"
#include "platform/scene/routine_runner.h"

namespace Brantel {

Wait Wait::EndOfFrame() {
    Wait wait;
    wait._kind = Kind::EndOfFrame;
    return wait;
}

Wait Wait::Seconds(float seconds) {
    Wait wait;
    wait._kind = Kind::ScaledTime;
    // Counted from this call, not from the `co_await`: made at time 10, a wait of 0.5 is over at
    // the first check at 10.5 or later.
    wait._until = FrameTime::Time() + seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait;
    wait._kind = Kind::UnscaledTime;
    wait._until = FrameTime::UnscaledTime() + seconds;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait;
    wait._kind = Kind::Condition;
    wait._condition = std::move(condition);
    return wait;
}

Wait Wait::While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool Wait::IsOver() const {
    switch (_kind) {
        case Kind::ScaledTime:
            return !(FrameTime::Time() < _until);  // So that a NaN does not wait for ever.
        case Kind::UnscaledTime:
            return !(FrameTime::UnscaledTime() < _until);
        case Kind::Condition:
            return _condition();
        default:
            return true;
    }
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<State> state = _state.lock();
    return state && state->isRunning;
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<State> state = _state.lock()) RoutineRunner::Stop(*state);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes last: its locals may reach this routine again as they unwind.
    Routine old(std::exchange(_frame, std::exchange(other._frame, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Step() {
    if (IsDone()) return false;
    Resume();
    RethrowFailure();
    return !IsDone();
}

/// Runs until this routine or one that it called pauses, or this one ends.
void Routine::Resume() {
    Routine& callee = _frame.promise()._callee;
    // A coroutine that calls another routine suspends with that one in `_callee`, and the loop
    // runs it at once. When the callee ends, its caller goes on within the same step and gets the
    // callee's exception, if any, from `Call::await_resume`.
    do {
        if (!callee.IsDone()) callee.Resume();
        if (!callee.IsDone()) return;
        _frame.resume();
    } while (!_frame.done() && !callee.IsDone());
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = _frame.promise();
    return promise._callee.IsDone() ? promise._wait : promise._callee.CurrentWait();
}

void Routine::RethrowFailure() {
    // Cleared as it is thrown, so that one failure is not thrown twice.
    if (_frame && _frame.promise()._failure) std::rethrow_exception(std::exchange(_frame.promise()._failure, nullptr));
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    _wait = std::move(wait);
    return {_wait.IsNeedless()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Wait::While([other] { return other.IsRunning(); }));
}

Routine::promise_type::Call Routine::promise_type::await_transform(Routine callee) {
    _callee = std::move(callee);
    // Only an empty or finished callee skips the suspension; any other is started by the loop in
    // `Resume`.
    return {{_callee.IsDone()}, *this};
}

RoutineHandle StartGlobalRoutine(Routine routine) {
    return RoutineRunner::Instance().Start(std::move(routine), nullptr);
}

}  // namespace Brantel
