/*
 * Checks the numeric helpers against hand-computed values: rotations, rounding, damping, colours,
 * curves and random draws. Float results are mostly compared with a tolerance, while limits such
 * as saturation, clamping and curve ends are compared exactly.
 */
#include "platform/base/maths.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/random.h"

namespace Brantel {
namespace {

TEST(Maths, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_TRUE(Math::Approximately(Math::FromEuler(0, 90, 0) * Math::kForward, Math::kRight));
    EXPECT_TRUE(Math::Approximately(Math::FromEuler(90, 0, 0) * Math::kForward, Math::kDown));
    EXPECT_TRUE(Math::Approximately(Math::FromEuler(0, 0, 90) * Math::kRight, Math::kUp));
    // Angles come back in the range from 0 to 360, so -20 reads as 340.
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(-20, 200, 35)), Vector3(340, 200, 35)), 1e-3f);
    // Several angle triples can describe one rotation, notably with x at 90 or -90, where y and z
    // turn about the same axis. The rotations are therefore compared, not the angles.
    for (const Vector3& angles :
         {Vector3(10, 20, 30), Vector3(90, 40, 15), Vector3(-90, 10, 70), Vector3(170, -5, 0)}) {
        const Quaternion rotation = Math::FromEuler(angles);
        EXPECT_TRUE(Math::Approximately(Math::FromEuler(Math::ToEuler(rotation)), rotation)) << angles.x;
    }
    // Up and back are the degenerate directions: back is exactly opposite to forward, which leaves
    // the turning axis undetermined.
    for (const Vector3& direction : {Vector3(1, 2, 3), Math::kUp, Math::kBack}) {
        EXPECT_TRUE(Math::Approximately(Math::LookRotation(direction) * Math::kForward, Math::Normalized(direction)));
        EXPECT_TRUE(Math::Approximately(Math::FromToRotation(Math::kForward, direction) * Math::kForward,
                                        Math::Normalized(direction)));
    }
}

TEST(Maths, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(0.5), 0);
    EXPECT_EQ(Math::RoundToInt(1.5), 2);
    EXPECT_EQ(Math::RoundToInt(-2.5), -2);
    EXPECT_EQ(Math::FloorToInt(Math::kInfinity), INT32_MAX);
    EXPECT_EQ(Math::ToInt(std::nan("")), 0);
}

TEST(Maths, SmoothDampNeverOvershootsAndHoldsStillWithoutTime) {
    float velocity = 0;
    // omega 4, x 0.4: the decay is 1 / 1.49184.
    EXPECT_NEAR(Math::SmoothDamp(0.0f, 10.0f, velocity, 0.5f, 0.1f), 10 - 14 / 1.49184f, 1e-4f);
    // The offset is -10 and the step term (0 + 4 * -10) * 0.1 = -4. The position is thus 10 + (-10
    // - 4) * decay and the velocity (0 - 4 * -4) * decay.
    EXPECT_NEAR(velocity, 16 / 1.49184f, 1e-4f);

    velocity = 3;
    EXPECT_EQ(Math::SmoothDamp(5.0f, 5.0f, velocity, 0.5f, 0.0f), 5);
    EXPECT_EQ(velocity, 3);

    // Fast enough to pass the target within this step, so the result is pinned to it and the
    // velocity cleared.
    velocity = 1000;
    EXPECT_EQ(Math::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
    // The short way from 350 to 10 leads up through 360, so the angle must grow.
    EXPECT_GT(Math::SmoothDampAngle(350, 10, velocity, 0.5f, 0.1f), 350);
}

TEST(Colors, ParseAndFormatHtml) {
    // Each short digit is doubled and a missing alpha means opaque.
    EXPECT_EQ(Color::ParseHtml("#f80")->ToHtmlRgba(), "FF8800FF");
    EXPECT_EQ(Color::ParseHtml("#12abCD7f")->ToHtmlRgba(), "12ABCD7F");
    EXPECT_EQ(Color::ParseHtml("Red"), Color::Red());
    // "#-10000" has the right length, but a sign is not a hex digit.
    for (const char* bad : {"", "#", "FF8800", "#12345", "#gg0000", "#-10000"})
        EXPECT_FALSE(Color::ParseHtml(bad)) << bad;
    // Channels are clamped to 0..1 first; 0.5 * 255 = 127.5 then rounds to 128, hex 80.
    EXPECT_EQ(Color(2, -1, 0.5f).ToHtmlRgb(), "FF0080");
}

TEST(Curves, HoldTheirEndsAndFollowTheirTangents) {
    const KeyframeCurve line = KeyframeCurve::Linear(1, 10, 3, 20);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(9), 20);

    // A steep rise followed by a nearly flat stretch: tangents that merely averaged the slopes
    // would carry the curve above 1.
    const KeyframeCurve smooth = KeyframeCurve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    for (float time = 0; time < 1; time += 0.01f)
        EXPECT_LE(smooth.Evaluate(time), 1);
}

TEST(RandomSource, RepeatsForASeedAndExcludesTheTopOfAnIntegerRange) {
    RandomSource first(7);
    RandomSource second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-1, 3);
        EXPECT_EQ(drawn, second.Range(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));

    // Feeds the top value to the global source while in scope. An integer range still excludes its
    // upper bound, whereas a float range may reach it.
    const ScopedRandomValues highest([] { return 1.0f; });
    EXPECT_EQ(GlobalRandom().Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    EXPECT_EQ(GlobalRandom().Range(0.0f, 2.0f), 2);
}

}  // namespace
}  // namespace Brantel
