/*
 * Times two costs of the scene: a frame over 11,000 objects of which 1,000 move, and the copying
 * of a tree of 100 objects. Both build their objects before the timed loop and reset the frame
 * loop after it, since the library may call them more than once. Only the first counts
 * allocations, by reading the shared counter around each frame.
 */
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "bench/allocation_count.h"
#include "platform/base/describe.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Has no OnUpdate, so it serves as the idle component. Its fields are of different kinds, so a
// clone has a string, a reference and a callback list to deal with besides plain numbers.
struct BenchWidget : Component {
    float Speed = 1.0f;
    std::string Caption = "widget";
    Vector3 Offset;
    Ref<Transform> Anchor;
    CallbackList<> Clicked;
};

DESCRIBE(BenchWidget) {
    FIELD(Speed);
    FIELD(Caption);
    FIELD(Offset);
    FIELD(Anchor);
    FIELD(Clicked);
}

class Drifter : public Component {
    void OnUpdate() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Math::kForward); }
};

void FrameOf10000IdleAnd1000UpdatingObjects(benchmark::State& state) {
    for (int index = 0; index < 11'000; ++index) {
        const Ref<SceneObject> object = SceneObject::Create("object");
        // Indices 0, 11, 22 up to 10,989 give exactly 1,000 drifters, spread evenly among the
        // 10,000 idle objects.
        if (index % 11 == 0) {
            object->AddComponent<Drifter>();
        } else {
            object->AddComponent<BenchWidget>();
        }
    }
    // The first frames find out who has no per-frame hook.
    FrameLoop::RunFrame(kFrameSeconds);
    FrameLoop::RunFrame(kFrameSeconds);

    int64_t allocated = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int64_t before = Testing::allocationCount;
        FrameLoop::RunFrame(kFrameSeconds);
        allocated += Testing::allocationCount - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    FrameLoop::Reset();
}

void CloneOf100ObjectTemplate(benchmark::State& state) {
    std::vector objects{World::CreateTemplate("root")};
    for (size_t index = 1; index < 100; ++index) {
        // Gives each parent up to four children: objects 1 to 4 hang under 0, 5 to 8 under 1, and
        // 99 under 24.
        const Ref<SceneObject> parent = objects[(index - 1) / 4];
        objects.push_back(SceneObject::Create(fmt::format("object{}", index), parent));
        // The anchor points inside the same tree, so the template holds references between its own
        // objects.
        objects.back()->AddComponent<BenchWidget>()->Anchor = &parent->GetTransform();
    }
    for ([[maybe_unused]] auto iteration : state) {
        const Ref<SceneObject> copy = Instantiate(objects.front());
        // Only Instantiate is timed; destroying the copy and the frame that follows happen while
        // the clock is stopped.
        state.PauseTiming();
        copy->Destroy();
        FrameLoop::RunFrame(kFrameSeconds);
        state.ResumeTiming();
    }
    FrameLoop::Reset();
}

BENCHMARK(FrameOf10000IdleAnd1000UpdatingObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(CloneOf100ObjectTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brantel

BENCHMARK_MAIN();
