/*
 * Keeps the started routines and steps them at two points of a frame, after the updates and at its
 * end. Stopping a routine marks its state and frees its coroutine, but the state stays in
 * `_routines` until `RunAtEndOfFrame` or `StopAll` removes it, because routine code may start or
 * stop others while a loop goes over the list.
 */
#include "platform/scene/routine_runner.h"

#include "platform/base/diagnostics.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_time.h"

namespace Brantel {

RoutineRunner& RoutineRunner::Instance() {
    static auto* const instance = new RoutineRunner;  // Never destroyed: nothing may unwind while statics go.
    return *instance;
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    const auto state = std::make_shared<RoutineHandle::State>(std::move(routine), owner);
    if (owner) ++owner->_routineCount;
    // Listed before its first step, so that `StopAllOf` finds it even when called from inside that
    // step.
    _routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void RoutineRunner::Stop(RoutineHandle::State& state) {
    state.isRunning = false;
    // Taking the owner out makes a second call harmless: the count goes down only once.
    if (Component* owner = std::exchange(state.owner, nullptr)) --owner->_routineCount;
    // A coroutine must not be destroyed while it runs. `Step` and `IsDue` call this again once
    // `isStepping` is false.
    if (!state.isStepping) state.routine = {};
}

void RoutineRunner::StopAllOf(const Component& owner) {
    // Goes by index, as locals that unwind may start routines and so make the vector grow.
    for (size_t index = 0; index < _routines.size(); ++index) {
        if (_routines[index]->owner == &owner) Stop(*_routines[index]);
    }
}

void RoutineRunner::StopAll() {
    for (size_t index = 0; index < _routines.size(); ++index) {
        Stop(*_routines[index]);
    }
    _routines.clear();
}

void RoutineRunner::Step(RoutineHandle::State& state) {
    bool goesOn = false;
    state.isStepping = true;
    Diagnostics::Guard([&] { goesOn = state.routine.Step(); });
    state.isStepping = false;
    state.pausedInFrame = FrameTime::FrameCount();
    if (!goesOn || !state.isRunning) Stop(state);
}

bool RoutineRunner::IsDue(RoutineHandle::State& state) {
    // This also holds back routines that were started during the loop of `RunAfterUpdates`, which
    // reaches them in the same pass.
    if (!state.isRunning || state.pausedInFrame == FrameTime::FrameCount()) return false;
    const Wait& wait = state.routine.CurrentWait();
    if (wait.IsForEndOfFrame()) return false;

    // A condition is the routine's own code: it may throw, or stop the routine.
    bool isOver = false;
    state.isStepping = true;
    const bool succeeded = Diagnostics::Guard([&] { isOver = wait.IsOver(); });
    state.isStepping = false;
    if (!succeeded || !state.isRunning) Stop(state);
    return isOver && state.isRunning;
}

void RoutineRunner::RunAfterUpdates() {
    for (size_t index = 0; index < _routines.size(); ++index) {
        RoutineHandle::State& state = *_routines[index];
        if (IsDue(state)) Step(state);
    }
}

void RoutineRunner::RunAtEndOfFrame() {
    // Collected first, so that a routine that waits for the end of the frame again is not run
    // twice in one pass.
    for (const auto& state : _routines) {
        if (state->isRunning && state->routine.CurrentWait().IsForEndOfFrame()) _atEndOfFrame.push_back(state.get());
    }
    for (RoutineHandle::State* state : _atEndOfFrame) {
        if (state->isRunning) Step(*state);
    }
    _atEndOfFrame.clear();
    std::erase_if(_routines, [](const auto& state) { return !state->isRunning; });
}

}  // namespace Brantel
