#pragma once

#include <functional>

#include "platform/base/hold.h"

namespace Brantel {

class TimeSpan;

/// The main thread's queue of things to do later. An exception from an action is logged.
namespace Scheduler {

/// Runs `action` on the main thread in the next `Pump`. Any thread may call it.
void Post(std::function<void()> action);
/// Runs `action` in the first later `Pump` by which `span` of real time has passed, unless the hold is released.
Hold After(TimeSpan span, std::function<void()> action);
/// Runs `action` every `period` of real time, from one `period` after now, until the hold is released. Unlike a loop
/// of `After`, it allocates nothing once made.
Hold Every(TimeSpan period, std::function<void()> action);
/// Runs `action` in the next `EndFrame`.
void AtEndOfFrame(std::function<void()> action);

/// Once a frame: hands over the workers' results, runs what was posted and what is due, and resumes every task that
/// can go on.
void Pump();
/// Once a frame, after drawing.
void EndFrame();

/// Lets the workers finish what they were given, unwinds every suspended task and drops all that is queued.
/// The scheduler can be used again afterwards.
void Shutdown();

bool IsMainThread();

}  // namespace Scheduler
}  // namespace Brantel
