/*
 * Checks power effects piece by piece: the gravity of a glide, the lane changes of the jetpack's
 * coin line, the cloud under a pogo stick and the swapping of materials for a teleport. Most tests
 * work on objects built in code, and the glide and the cloud also use authored assets. The scene
 * fixture serves the tests that load assets, spawn objects or run frames; the coin line needs none
 * of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/random/brantel_random.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/asset.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/character/model_attach_points.h"
#include "runner/powers/boards/teleport_effects.h"
#include "runner/powers/effects/flight_visuals.h"
#include "runner/powers/effects/glider_power.h"
#include "runner/powers/effects/jetpack_power_effect.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

class Glide : public Testing::SceneFixture {};

TEST_F(Glide, GravityFollowsTheCurveAndAlwaysPullsDown) {
    struct Case {
        Shared<GliderAbility> blueprint;
        float t;
        float expected;
    };
    // The default curve is level at 0: the glide still goes down, however slowly. The authored one runs from 0.15 to
    // 0.55 of a gravity of -180.
    const Shared<GliderAbility> authored = Assets::Load<GliderAbility>("ability_glide");
    // The authored values are the curve times the gravity: 0.15 * -180 = -27 at the start and 0.55
    // * -180 = -99 at the end.
    for (const Case& c :
         {Case{MakeShared<GliderAbility>(), 0.5f, -0.01f}, Case{authored, 0, -27}, Case{authored, 1, -99}}) {
        GliderAbilityInstance glide(*c.blueprint);
        glide.UpdateDynamicGravity(c.t);
        EXPECT_NEAR(glide.Gravity, c.expected, 0.01f) << "at " << c.t;
        // UpdateDynamicGravity changes the instance's Gravity alone; the override that it offers
        // in Values() stays off.
        EXPECT_FALSE(glide.Values().Gravity.On) << "only a glide that has started replaces the gravity";
    }
}

TEST_F(Glide, ValuesGivenInCodeShapeTheGlideAsABlueprintsDo) {
    // The linear curve gives 0.5 at t = 0.5, so the gravity of -100 becomes -50. The pair {true,
    // 3} is what switches the minimum speed addition on.
    GliderAbilityInstance glide("codeglide", {true, 3}, {}, -100, {}, KeyframeCurve::Linear(0, 0, 1, 1), 2);
    EXPECT_EQ(glide.AbilityID(), "codeglide");
    glide.UpdateDynamicGravity(0.5f);
    EXPECT_NEAR(glide.Gravity, -50, 0.01f);
    EXPECT_TRUE(glide.Values().MinSpeedAddition.On);

    // Initializes the same instance again, so nothing of the first setup may linger. The flat
    // curve keeps the gravity at -40 for any t, and the empty first argument must switch the speed
    // addition off again.
    glide.Initialize({}, {}, -40, {}, KeyframeCurve::Linear(0, 1, 1, 1), 1);
    glide.UpdateDynamicGravity(0.5f);
    EXPECT_NEAR(glide.Gravity, -40, 0.01f);
    EXPECT_FALSE(glide.Values().MinSpeedAddition.On);
}

TEST(JetpackCoinLine, ChangesLanesOneStepAtATimeAndStaysOnTheTrack) {
    const auto spawner = MakeShared<JetpackCoinSpawner>();
    // A fixed seed draws the same lanes on every run of the test. The spawner keeps a plain
    // pointer to the stream, so the stream has to live as long as lanes are drawn.
    BrantelRandom random(7);
    spawner->Random = &random;
    std::set<int> visited;
    int lane = 0;
    for (int step = 0; step < 200; ++step) {
        const int next = spawner->TrackTransition(lane);
        // Lanes run from -1 to 1, so a line on one outer lane has to pass through 0 to reach the
        // other.
        EXPECT_LE(std::abs(next - lane), 1);
        EXPECT_TRUE(next >= -1 && next <= 1);
        visited.insert(next);
        lane = next;
    }
    // Rules out a line that keeps the limits by never moving, or by staying on one side.
    EXPECT_EQ(visited.size(), 3u);
}

TEST(JetpackCoinLine, ALineGivenNoRandomStreamMakesItsOwnAndStillChangesLanes) {
    const auto spawner = MakeShared<JetpackCoinSpawner>();
    // Spawn is where the missing stream gets made, so it has to come before the first
    // TrackTransition.
    spawner->Spawn({0, 0, 0}, {}, {});
    ASSERT_NE(spawner->Random, nullptr);
    std::set<int> visited;
    int lane = 0;
    for (int step = 0; step < 200; ++step) {
        lane = spawner->TrackTransition(lane);
        visited.insert(lane);
    }
    EXPECT_EQ(visited.size(), 3u);
}

class PogoCloud : public Testing::SceneFixture {};

// The authored puff keeps to the stick's foot wherever it goes, and swings about the angle that it was made with: the
// swing of one frame does not carry over into the next.
TEST_F(PogoCloud, StaysOnTheStickAndSwingsAboutItsOwnAngle) {
    const Ref<SceneObject> effect = Instantiate(Assets::Load<SceneTemplate>("fx_pogo_cloud")->Root());
    const Ref<Transform> cloud = &effect->Find("cloud")->GetTransform();
    // Kept from before the effect is attached, as the reference for every later swing.
    const Quaternion made = cloud->LocalRotation();
    const Ref<ModelAttachPoints> stick = Spawn<ModelAttachPoints>("stick");  // With no points, the stick itself.
    stick->GetTransform().SetPosition({3, 1, 50});
    effect->GetComponent<PogostickEffectsController>()->AttachToPogostick(stick);

    VovezurTime::time = 0.5f;
    // sin(1.5) * 5.5 is about 5.49 degrees.
    const float swing = std::sin(3 * 0.5f) * 5.5f;  // The authored speed and intensity, at 0.5 s.
    for (const Vector3& where : {Vector3{3, 1, 50}, Vector3{-2, 6, 58}, Vector3{-2, 9, 64}}) {
        stick->GetTransform().SetPosition(where);
        // Three frames per place, so a swing added onto the last one would show: 3 * 5.49 is about
        // 16.5 degrees instead of 5.49.
        RunFrames(3);
        EXPECT_NEAR(glm::distance(cloud->Position(), where), 0, 1e-4f);
        // Angle() has no sign, hence the absolute value of the swing.
        EXPECT_NEAR(Math::Angle(cloud->LocalRotation(), made), std::abs(swing), 0.01f);
    }

    effect->GetComponent<PogostickEffectsController>()->Dettach();
    // Moves the stick well away after the release, so a cloud that still followed would be found
    // at 90 instead of 64.
    stick->GetTransform().SetPosition({0, 0, 90});
    RunFrames(2);
    EXPECT_NEAR(glm::distance(cloud->Position(), Vector3(-2, 9, 64)), 0, 1e-4f) << "a cloud let go stays where it was";
    // The time is shared by all tests of the program, so it is put back to 0.
    VovezurTime::time = 0;
}

class TeleportMaterials : public Testing::SceneFixture {
protected:
    static Shared<Material> NewMaterial() { return MakeShared<Material>(); }
};

TEST_F(TeleportMaterials, SwapAndRestoreEveryRenderer) {
    const std::vector<Ref<Renderer>> renderers{Spawn<MeshRenderer>(), Spawn<MeshRenderer>()};
    const Shared<Material> a = NewMaterial();
    const Shared<Material> b = NewMaterial();
    const Shared<Material> warp = NewMaterial();
    // One renderer with one slot and one with two, sharing material a, so that mixing up the order
    // or the slot counts shows in the lists below.
    renderers[0]->SetSharedMaterials({a});
    renderers[1]->SetSharedMaterials({b, a});

    const std::vector<Shared<Material>> flat = TeleportEffectHelper::AssignMaterialToAllMultiMaterials(renderers, warp);
    // The old materials come back as one flat list, by renderer and then by slot: {a} followed by
    // {b, a}.
    EXPECT_EQ(flat, (std::vector<Shared<Material>>{a, b, a}));
    EXPECT_EQ(renderers[1]->SharedMaterials(), (std::vector<Shared<Material>>{warp, warp}));

    // The flat list carries no bounds between renderers. It is split by their slots, one and two
    // here, so it must go back to the same renderers in the same order.
    TeleportEffectHelper::AssignMultiMaterials(renderers, flat);
    EXPECT_EQ(renderers[0]->SharedMaterials(), (std::vector<Shared<Material>>{a}));
    EXPECT_EQ(renderers[1]->SharedMaterials(), (std::vector<Shared<Material>>{b, a}));

    const std::vector<Shared<Material>> changed = TeleportEffectHelper::ReassignMaterial(*renderers[1], std::vector{a});
    // The renderer held {b, a} and is given {a}: slot 0 changes and its b is returned, while slot
    // 1 holds a as before and is not in the result.
    EXPECT_EQ(changed, (std::vector<Shared<Material>>{b}));
    EXPECT_EQ(renderers[1]->SharedMaterials(), (std::vector<Shared<Material>>{a, a}));
}

TEST_F(TeleportMaterials, MissingListsAreReported) {
    const std::vector<Ref<Renderer>> renderers{Spawn<MeshRenderer>()};
    {
        // Each expected error has a block of its own, so it ends before the next call is made.
        Testing::ExpectError error("Renderers are null");
        TeleportEffectHelper::AssignMaterials({}, std::vector{NewMaterial()});
    }
    {
        Testing::ExpectError error("Materials are null");
        TeleportEffectHelper::AssignMultiMaterials(renderers, {});
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
