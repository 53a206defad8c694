#pragma once

#include <functional>

#include "platform/base/task.h"

namespace Brantel::Testing {

/// Runs the scheduler's share of some frames. Scenes are not updated and a manual clock is not moved.
void PumpFrames(int frames = 1);

/// Pumps until `done` holds. Throws, failing the test, after a minute of real time.
void PumpUntil(const std::function<bool()>& done);

/// Pumps until the task ends; returns its value or throws its exception.
template <class T>
T Await(const Task<T>& task) {
    PumpUntil([&] { return task.IsCompleted(); });
    return task.Result();
}

}  // namespace Brantel::Testing
