/*
 * Checks how the character capsule moves against solid boxes: landing, sliding, climbing, stopping
 * and being pushed out. A test places boxes, calls Move with one frame's motion and reads the feet
 * and the contacts of that move. Places along the track are offsets from the parameter z, so the
 * same numbers are tried at 0 and at 50000. There a float's steps are about 0.004 apart, which is
 * why z is often compared more loosely than y.
 */
#include <algorithm>
#include <array>

#include "platform/base/random.h"
#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace Brantel::Testing {
namespace {

/// What a grounded runner moves down in a frame.
constexpr float kStick = -0.01f / 60;

/// Each test runs at the start of the track and at its far end.
class Capsule : public PhysicsFixture, public ::testing::WithParamInterface<float> {
protected:
    Capsule() { PlaceFeet({0, kSkin, z}); }

    // Shifts the corners along z only, so callers write them as if the track began at 0.
    Ref<BoxCollider> Box(Vector3 min, Vector3 max) const {
        return AddBox(min + Vector3(0, 0, z), max + Vector3(0, 0, z));
    }
    void AddFloor() const { Box({-50, -5, -50}, {50, 0, 500}); }
    // Compares normals exactly, so a slanted contact is not found. The pointer goes into contacts
    // and is stale after the next Move.
    const CapsuleContact* ContactFacing(Vector3 normal) const {
        const auto found = std::ranges::find(contacts, normal, &CapsuleContact::Normal);
        return found != contacts.end() ? &*found : nullptr;
    }

    // Members are initialised before the constructor's body runs, so PlaceFeet can already use it
    // there.
    const float z = GetParam();
};

INSTANTIATE_TEST_SUITE_P(AlongTheTrack, Capsule, ::testing::Values(0.0f, 50000.0f));

TEST_P(Capsule, LandsOnAThinFloorAndKeepsItsSkin) {
    const Ref<BoxCollider> floor = Box({-50, -0.1f, -50}, {50, 0, 50});
    PlaceFeet({0, 10, z});
    Move({0, kStick, 0});
    // The step is only about 0.00017, and it must not be dropped as too small.
    EXPECT_LT(Feet().y, 10);
    EXPECT_TRUE(contacts.empty());

    // In one step the feet would go from 10 to -30, past a floor 0.1 thick, so testing the end
    // position alone would miss it.
    Move({0, -40, 0});
    EXPECT_NEAR(Feet().y, kSkin, 1e-4);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].Other, floor);
    EXPECT_EQ(contacts[0].Normal, Math::kUp);
    EXPECT_NEAR(contacts[0].Point.y, 0, 1e-5);

    // Standing still reports no contact, even while resting on the floor.
    Move(Math::kZero);
    EXPECT_TRUE(contacts.empty());
}

TEST_P(Capsule, RunsOverSeamsWithGroundContactAndNothingElse) {
    for (float start = -11.25f; start < 2500; start += 11.25f)
        Box({-30, -5, start}, {0, 0, start + 11.25f});
    // Its edge at x 0 runs the whole length under the runner, who sways around x 0 and so also
    // rides this lengthwise seam.
    Box({0, -3, -20}, {30, 0, 2500});
    RandomSource random(1);
    while (Feet().z < z + 2400) {
        // One step in ten is 20 long, more than a whole box of 11.25.
        const float step = random.Value() < 0.1f ? 20.0f : random.Range(0.01f, 2.0f);
        const Vector3 expected(Feet().x + random.Range(-0.05f, 0.05f), kSkin, Feet().z + step);
        Move({expected.x - Feet().x, random.Value() < 0.5f ? kStick : random.Range(-0.5f, kStick), step});
        ASSERT_FALSE(contacts.empty());
        for (const CapsuleContact& contact : contacts)
            ASSERT_EQ(contact.Normal, Math::kUp);
        ASSERT_NEAR(Feet().y, kSkin, 1e-3);
        ASSERT_NEAR(Feet().z, expected.z, 0.005);
    }
}

