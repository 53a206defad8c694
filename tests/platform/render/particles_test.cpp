/*
 * Runs particle systems and a trail through simulated frames and checks the counts, speeds and
 * positions that come out. Effects are spawned from JSON settings, the fixture's frame helpers
 * advance time in chosen steps, and results are read from the live particle list or the prepared
 * mesh. Checks come after the frames that put a change into effect, so the order of setting,
 * stepping and reading matters.
 */
#include <gtest/gtest.h>

#include "platform/render/graphics.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/particles/trail_renderer.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

class Particles : public SceneFixture {
protected:
    // The settings must be a whole JSON value, since they are pasted in as the value of the
    // particles key. Doubled braces are how fmt writes a single one.
    Ref<ParticleSystem> SpawnSystem(std::string_view settings) {
        return SpawnJson(fmt::format(R"({{"particles": {}}})", settings))->GetComponent<ParticleSystem>();
    }

    /// The speeds that a burst of an effect at this name draws. It is named before it is switched on, which is when a
    /// system takes its seed.
    std::vector<float> SpeedsDrawnAt(std::string name) {
        // A lifetime of 9 keeps the six particles of the burst alive through the single frame that
        // follows, so six speeds are returned.
        const Ref<SceneObject> effect =
            SpawnJson(R"({"active": false, "particles": {"bursts": [6], "speed": [1, 100], "lifetime": 9}})");
        effect->SetName(std::move(name));
        effect->SetActive(true);
        RunFrames();
        std::vector<float> speeds;
        for (const Particle& particle : effect->GetComponent<ParticleSystem>()->Particles()) {
            speeds.push_back(glm::length(particle.velocity));
        }
        return speeds;
    }
};

TEST_F(Particles, EmitWhatTheSettingsAskAtAnyFrameRate) {
    struct Case {
        const char* settings;
        std::size_t afterOneSecond;
    };
    // Counts after one second round down: 10.5 gives 10, and 10.5 * 2.1 = 22.05 gives 22. Half a
    // second at rate 11, whether cut by the delay or by the duration, gives 5. With a loop of
    // 0.45, the burst of 3 fires at 0, 0.45 and 0.9 and the burst of 4 at 0.2 and 0.65, so 9 + 8 =
    // 17.
    const Case cases[] = {
        {R"({"rate": 10.5, "lifetime": 9})", 10},
        {R"({"rate": 10.5, "lifetime": 9, "simulationSpeed": 2.1})", 22},
        {R"({"rate": 11, "lifetime": 9, "startDelay": 0.5})", 5},
        {R"({"rate": 11, "lifetime": 9, "duration": 0.5, "looping": false})", 5},
        {R"({"bursts": [3, [4, 0.2]], "lifetime": 9, "duration": 0.45})", 17},
        {R"({"rate": 1000, "lifetime": [8, 9], "maxParticles": 7})", 7},
        {R"({"bursts": [5], "lifetime": 0.5, "duration": 2})", 0},
        {R"({"rate": 10, "playOnEnable": false})", 0},
    };
    // A coarse and a fine step must agree, so fractions of a particle have to carry over from
    // frame to frame.
    for (const int framesPerSecond : {20, 144}) {
        for (const Case& test : cases) {
            const Ref<ParticleSystem> system = SpawnSystem(test.settings);
            RunFrames(framesPerSecond, 1.0 / framesPerSecond);
            EXPECT_EQ(system->Particles().size(), test.afterOneSecond) << test.settings << " at " << framesPerSecond;
        }
    }
}

// A seeded run shows the same sparks on its track however many effects the screens have made before them.
TEST_F(Particles, DrawTheSameWhateverOtherEffectsCameFirstAndApartFromTheirTwins) {
    const std::vector<float> alone = SpeedsDrawnAt("sparks");
    ASSERT_EQ(alone.size(), 6u);
    const std::vector<float> twin = SpeedsDrawnAt("sparks");
    EXPECT_NE(twin, alone) << "two pads side by side spark alike";

    // After the reset the first and second "sparks" draw as the first and second did before,
    // although "landingBurst" now precedes them. The draw thus follows the name and its repeats
    // since the reset, not the total of effects made.
    FrameLoop::Reset();
    SpeedsDrawnAt("landingBurst");
    EXPECT_EQ(SpeedsDrawnAt("sparks"), alone);
    EXPECT_EQ(SpeedsDrawnAt("sparks"), twin);
}

TEST_F(Particles, ControlsReachChildrenAndTheStopWaitsForThem) {
    const Ref<SceneObject> effect = SpawnJson(R"({
        "particles": {"bursts": [1], "lifetime": 0.2, "playOnEnable": false, "stopAction": "Deactivate"},
        "children": {"smoke": {"particles": {"bursts": [1], "lifetime": 0.8, "playOnEnable": false}}}})");
    const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
    int stops = 0;
    system->Stopped.Add(system.Get(), [&] { ++stops; });

    system->Play();
    RunFrames();
    system->Stop();
    // The parent's own particle lived 0.2 seconds and is gone, but the child's lasts 0.8. The
    // system therefore counts as alive though it no longer plays, and the stop action is held
    // back.
    RunSeconds(0.5);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    EXPECT_EQ(stops, 0);

    RunSeconds(0.5);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect->IsActiveSelf());
}

TEST_F(Particles, StayInTheWorldAndMoveWithItsShift) {
    const Ref<ParticleSystem> system = SpawnSystem(R"({"rateOverDistance": 1, "speed": 0, "worldSpace": true})");
    system->GetTransform().SetPosition({0, 0, 1000});
    // This frame settles the system at 1000 before the measured move. The count of 4 below shows
    // that the jump there emitted nothing.
    RunFrames();
    system->GetTransform().Translate({0, 0, 4});
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 4u);

    // The object moves by the same amount as the world, so the distance emission must not see 1000
    // units of travel. Particles in world space are carried along: those at 1004 to 1001 end at 4
    // to 1, the one nearest the object first.
    system->GetTransform().Translate({0, 0, -1000});
    Graphics::ShiftWorld({0, 0, -1000});
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 4u);
    EXPECT_EQ(system->Particles().front().position.z, 4);
    EXPECT_EQ(system->Particles().back().position.z, 1);
}

TEST_F(Particles, ATrailBreaksWhereItDidNotEmitAndFadesAway) {
    const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
    for (const bool emitting : {true, true, true, false, true, true}) {
        trail->SetEmitting(emitting);
        trail->GetTransform().Translate({2, 0, 0});
        RunFrames();
    }
    // Three emitting frames in a row give two segments and the last two give one. No segment
    // bridges the frame without emission, so there are 3 quads of 6 indices.
    EXPECT_EQ(trail->PrepareGeometry({}).mesh->Indices().size(), 3u * 6);

    trail->SetEmitting(false);
    RunSeconds(0.5);
    EXPECT_FALSE(trail->WorldBounds());
}

}  // namespace
}  // namespace Brantel::Testing
