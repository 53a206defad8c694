/*
 * Checks the smoothed values, the camera follower and the geometry helpers. The smoothing tests
 * drive the frame clock by hand, including a time scale of 0, because a step without elapsed time
 * must change nothing for good. The helpers are compared with fixed numbers, mostly at nodes, ends
 * and degenerate shapes.
 */
#include <vector>

#include "core/maths/math_utils.h"
#include "core/maths/smooth_follow.h"
#include "core/maths/smooth_values.h"
#include "core/maths/vector3i.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using Smoothing = SceneFixture;

TEST_F(Smoothing, AnIntegerArrivesExactlyInStepsThatAddUp) {
    RunFrames();
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so a counter that
    // ended on a float would miss it by one.
    for (const int target : {100, 16777217}) {
        SmoothInt counter;
        counter.Target = target;
        counter.Duration = target == 100 ? 0.5f : 0.0f;
        int sum = 0;
        // Update returns the change made in that step. From 0 the steps must add up to the target
        // exactly, with no rounding lost on the way.
        for (int frame = 0; frame < 600; ++frame)
            sum += counter.Update();
        EXPECT_EQ(sum, target);
    }
}

TEST_F(Smoothing, APauseAtTheTargetDoesNotFreezeTheValue) {
    SmoothFloat value = 5.0f;
    value.Duration = 0.2f;
    // Updates once with no time passing and no distance to go. A NaN left in the value by that
    // step would fail the last check, since NaN is not greater than 5.
    FrameTime::SetScale(0);
    RunFrames();
    value.Update();

    FrameTime::SetScale(1);
    RunFrames();
    value.Target = 9;
    value.Update();
    EXPECT_GT(value.Value, 5);
}

TEST_F(Smoothing, AFollowerSmoothsOnlyItsSwitchedAxesAndRestsInAPause) {
    const Ref<SceneObject> rig = SpawnJson(R"({"children": {
        "lead": {"position": [10, 20, 30], "rotation": [0, 350, 40]},
        "camera": {"rotation": [15, 0, 0], "components": {"SmoothFollow": {"defaultTarget": "../lead",
            "smoothPosX": [true, 0.3], "smoothRotY": [true, 0.3], "positionOffset": [0.01, 5, 5]}}}}})");
    const Transform& camera = rig->Find("camera")->GetTransform();
    RunFrames(5);
    const Vector3 position = camera.Position();
    // x is smoothed and still on its way from 0, while y and z are not and already equal the
    // leader's 20 and 30.
    EXPECT_TRUE(position.x > 0 && position.x < 5 && position.y == 20 && position.z == 30);
    // Rotation about x is not switched on, so the camera keeps its own 15 and does not take the
    // leader's 0.
    EXPECT_NEAR(camera.LocalEulerAngles().x, 15, 1e-3);
    // The turn from 0 to 350 takes the short way down through 360, so part of the way along the
    // angle lies above 350.
    EXPECT_GT(camera.LocalEulerAngles().y, 350);

    FrameTime::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(camera.Position(), position);
}

TEST(MathUtilities, GiveTheirKnownValues) {
    // The curve overshoots and settles: 10.22 at 0.7 is past the end value, 9.72 at 0.8 is short
    // of it, and at 1 it is exactly 10.
    EXPECT_NEAR(MathUtils::Berp(0, 10, 0.7f), 10.22, 0.01);
    EXPECT_NEAR(MathUtils::Berp(0, 10, 0.8f), 9.72, 0.01);
    EXPECT_EQ(MathUtils::Berp(0, 10, 1), 10);
    // A tie goes to the larger power: 3 gives 4, 6 gives 8 and 12 gives 16. Below the middle it
    // goes down, as 5 to 4 and 11 to 8. Zero gives 2.
    for (const auto [x, power] : {std::pair{0, 2}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {11, 8}, {12, 16}}) {
        EXPECT_EQ(MathUtils::NearestPowerOf2(x), power) << x;
    }
    EXPECT_EQ((Vector3i{1, 2, 3}).GetHashCode(), 207417);
    EXPECT_EQ((Vector3i{1, 2, 3}).ToString(), "[Vector3i] (1,2,3)");
}

TEST(MathUtilities, SplinesPassThroughTheirNodes) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 5, 0}, {4, 5, 0}, {9, 0, 2}};
    // The element already in the output must go: the result holds exactly 3 segments of 10
    // samples, and sample 20 starts the third segment at points[2].
    std::vector<Vector3> fine{Math::kOne};
    MathUtils::CatmulRomSubdivide(points, 10, fine);
    ASSERT_EQ(fine.size(), 30u);
    EXPECT_EQ(fine[20], points[2]);
    EXPECT_EQ(MathUtils::QuadraticInterpolate(0.5f, points[0], points[1], points[2]), points[1]);
    // The parameter counts in nodes, from 0 at the first point to 2 at the third.
    EXPECT_EQ(MathUtils::ThreePointSplineInterpolate(2, points[0], points[1], points[2]), points[2]);

    const std::vector<Waypoint> nodes{{points[0], 1}, {points[1], 2}, {points[2], 5}};
    Vector3 position;
    Vector3 tangent;
    // Times outside the nodes are clamped: 0 gives the first node and 9 the last.
    for (const auto& [time, node] : {std::pair{0.0f, 0}, {1.0f, 0}, {2.0f, 1}, {5.0f, 2}, {9.0f, 2}}) {
        MathUtils::CatmulRomInterpolate(time, nodes, position, tangent);
        EXPECT_EQ(position, points[node]) << time;
    }
    // 3.5 is halfway between the node times 2 and 5, so x is 1 + 0.5 * 3 = 2.5. The tangent is the
    // plain difference between the two nodes, not divided by the 3 seconds between them.
    MathUtils::LinearInterpolate(3.5f, nodes, position, tangent);
    EXPECT_EQ(position, Vector3(2.5f, 5, 0));
    EXPECT_EQ(tangent, Vector3(3, 0, 0));
}

TEST(MathUtilities, ARayMeetsASphereFromOutsideOnAndInsideIt) {
    // The sphere spans z from -2 to 2 on the ray's line. From -5 the surface is 3 away, from -2 it
    // is 0, and from the centre the ray leaves after 2. From 3 the sphere lies behind, so there is
    // no hit and distance keeps its -1.
    for (const auto [z, expected] : {std::pair{-5.0f, 3.0f}, {-2.0f, 0.0f}, {0.0f, 2.0f}, {3.0f, -1.0f}}) {
        float distance = -1;
        const bool hits = MathUtils::RaySphereIntersect(Ray({1, 0, z}, Math::kForward), {1, 0, 0}, 2, distance);
        EXPECT_EQ(hits, expected >= 0) << z;
        EXPECT_FLOAT_EQ(distance, expected) << z;
    }
}

TEST(MathUtilities, DegenerateShapesGiveDefiniteAnswers) {
    float distance = -1;
    // A ray without direction hits nothing, even from the sphere's centre, and leaves distance
    // alone.
    EXPECT_FALSE(MathUtils::RaySphereIntersect(Ray({0, 0, 0}, Math::kZero), 2, distance));
    EXPECT_EQ(distance, -1);
    // A segment of no length inside the circle touches it; one outside does not.
    EXPECT_TRUE(MathUtils::LineCircleOverlap({0.5f, 0}, {0.5f, 0}, {0, 0}, 1));
    EXPECT_FALSE(MathUtils::LineCircleOverlap({3, 0}, {3, 0}, {0, 0}, 1));
}

}  // namespace
}  // namespace Brantel::Testing