TEST_P(Capsule, ClimbsARampOntoARoofBySlidingAlone) {
    AddFloor();
    const Ref<BoxCollider> roof = Box({-10, 0, 70}, {10, 25, 400});
    const Ref<BoxCollider> ramp = Spawn<BoxCollider>("ramp");
    // Rises 25 over 60, so the ramp is 65 long and its normal has y 60 / 65 = 0.92, just above the
    // 0.9 asked for below.
    const Vector3 slope(0, 25, 60);
    ramp->SetSize({20, 2, glm::length(slope)});
    // Puts the transform at the lower end of the top face, so the surface starts on the floor at z
    // + 10 and meets the roof's edge at z + 70.
    ramp->SetCenter({0, -1, glm::length(slope) / 2});
    ramp->GetTransform().SetPositionAndRotation({0, 0, z + 10}, Math::LookRotation(slope));

    for (int frame = 0; frame < 60; ++frame) {
        Move({0, kStick, 3});
        for (const CapsuleContact& contact : contacts)
            ASSERT_GT(contact.Normal.y, 0.9f);
    }
    // Sixty moves of 3 make 180 on the flat; the slope may cost up to 20 of it.
    EXPECT_GT(Feet().z, z + 160);
    EXPECT_NEAR(Feet().y, 25 + kSkin, 0.6);
    Move({0, -1, 0});
    EXPECT_EQ(contacts.at(0).Other, roof);
}

TEST_P(Capsule, StopsAtAThinWallAndSlidesAlongIt) {
    AddFloor();
    // The half turn about the box's own middle leaves the wall in place but reverses its local
    // axes, so the normal must come out in world space.
    Box({-50, 0, 10}, {50, 14, 10.25f})->GetTransform().SetEulerAngles({0, 180, 0});
    for (int frame = 1; frame <= 5; ++frame) {
        Move({2, kStick, 20});
        // The wall is 0.25 thick and the step 20, yet the feet stop at 10 - 1.5 - 0.08 = 8.42
        // every time.
        EXPECT_NEAR(Feet().z, z + 10 - kRadius - kSkin, 0.004);
        EXPECT_NEAR(Feet().x, 2.0 * frame, 1e-4);
        ASSERT_TRUE(ContactFacing(Math::kBack));
        // The wall touches the straight side, which begins one radius above the feet.
        EXPECT_GE(ContactFacing(Math::kBack)->Point.y, Feet().y + kRadius);
    }
}

TEST_P(Capsule, DoesNotClimbAStep) {
    AddFloor();
    Box({-50, 0, 10}, {50, 1, 30});
    for (int frame = 0; frame < 30; ++frame)
        Move({0, kStick, 3});
    EXPECT_NEAR(Feet().y, kSkin, 1e-3);
    EXPECT_LT(Feet().z, z + 10);
    // The step is lower than the centre of the round bottom, 1 against 1.58, so its edge gives a
    // normal that leans upward and does not equal kBack.
    EXPECT_TRUE(std::ranges::any_of(contacts, [](const CapsuleContact& contact) { return contact.Normal.z < -0.8f; }));
}

TEST_P(Capsule, BumpsItsHeadAndGoesOn) {
    Box({-50, 12, -50}, {50, 13, 50});
    Move({0, 20, 4});
    EXPECT_NEAR(Feet().y, 12 - kHeight - kSkin, 1e-4);
    // The ceiling takes only the upward part of the motion; the forward part arrives whole.
    EXPECT_EQ(Feet().z, z + 4);
    EXPECT_TRUE(ContactFacing(Math::kDown));
}

