#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/routine.h"

namespace Brantel {

class Component;

struct RoutineHandle::State {
    Routine routine;
    /// Null for a global routine.
    Component* owner = nullptr;
    int64_t pausedInFrame = 0;
    bool isRunning = true;
    bool isStepping = false;
};

/// Steps the routines that were started, oldest first. For the scene module's own use.
class RoutineRunner {
public:
    static RoutineRunner& Instance();

    RoutineHandle Start(Routine routine, Component* owner);
    static void Stop(RoutineHandle::State& state);
    void StopAllOf(const Component& owner);
    void StopAll();

    void RunAfterUpdates();
    void RunAtEndOfFrame();

private:
    static void Step(RoutineHandle::State& state);
    static bool IsDue(RoutineHandle::State& state);

    /// Stopped ones stay until the end of the frame, so that walks by index hold.
    std::vector<std::shared_ptr<RoutineHandle::State>> _routines;
    std::vector<RoutineHandle::State*> _atEndOfFrame;
};

}  // namespace Brantel
