/*
 * Times frames under two loads: a capsule that moves and casts rays among 3,000 box colliders, and
 * an animator with two states beside 100 endless tweens. Each benchmark builds its scene first and
 * then hands MeasureFrames a step to run ahead of every engine frame. MeasureFrames warms up,
 * times the frames, reports their allocations and resets the frame loop, so nothing of the scene
 * should be used after it returns.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/allocation_count.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_node.h"
#include "platform/physics/character_capsule.h"
#include "platform/physics/physics.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kCellLength = 11.25f;
constexpr int kCellCount = 1000;

/// Runs `step` and a frame, over and over, and counts the allocations after a warm-up.
template <class Step>
void MeasureFrames(benchmark::State& state, Step step) {
    const auto runFrame = [&] {
        step();
        FrameLoop::RunFrame(kFrameSeconds);
    };
    // Ten seconds of game time at 60 frames a second, run untimed with the same step as the
    // measured frames.
    for (int frame = 0; frame < 600; ++frame)
        runFrame();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = Testing::allocationCount;
        runFrame();
        allocations += Testing::allocationCount - before;
    }
    // A total over all iterations, not an average, so it grows with the number of iterations the
    // library picks.
    state.counters["allocations"] = static_cast<double>(allocations);
    // The library may call a benchmark several times while settling its iteration count, and each
    // call builds its scene again.
    FrameLoop::Reset();
}

void AddBox(Vector3 position, Vector3 size, bool isTrigger) {
    const Ref<BoxCollider> box = SceneObject::Create("box")->AddComponent<BoxCollider>();
    box->GetTransform().SetPosition(position);
    box->SetSize(size);
    box->SetTrigger(isTrigger);
}

void RunnerAmong3000Colliders(benchmark::State& state) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const float z = static_cast<float>(cell) * kCellLength;
        // Boxes are as deep as the cells are apart, so neighbours along z meet without gaps.
        AddBox({0, -1, z}, {60, 2, kCellLength}, false);
        AddBox({20, 7, z}, {18, 14, kCellLength}, false);
        AddBox({0, 5, z}, Vector3(2), true);
    }
    const Ref<CharacterCapsule> capsule = SceneObject::Create("runner")->AddComponent<CharacterCapsule>();
    capsule->SetHeight(9);
    Transform& body = capsule->GetTransform();
    body.SetPosition({0, 5, 0});
    MeasureFrames(state, [&] {
        // Sends the runner back to the start past z = 11,238.75, the last cell. At 3 units a step
        // an unhindered body gets there on move 3,747.
        if (body.Position().z > (kCellCount - 1) * kCellLength) body.SetPosition({0, 5, 0});
        capsule->Move({0, -0.1f, 3});
        for (const Vector3& direction : {Math::kDown, Math::kForward, Math::kRight}) {
            benchmark::DoNotOptimize(Physics::Raycast(Ray(body.Position(), direction), 50, LayerMask::Everything()));
        }
    });
}

void FadingCourierAnd100Tweens(benchmark::State& state) {
    const ContentNode content = ContentNode::Parse(R"({"states": {
        "Run": {"clip": "tavrin#run", "transitions": {"to": "Idle", "exitTime": 0.9, "fade": 0.3}},
        "Idle": {"clip": "tavrin#idle", "transitions": {"to": "Run", "exitTime": 0.1, "fade": 0.3}}}})",
                                                   "bench");
    const Shared<AnimatorController> controller = AnimatorController::FromContent(content);
    const Ref<SceneObject> courier = SceneObject::Create("courier");
    for (const Shared<AnimationClip>& clip : controller->Clips()) {
        for (const ClipTrack& track : clip->Tracks()) {
            // Keeps the last part of the path, so "a/b/hand" gives "hand". Without a slash, rfind
            // returns npos, which wraps to 0 when 1 is added, and the whole path is kept.
            const std::string bone = track.Path.substr(track.Path.rfind('/') + 1);
            // Several tracks can end in the same bone name, so one is created only if the courier
            // lacks it.
            if (!courier->Find(bone)) SceneObject::Create(bone, courier);
        }
    }
    courier->AddComponent<Animator>()->SetController(controller);
    for (int i = 0; i < 100; ++i) {
        // A single half-second tween would be over early in the ten-second warm-up; looping
        // forever keeps all 100 running while frames are timed.
        Tweens::Scale(&SceneObject::Create("icon")->GetTransform(), 2, 0.5f).SetLoops(Tween::kForever, TweenLoop::Yoyo);
    }
    MeasureFrames(state, [] {});
}

BENCHMARK(RunnerAmong3000Colliders)->Unit(benchmark::kMillisecond);
BENCHMARK(FadingCourierAnd100Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Brantel

BENCHMARK_MAIN();