TEST_P(Capsule, ComesToRestInACornerAndReportsAllThreeSides) {
    AddFloor();
    Box({-50, 0, 10}, {50, 14, 20});
    Box({5, 0, -50}, {15, 14, 50});
    Move({20, -3, 20});
    EXPECT_LT(glm::distance(Feet(), Vector3(5 - kRadius - kSkin, kSkin, z + 10 - kRadius - kSkin)), 0.005);
    EXPECT_TRUE(ContactFacing(Math::kUp) && ContactFacing(Math::kBack) && ContactFacing(Math::kLeft));
}

TEST_P(Capsule, IsPushedBackByATrainThatDrivesIntoIt) {
    AddFloor();
    const Ref<BoxCollider> train = Box({-10, 0, 2}, {10, 28, 60});
    // The front face goes from z + 2 to z - 2, so the capsule's axis is now inside the train. It
    // must come out at the front, although it is itself running forward.
    train->GetTransform().Translate({0, 0, -4});
    Move({0, kStick, 3});
    EXPECT_NEAR(Feet().z, z - 2 - kRadius - kSkin, 0.004);
    EXPECT_TRUE(ContactFacing(Math::kBack));
}

TEST_P(Capsule, RollsUnderABarAndIsNotPushedThroughTheFloorByStandingUp) {
    AddFloor();
    Box({-10, 6, 5}, {10, 7, 40});
    // Height and centre change together, so the feet stay at the transform.
    capsule->SetHeight(4);
    capsule->SetCenter({0, 2, 0});
    Move({0, kStick, 20});
    EXPECT_EQ(Feet().z, z + 20);

    // The head would now reach 7.08, into the bar between 6 and 7. The floor has to win over the
    // push from above.
    capsule->SetHeight(7);
    capsule->SetCenter({0, 3.5f, 0});
    Move({0, kStick, 1});
    EXPECT_NEAR(Feet().y, kSkin, 1e-3);
}

TEST_P(Capsule, NeverEndsInsideASolidAmongTumbledBoxes) {
    RandomSource random(3);
    const Vector3 middle(0, 0, z);
    for (int i = 0; i < 40; ++i) {
        // The added 0.05 keeps a box from being flat on any axis.
        const Vector3 half = glm::abs(random.InsideUnitSphere()) * 12.0f + 0.05f;
        const Vector3 place = middle + random.OnUnitSphere() * 35.0f;
        AddBox(-half, half)
            ->GetTransform()
            .SetPositionAndRotation(place, Math::FromEuler(random.OnUnitSphere() * 180.0f));
    }
    std::array<Ref<Collider>, 1> found;
    // Otherwise the overlap queries below would find the runner itself.
    capsule->SetDetectsCollisions(false);
    for (int frame = 0; frame < 3000; ++frame) {
        // A tenth of the way back to the middle is added to each step, which keeps the runner
        // among the boxes.
        Move(random.InsideUnitSphere() * 20.0f + (middle - Feet()) * 0.1f);
        // Spheres centred at 1.5, 4.5 and 7.5 cover both round ends and the middle of the capsule.
        for (const float height : {kRadius, kHeight / 2, kHeight - kRadius}) {
            ASSERT_EQ(Physics::OverlapSphere(Feet() + Vector3(0, height, 0), kRadius, LayerMask::Everything(), found),
                      0);
        }
    }
}

TEST_P(Capsule, PassesThroughTriggersAndLayersThatItIgnores) {
    // Three walls across the path, each let through for a different reason: trigger, switched off,
    // ignored layer.
    Box({-10, 0, 4}, {10, 14, 5})->SetTrigger(true);
    Box({-10, 0, 7}, {10, 14, 8})->SetEnabled(false);
    Box({-10, 0, 10}, {10, 14, 11})->GetObject().SetLayer(30);
    Physics::SetLayersCollide(30, capsule->GetObject().Layer(), false);
    Move({0, 0, 20});
    EXPECT_EQ(Feet().z, z + 20);
    EXPECT_TRUE(contacts.empty());
}

}  // namespace
}  // namespace Brantel::Testing
