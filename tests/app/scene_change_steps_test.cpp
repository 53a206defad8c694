/*
 * Runs the scene-change step that waits for the route system's work queue and counts the frames it
 * takes. A route system that carries little more than a queue is put into the SystemProvider, the
 * step executes against it, and the tests watch its task. The queued work consists of routines
 * that yield a set number of frames, so its length is known beforehand. The system stays
 * registered until the fixture's destructor takes it out.
 */
#include "app/scenes/scene_change_steps.h"

#include "core/async/worker_queue.h"
#include "core/systems/system_provider.h"
#include "runner/track/route/route_generation_system.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// A route system that has only a work queue, or none.
class QueueOnlyRouteSystem final : public Object, public IGenericSystem, public RouteGenerationSystem {
public:
    explicit QueueOnlyRouteSystem(Ref<Brantel::WorkerQueue> queue) : _queue(std::move(queue)) {}

    void InitializeData(Ref<SystemDataContainer>) override {}
    void Setup() override {}
    std::type_index Interface() const override { return typeid(RouteGenerationSystem); }
    void Destroy() override {}

    Ref<Brantel::WorkerQueue> WorkerQueue() const override { return _queue; }
    Vector3 Origin() const override { return {}; }
    Vector3 StartPos() const override { return {}; }
    void ResetStartPos() override {}
    // Handed out by reference, so the context has to be a member that lives as long as the system.
    const RouteContext& Context() const override { return _context; }
    uint32_t CurrentSeed() const override { return 0; }
    bool DidSpawnAllChunks() const override { return false; }
    bool IsWorking() const override { return false; }
    void PrepareTheme(Shared<ThemeConfig>) override {}
    bool PrepareRoute(const RouteConfig&) override { return false; }
    void UnloadTheme() override {}
    void Process(Vector3) override {}
    bool ShouldResetWorld() const override { return false; }
    float WorldResetDistance() const override { return 0; }
    void WorldReposition(float) override {}
    Vector3 FindReviveSpot(Vector3 position) const override { return position; }
    void SpawnThemedAssets(ThemedAssetOnDemandSpawner&) override {}

private:
    Ref<Brantel::WorkerQueue> _queue;
    RouteContext _context;
};

class WaitForWorkerQueue : public Testing::SceneFixture {
protected:
    void Register(Ref<Brantel::WorkerQueue> queue) {
        // The id is kept for the destructor, which would otherwise leave this system registered
        // after the test. A second call would overwrite the first id, so register once a test.
        _id = SystemProvider::Instance().Register(MakeShared<QueueOnlyRouteSystem>(std::move(queue)));
    }
    ~WaitForWorkerQueue() override {
        if (_id) SystemProvider::Instance().Unregister(*_id);
    }

    /// Frames until the step ended, or -1.
    int FramesToFinish(int limit = 20) {
        // The task is looked at before each frame: 0 means that Execute ended at once, 1 that it
        // needed one frame. With the limit of 20 the highest count is 19; a step that ends during
        // the twentieth frame still gives -1.
        const Task<> run = _step->Execute(BootstrapContext());
        for (int frame = 0; frame < limit; ++frame) {
            if (run.IsCompleted()) {
                run.Result();
                return frame;
            }
            RunFrames(1);
        }
        return -1;
    }

    static Routine Busy(int frames) {
        for (int i = 0; i < frames; ++i)
            co_await Wait::Frame();
    }

    const Shared<BootstrapWaitForWorkerQueue> _step = MakeShared<BootstrapWaitForWorkerQueue>();

private:
    std::optional<int> _id;
};

TEST_F(WaitForWorkerQueue, EndsAfterOneFrameWithoutARouteSystemOrWithoutAQueue) {
    EXPECT_EQ(FramesToFinish(), 1);
    Register(nullptr);
    EXPECT_EQ(FramesToFinish(), 1) << "a route system without a queue does not fail the scene change";
}

TEST_F(WaitForWorkerQueue, WaitsForTheQueuedWorkAndEndsWhenTheQueueGoesWithItsScene) {
    TestClock().SetBudgetCheckCost(TimeSpan::FromMilliseconds(5));  // One step of the work a frame.
    const Ref<Brantel::WorkerQueue> queue = Spawn<Brantel::WorkerQueue>("queue");
    Register(queue);
    queue->Enqueue(Busy(5));
    // A step that did not end within the limit gives -1 and fails this check too.
    EXPECT_GT(FramesToFinish(), 3);

    // A thousand frames of work against the five that run below: the step cannot end here by
    // finishing the work, so its end must come from the queue's destruction.
    queue->Enqueue(Busy(1000));
    const Task<> run = _step->Execute(BootstrapContext());
    RunFrames(3);
    EXPECT_FALSE(run.IsCompleted());
    queue->GetObject().Destroy();
    RunFrames(2);
    EXPECT_TRUE(run.IsCompleted());
    run.Result();
}

}  // namespace
}  // namespace Brantel::Vovezur
