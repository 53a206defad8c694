/*
 * Checks ray casts and overlap queries against boxes and a sphere, including that they follow
 * changes to the scene without a frame being run. Results go into arrays supplied by the caller,
 * whose size limits how many are returned. No test here moves the runner, but its capsule is in
 * the scene as well.
 */
#include <array>

#include "platform/physics/physics.h"
#include "tests/platform/physics/physics_fixture.h"

namespace Brantel::Testing {
namespace {

using PhysicsQueries = PhysicsFixture;

constexpr LayerMask kAll = LayerMask::Everything();
const Ray kAhead({0, 4, 0}, Math::kForward);

TEST_F(PhysicsQueries, RaysFindTheNearestAndNotWhatTheyStartIn) {
    // The ray starts inside this box, which must not be reported.
    AddBox({-5, 0, -1}, {5, 10, 1});
    // Added out of order, so that the sorting by distance shows.
    for (const float z : {50.0f, 20.0f, 70.0f})
        AddBox({-5, 0, z}, {5, 10, z + 1});
    const Ref<SphereCollider> ball = Spawn<SphereCollider>();
    // Scaled to a radius of 2 around z 12, so the ray meets it at 10.
    ball->GetTransform().SetLocalPose({0, 4, 12}, Math::kNoRotation, Vector3(4));
    ball->SetTrigger(true);

    std::array<RayHit, 3> hits;
    // Four shapes lie ahead but there is room for three: the farthest, at 70, is left out.
    ASSERT_EQ(Physics::RaycastAll(kAhead, Math::kInfinity, kAll, hits), 3);
    EXPECT_NEAR(hits[0].Distance, 10, 1e-3);
    EXPECT_FLOAT_EQ(hits[1].Distance, 20);
    EXPECT_FLOAT_EQ(hits[2].Distance, 50);
    EXPECT_EQ(hits[1].Normal, Math::kBack);

    // Without the trigger ball, the wall at 20 is nearest; a ray of 19 falls short of it.
    EXPECT_EQ(Physics::Raycast(kAhead, 30, kAll, Triggers::Ignore)->Point, Vector3(0, 4, 20));
    EXPECT_FALSE(Physics::Raycast(kAhead, 19, kAll, Triggers::Ignore));
    EXPECT_FALSE(Physics::Raycast(kAhead, 100, LayerMask::Of(3)));
}

TEST_F(PhysicsQueries, SeeEveryChangeAtOnce) {
    const Ref<SceneObject> chunk = SceneObject::Create("chunk");
    const Ref<BoxCollider> box = AddBox({-5, 0, 20}, {5, 10, 30});
    box->GetObject().SetParent(chunk);
    // A miss comes out as distance 0.
    const auto distance = [] { return Physics::Raycast(kAhead, 100, kAll).value_or(RayHit{.Other = {}}).Distance; };

    EXPECT_FLOAT_EQ(distance(), 20);
    for (const float z : {5.0f, 15.0f}) {
        chunk->GetTransform().SetPosition({0, 0, z});
        EXPECT_FLOAT_EQ(distance(), 20 + z);
    }
    box->SetSize({10, 10, 20});
    // The chunk is still at 15, so the box's middle is at 25 + 15 = 40 and its near side at 40 -
    // 10 = 30.
    EXPECT_FLOAT_EQ(distance(), 30);
    chunk->SetActive(false);
    EXPECT_EQ(distance(), 0);
    // Moved while inactive, and the new place must count once it is active again: 25 - 10 = 15.
    chunk->GetTransform().SetPosition(Math::kZero);
    chunk->SetActive(true);
    EXPECT_FLOAT_EQ(distance(), 15);
}

TEST_F(PhysicsQueries, OverlapsFollowTheRotatedShapeAndStopAtAFullBuffer) {
    // The runner would otherwise be among the shapes found.
    capsule->SetDetectsCollisions(false);
    // The turn carries the long axis through 6,0,-6. The mirrored point 6,0,6 is within the
    // unturned bounds' diagonal reach but about 8.5 from the box's axis.
    AddBox({-10, -1, -1}, {10, 1, 1})->GetTransform().SetEulerAngles({0, 45, 0});
    std::array<Ref<Collider>, 2> found;
    EXPECT_EQ(Physics::OverlapSphere({6, 0, -6}, 1, kAll, found), 1);
    EXPECT_EQ(Physics::OverlapSphere({6, 0, 6}, 1, kAll, found), 0);
    EXPECT_EQ(Physics::OverlapBox({6, 0, -6}, Math::kOne, Math::kNoRotation, kAll, found), 1);
    EXPECT_EQ(Physics::OverlapBox({6, 0, 6}, Math::kOne, Math::kNoRotation, kAll, found), 0);

    for (int i = 0; i < 3; ++i)
        AddBox(Math::kZero, Math::kOne);
    // Four boxes touch the sphere; the count stops at the two that fit.
    EXPECT_EQ(Physics::OverlapSphere(Math::kZero, 5, kAll, found), 2);
}

}  // namespace
}  // namespace Brantel::Testing
