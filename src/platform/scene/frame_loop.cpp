/*
 * Runs a frame as a fixed chain of phases, each made of the loop's own work followed by the steps
 * that modules have registered for it. `FrameStep` and `ResetStep` objects add a function to a
 * static list when constructed and take it out when destroyed. `Reset` tears the scene down, then
 * runs the reset steps, and empties the shared caches last.
 */
#include "platform/scene/frame_loop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/assets/asset_cache.h"
#include "platform/assets/preferences.h"
#include "platform/base/diagnostics.h"
#include "platform/base/scheduler.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_runner.h"

namespace Brantel {
namespace {

// `owner` is the address of the registering object and the key by which its entry is removed, so
// that object must stay where it was built.
struct Step {
    const void* owner;
    void (*run)();
    int order = 0;
};

// The lists are local statics because steps register while other files' globals are still being
// constructed. The array is sized by `Destruction`, which must therefore remain the last phase.
std::vector<Step>& StepsOf(FramePhase phase) {
    static std::array<std::vector<Step>, static_cast<size_t>(FramePhase::Destruction) + 1> steps;
    return steps[static_cast<size_t>(phase)];
}

std::vector<Step>& ResetSteps() {
    static std::vector<Step> steps;
    return steps;
}

void Run(const std::vector<Step>& steps) {
    // Walking by index with a fresh size keeps the loop valid if a step registers another one and
    // the vector grows.
    for (size_t index = 0; index < steps.size(); ++index) {
        Diagnostics::Guard(steps[index].run);
    }
}

void Remove(std::vector<Step>& steps, const void* owner) {
    std::erase_if(steps, [owner](const Step& step) { return step.owner == owner; });
}

}  // namespace

FrameStep::FrameStep(FramePhase phase, void (*run)(), int order) : _phase(phase) {
    std::vector<Step>& steps = StepsOf(phase);
    // A new step goes behind those of equal order: with orders 0, 0 and 5 present, another 0 lands
    // at index 2. Between files, C++ does not fix the order of construction, so steps that depend
    // on each other need different orders.
    steps.insert(std::ranges::upper_bound(steps, order, {}, &Step::order), {this, run, order});
}

FrameStep::~FrameStep() {
    Remove(StepsOf(_phase), this);
}

ResetStep::ResetStep(void (*run)()) {
    ResetSteps().push_back({this, run});
}

ResetStep::~ResetStep() {
    Remove(ResetSteps(), this);
}

void FrameLoop::RunFrame(double realSeconds) {
    Lifecycle& lifecycle = Lifecycle::Instance();
    RoutineRunner& routines = RoutineRunner::Instance();
    // The count goes up before the input phase, but the deltas change only at `Advance`. Input
    // steps and resumed tasks therefore see the new frame number with the previous frame's times.
    ++FrameTime::_frameCount;

    Run(StepsOf(FramePhase::Input));

    Scheduler::Pump();
    Run(StepsOf(FramePhase::FinishedWork));

    FrameTime::Advance(realSeconds);
    Run(StepsOf(FramePhase::Time));

    lifecycle.RunStarts();
    Run(StepsOf(FramePhase::Start));

    lifecycle.Updates().Run();
    Run(StepsOf(FramePhase::Update));

    routines.RunAfterUpdates();
    Run(StepsOf(FramePhase::Routines));
    Run(StepsOf(FramePhase::Animators));
    Run(StepsOf(FramePhase::Triggers));

    // Components enabled since the first call get their `OnStart` here, in time for this frame's
    // late updates.
    lifecycle.RunStarts();
    lifecycle.LateUpdates().Run();
    Run(StepsOf(FramePhase::LateUpdate));

    // So that a list that was emptied and refilled in this frame is not seen with both the old rows and the new.
    lifecycle.RunStarts();
    lifecycle.FinishDestruction();
    Run(StepsOf(FramePhase::Layout));
    Run(StepsOf(FramePhase::Draw));

    routines.RunAtEndOfFrame();
    Scheduler::EndFrame();
    Run(StepsOf(FramePhase::EndOfFrame));

    // Catches what was doomed during layout, drawing and the end-of-frame work.
    lifecycle.FinishDestruction();
    Run(StepsOf(FramePhase::Destruction));
}

void FrameLoop::NotifyPause(bool paused) {
    // The hooks run before the save, so preferences that they change are still written.
    Lifecycle::Instance().NotifyPause(paused);
    if (paused) Preferences::Save();
}

void FrameLoop::NotifyFocus(bool focused) {
    Lifecycle::Instance().NotifyFocus(focused);
    if (!focused) Preferences::Save();
}

void FrameLoop::NotifyQuit() {
    Lifecycle::Instance().NotifyQuit();
    Preferences::Save();
}

void FrameLoop::Reset() {
    // Coroutines unwind first, while all that they hold is still there; and again for those that the hooks started.
    Scheduler::Shutdown();
    RoutineRunner::Instance().StopAll();
    Lifecycle::Instance().DestroyEverything();
    Scheduler::Shutdown();
    RoutineRunner::Instance().StopAll();

    Run(ResetSteps());
    AssetCache::Instance().Clear();
    Catalog::Reset();
    FrameTime::Reset();
}

}  // namespace Brantel
