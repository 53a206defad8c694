/*
 * Queues loads and works them off in later frames within a time budget. Enqueue keeps the queue in
 * order and starts the WorkOffLoads coroutine when its entry is the only one waiting. Callers hold
 * a handle, which the queued function later marks as succeeded or failed.
 */
#include "platform/assets/addressable_content.h"

#include <algorithm>
#include <deque>

#include "platform/assets/remote_catalogs.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

constexpr double kNormalLoadingMillisecondsPerFrame = 8.0;
constexpr double kHighLoadingMillisecondsPerFrame = 32.0;

struct WaitingLoad {
    int priority;
    std::function<void()> load;
};

std::deque<WaitingLoad> waitingLoads;
LoadingPriority loadingPriority = LoadingPriority::Normal;

const ResetStep kResetPriority([] { loadingPriority = LoadingPriority::Normal; });

/// Runs for as long as any load waits.
Task<> WorkOffLoads() {
    // Runs too when the coroutine is destroyed while suspended; at a normal end the queue is
    // already empty.
    const ScopeExit dropOnShutdown([] { waitingLoads.clear(); });
    while (!waitingLoads.empty()) {
        // Comes before any load, so the caller has its handle before the work starts.
        co_await Yield();
        FrameBudget budget =
            FrameBudget::OfMilliseconds(loadingPriority == LoadingPriority::High ? kHighLoadingMillisecondsPerFrame
                                                                                 : kNormalLoadingMillisecondsPerFrame);
        // A load that one of these asks for waits for the next frame.
        for (size_t due = waitingLoads.size(); due > 0; --due) {
            // Moved out and removed before it runs, because the load may add to the queue.
            const std::function<void()> load = std::move(waitingLoads.front().load);
            waitingLoads.pop_front();
            Diagnostics::Guard(load);
            // Checked after a load, so at least one runs in a frame, however long it takes.
            if (budget.IsSpent()) break;
        }
    }
}

}  // namespace

DESCRIBE_ENUM(ContentStatus, None, Succeeded, Failed);

void AddressableContent::SetLoadingPriority(LoadingPriority priority) {
    loadingPriority = priority;
}

LoadingPriority AddressableContent::GetLoadingPriority() {
    return loadingPriority;
}

void AddressableContent::Enqueue(std::function<void()> load, int priority) {
    // Behind every load of its own priority or a higher one.
    const auto place =
        std::ranges::find_if(waitingLoads, [&](const WaitingLoad& waiting) { return waiting.priority < priority; });
    // With priorities 5, 5 and 0 waiting, a new 5 goes third and a new 0 last.
    waitingLoads.insert(place, WaitingLoad{priority, std::move(load)});
    if (waitingLoads.size() == 1) WorkOffLoads();
}

Task<> AddressableContent::Initialize() {
    co_await Yield();
    RemoteCatalogs::ApplyCached();
}

ContentHandle<Ref<WorldScene>> AddressableContent::LoadScene(std::string key, int priority) {
    const auto handle = ContentHandle<Ref<WorldScene>>::Begin();
    Enqueue(
        [handle, key = std::move(key)] {
            // A failure while the scene opens has to reach the handle, or whoever awaits it would
            // go on waiting.
            if (!Diagnostics::Guard([&] { handle.Succeed(World::LoadScene(key)); })) handle.Fail();
        },
        priority);
    return handle;
}

Task<> AddressableContent::UnloadScene(ContentHandle<Ref<WorldScene>> handle) {
    const Ref<WorldScene> scene = co_await handle.GetTask();
    handle.Release();
    World::UnloadScene(scene);
    // The reference turns false once the scene is destroyed, which ends the wait.
    while (scene) {
        co_await Yield();
    }
}

Task<> AddressableContent::UnloadUnusedAssets() {
    co_await Yield();
    Assets::UnloadUnused();
}

}  // namespace Brantel
