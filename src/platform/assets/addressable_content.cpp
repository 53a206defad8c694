#include "platform/assets/addressable_content.h"

#include <deque>

#include "platform/assets/remote_catalogs.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

constexpr double kLoadingMillisecondsPerFrame = 8.0;

std::deque<std::function<void()>> waitingLoads;

/// Runs for as long as any load waits.
Task<> WorkOffLoads() {
    const ScopeExit dropOnShutdown([] { waitingLoads.clear(); });
    while (!waitingLoads.empty()) {
        co_await Yield();
        FrameBudget budget = FrameBudget::OfMilliseconds(kLoadingMillisecondsPerFrame);
        // A load that one of these asks for waits for the next frame.
        for (size_t due = waitingLoads.size(); due > 0; --due) {
            Diagnostics::Guard(waitingLoads.front());
            waitingLoads.pop_front();
            if (budget.IsSpent()) break;
        }
    }
}

}  // namespace

DESCRIBE_ENUM(ContentStatus, None, Succeeded, Failed);

void AddressableContent::Enqueue(std::function<void()> load) {
    waitingLoads.push_back(std::move(load));
    if (waitingLoads.size() == 1) WorkOffLoads();
}

Task<> AddressableContent::Initialize() {
    co_await Yield();
    RemoteCatalogs::ApplyCached();
}

ContentHandle<Ref<WorldScene>> AddressableContent::LoadScene(std::string key) {
    const auto handle = ContentHandle<Ref<WorldScene>>::Begin();
    Enqueue([handle, key = std::move(key)] {
        if (!Diagnostics::Guard([&] { handle.Succeed(World::LoadScene(key)); })) handle.Fail();
    });
    return handle;
}

Task<> AddressableContent::UnloadScene(ContentHandle<Ref<WorldScene>> handle) {
    const Ref<WorldScene> scene = co_await handle.GetTask();
    handle.Release();
    World::UnloadScene(scene);
    while (scene) {
        co_await Yield();
    }
}

Task<> AddressableContent::UnloadUnusedAssets() {
    co_await Yield();
    Assets::UnloadUnused();
}

}  // namespace Brantel
