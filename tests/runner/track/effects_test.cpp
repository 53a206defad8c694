/*
 * Spawns small objects from inline JSON or loaded templates, lets frames or seconds run, and reads
 * back transforms, meshes, materials, pools and fog. One fixture works on a scene with a
 * TimeBehavior in it; the other needs Boot() at the start of its tests, which use the fog, camera
 * or main character of the running game. Where timing matters, the tests check both sides of the
 * moment or call the update themselves.
 */
#include <fmt/core.h>

#include <set>
#include <string_view>
#include <vector>

#include "app/scenes/shared_scene_context.h"
#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "core/time/time_behavior.h"
#include "core/time/vovezur_time.h"
#include "platform/render/atmosphere.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_environment_modifier.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/effects/background/skybox_color_modifier.h"
#include "runner/track/effects/legendary_prefab.h"
#include "runner/track/effects/meshes/mesh_sequence.h"
#include "runner/track/effects/shader_constants.h"
#include "runner/track/effects/shadow_effect_controller.h"
#include "runner/track/effects/theme_effect.h"
#include "runner/track/pads/character_trigger.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class TrackEffects : public SceneFixture {
protected:
    TrackEffects() { Spawn<TimeBehavior>(); }
};

TEST(ShaderKeywordList, HoldsEveryKeywordOnceButTheTextureScale) {
    std::set<std::string_view> keywords;
    for (const ShaderKeyword& keyword : ShaderKeywords::All)
        keywords.insert(keyword.keyword);
    // Equal strings merge in the set, so this counts distinct keywords; adding one to the list
    // means raising the 19.
    EXPECT_EQ(keywords.size(), 19u);
    EXPECT_FALSE(keywords.contains(ShaderKeywords::UV_SCALE_ENABLED.keyword));
    EXPECT_EQ(ShaderKeywords::All.front().keyword, ShaderKeywords::VERTEX_COLORS.keyword);
    EXPECT_EQ(ShaderKeywords::All.back().keyword, ShaderKeywords::FADE_MODE_MULTIPLY.keyword);
}

TEST_F(TrackEffects, AShadowSpreadsAndFadesWithHeightAndVanishesOverNothing) {
    // The box is 2 high around y -1, so the ground's surface lies at 0 and the runner hangs 20
    // above it.
    const auto world = SpawnJson(R"({ "children": {
        "floor": { "layer": "Ground", "components": { "BoxCollider": { "center": [0, -1, 0], "size": [10, 2, 10] } } },
        "runner": { "position": [0, 20, 0] },
        "shadow": { "mesh": "track_bush", "materials": "shade", "components": {
            "ShadowEffectController": { "raycastShadowPositioning": true, "characterCenter": "runner" } } } } })");
    const auto shadow = world->Find("shadow");
    RunFrames();
    // At this height one amount works both ways: the scale is 1 + 0.364 and the alpha 1 - 0.364.
    EXPECT_NEAR(shadow->GetTransform().LocalScale().x, 1.364f, 1e-3);
    EXPECT_NEAR(shadow->GetComponent<Renderer>()->SharedMaterial()->MainColor().a, 0.636f, 1e-3);

    // The floor is 10 wide around 0 and ends at x 5, so at 50 there is nothing below the runner.
    world->Find("runner")->GetTransform().SetPosition({50, 20, 0});
    RunFrames();
    EXPECT_EQ(shadow->GetTransform().LocalScale(), Math::kZero);
}

TEST_F(TrackEffects, AMeshAnimationThatDoesNotLoopEndsOnItsLastMesh) {
    // The raw string needs its json delimiter: in SetActive(false) the closing bracket is followed
    // by a quote, and that pair would end a plain raw string.
    const auto gull = SpawnJson(R"json({ "mesh": "town_gull_0", "components": { "MeshAnimation": {
        "meshes": ["town_gull_0", "town_gull_1", "town_gull_2"], "looping": false, "randomStart": false,
        "onEnded": "SceneObject.SetActive(false)" } } })json");
    ASSERT_TRUE(RunUntil([&] { return !gull->IsActiveSelf(); }));
    EXPECT_EQ(gull->GetComponent<MeshRenderer>()->SharedMesh(), Assets::Load<Mesh>("town_gull_2"));

    // With one mesh, or none, it ends after its delay, looping or not.
    for (const char* meshes : {R"(["town_gull_1"])", "[]"}) {
        // fmt reads single braces as placeholders, so the JSON's own braces are doubled and the
        // one single pair receives the list of meshes.
        const auto still = SpawnJson(fmt::format(R"json({{ "mesh": "town_gull_0", "components": {{ "MeshAnimation": {{
            "meshes": {}, "startDelay": 0.1, "onEnded": "SceneObject.SetActive(false)" }} }} }})json",
                                                 meshes));
        ASSERT_TRUE(RunUntil([&] { return !still->IsActiveSelf(); })) << meshes;
    }
}

TEST_F(TrackEffects, AMorpherBlendsItsOwnCopyAndStopsAtTheLastTarget) {
    const auto pennant = SpawnJson(R"({ "mesh": "town_pennant_0", "components": {
        "MeshMorpher": { "morphTargets": ["town_pennant_0", "town_pennant_2"] } } })");
    // The tip is the vertex furthest along x, and its height tells how far the blend has gone: -3
    // on the first target and 3 on the last, so halfway gives -3 + 0.5 * 6 = 0.
    const auto tipHeight = [&](float position) {
        pennant->GetComponent<MeshMorpher>()->SetMorph(position);
        const auto vertices = pennant->GetComponent<MeshRenderer>()->SharedMesh()->Vertices();
        return std::ranges::max(vertices, {}, [](const MeshVertex& vertex) { return vertex.position.x; }).position.y;
    };
    EXPECT_NEAR(tipHeight(0.5f), 0, 0.01);
    EXPECT_NEAR(tipHeight(5), 3, 0.01);
    // Coming back to -3 after the other blends shows that they wrote to the morpher's copy and
    // left the target meshes alone.
    EXPECT_NEAR(tipHeight(0), -3, 0.01);
}

TEST_F(TrackEffects, ABoundsExpanderPutsItsBoxAroundTheCentre) {
    // As the town's pennant is laid out: it waves about its pole, so its box must reach below its axis too.
    const auto pennant = SpawnJson(R"({ "mesh": "town_pennant_0", "components": {
        "MeshBoundsExpander": { "finalCenter": [7, 0, 0], "finalSize": [14, 8, 2] },
        "MeshMorpher": { "morphTargets": ["town_pennant_0", "town_pennant_2"], "animate": true } } })");
    RunFrames(3);
    const Bounds bounds = pennant->GetComponent<MeshRenderer>()->SharedMesh()->LocalBounds();
    // The centre minus and plus half the size: along x 7 - 7 = 0 and 7 + 7 = 14, while the morpher
    // keeps changing the mesh.
    EXPECT_EQ(bounds.min, Vector3(0, -4, -1));
    EXPECT_EQ(bounds.max, Vector3(14, 4, 1));
}

TEST_F(TrackEffects, AFlightsPuffGoesBackToItsPoolOnceItHasBurst) {
    const Ref<SpawnPool> pool = PoolManager::Pools().GetOrCreate("CharacterEffects");
    const Ref<SceneObject> prefab = Assets::Load<SceneTemplate>("fx_flight_puff")->Root();
    const Ref<SceneObject> puff = pool->Spawn(prefab);
    RunSeconds(1);
    EXPECT_TRUE(pool->IsSpawned(puff));
    RunSeconds(0.3);
    EXPECT_FALSE(pool->IsSpawned(puff));
    // Taken out again, it waits its full time once more.
    const Ref<SceneObject> again = pool->Spawn(prefab);
    // A clock carried over from the first use would run out during this second.
    RunSeconds(1);
    EXPECT_TRUE(pool->IsSpawned(again));
}

TEST_F(TrackEffects, ASetPiecePlaysIsPassedAndReturnsAheadAcrossAWorldReset) {
    const auto parent = SceneObject::Create("pieces");
    const auto shelf = SceneObject::Create("shelf");
    // Under a switched-off parent the prefab stays inactive in the scene and serves as a template;
    // the piece to watch is the copy below the other parent.
    shelf->SetActive(false);
    const auto prefab =
        SpawnJson(R"({ "components": { "LegendaryPrefabBehaviour": { "disableWhileNotTriggered": true } } })", shelf);
    LegendaryPrefabInstance piece(*parent, {prefab, 10, 11, 300, 100});
    const auto shown = parent->Child(0);
    piece.UpdateTime(1, 700);
    EXPECT_FALSE(shown->IsActiveSelf());
    // The world moves back by 500, so 201 is the old 701, one unit beyond the call at 700 that
    // left the piece hidden.
    piece.WorldRepositioned(500);
    piece.UpdateTime(1, 201);
    EXPECT_TRUE(shown->IsActiveSelf());
    piece.UpdateTime(1, 601);
    EXPECT_FALSE(shown->IsActiveSelf());
    // At the later time the piece stands ahead of the runner again, by 1000: 2000 + 1000 = 3000.
    piece.UpdateTime(10.5f, 2000);
    EXPECT_EQ(shown->GetTransform().Position().z, 3000);
}

class ThemeEffects : public GameFixture {};

TEST_F(ThemeEffects, AResetRestoresTheFogAtOnceAndLetsARunningSkyBlendGoOnToItsTarget) {
    Boot();
    const Color fog = Atmosphere::Current().fogColor;
    const auto modifier =
        SpawnJson(R"({ "components": { "SkyboxColorModifier": { "targetFogColor": "#000000", "duration": 2 } } })");
    modifier->GetComponent<SkyboxColorModifier>()->OnChangeColor();
    RunSeconds(1);
    EXPECT_NE(Atmosphere::Current().fogColor, fog);
    modifier->GetComponent<SkyboxColorModifier>()->ResetValues();
    // No frame runs between the reset and this check, so the fog has to be put back within the
    // call itself.
    EXPECT_EQ(Atmosphere::Current().fogColor, fog);
    // With the second before, this makes 2.5 seconds, more than the duration of 2, so the blend
    // has had time to reach black.
    RunSeconds(1.5);
    EXPECT_EQ(Atmosphere::Current().fogColor, Color(0, 0, 0, 1));
}

// Leaving a tunnel, the runner passes its exit gate, which lifts the camera on the way through and keeps its aim.
TEST_F(ThemeEffects, ATunnelsExitGateLiftsTheCameraWhileTheRunnerIsInsideIt) {
    Boot();
    // The chunk is laid so that this z falls 628 along it: the gate is 700 - 580 = 120 deep, and
    // 40% of that is the 48 added to 580.
    const float runnerZ = MainCharacterMotor()->WorldBodyCenterPosition().z;
    const Ref<SceneObject> chunk = Instantiate(Assets::Load<SceneTemplate>("chunk_tunnel_coins")->Root());
    // The gate reaches from 580 to 700 along the chunk; the runner stands at 40% of it.
    chunk->GetTransform().SetPosition({0, 0, runnerZ - 580 - 48});
    const Ref<CharacterTrigger> gate = chunk->FindDescendant("exitGate")->GetComponent<CharacterTrigger>();
    ASSERT_TRUE(gate);
    CameraEnvironmentModifier& environment = *SharedSceneContext::Current()->MainCamera()->EnvironmentModifier();
    // Hands Apply a fresh context with the camera at height 30, so no call sees an earlier change;
    // an empty result means that Apply returned false.
    const auto shaped = [&environment] {
        CameraContext context;
        context.Position = {0, 30, 0};
        return environment.Apply(context) ? std::optional(context) : std::nullopt;
    };
    ASSERT_FALSE(shaped());

    gate->OnCharacterEnter.Invoke(MainCharacterMotor());
    const std::optional<CameraContext> inside = shaped();
    ASSERT_TRUE(inside);
    // The camera rises from 30 to 35, and the focus offset of -5 takes the same amount off again,
    // so the aim stays level.
    EXPECT_FLOAT_EQ(inside->Position.y, 35);
    EXPECT_FLOAT_EQ(inside->FocusOffset.y, -5);
    gate->OnCharacterExit.Invoke(MainCharacterMotor());
    EXPECT_FALSE(shaped());
    chunk->Destroy();
}

TEST_F(ThemeEffects, SegmentsLeapAheadAndTakeTheRunnersTrail) {
    Boot();
    const auto snow = SpawnJson(R"({
        "components": { "ThemeEffectTextureIndent": { "segmentSize": 100, "offset": [0, 5, 0],
            "rendererSegmentA": "segmentA", "rendererSegmentB": "segmentB", "materialSegmentA": "toy", "materialSegmentB": "toy" } },
        "children": { "segmentA": { "mesh": "track_bush" }, "segmentB": { "mesh": "track_bush" }, "staticSegment": {} } })");
    const auto first = snow->Find("segmentA");
    const auto second = snow->Find("segmentB");
    const auto effect = snow->GetComponent<ThemeEffect>();
    const auto motor = MainCharacterMotor();
    motor->Teleport(Math::kZero);
    motor->IsActive = true;
    effect->Initialize(&motor->GetTransform());
    effect->UpdateEffect();
    // The same variable is read again after the next update without being fetched anew, so it has
    // to look onto the texture's live bytes, not a snapshot.
    const auto trail = first->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_IndentTex")->Bytes();
    EXPECT_EQ(std::ranges::count_if(trail, [](uint8_t depth) { return depth > 0; }), 1);

    // The first segment is centred on z 0 and 100 long, so it ends at 50. With the runner beyond
    // it, it leaps over the second by two lengths, to 0 + 2 * 100 = 200, and its trail is wiped.
    motor->Teleport({0, 0, 80});
    effect->UpdateEffect();
    EXPECT_NEAR(first->GetTransform().Position().z, 200, 0.01);
    EXPECT_EQ(std::ranges::max(trail), 0);

    motor->IsActive = false;
    snow->Destroy();
    RunFrames(2);
    // The children go with their parent, and a reference to a destroyed object tests as false.
    EXPECT_FALSE(second);
}

// The runner's place over a segment picks the pixel it presses, and its height over the segment how hard.
TEST_F(ThemeEffects, TheRunnersPlaceAndHeightPickThePixelAndTheDepthOfTheTrail) {
    Boot();
    // Columns and rows run against the track's axes: 20 to the right lowers the column from 8 to
    // 4, and 10 ahead lowers the row from 7 to 6, which gives pixel 6 * 16 + 4 = 100.
    struct Case {
        Vector3 runner;
        int pixel;  // y * 16 + x, or -1 for none
        int depth;  // of 255
    };
    // The segment stands at height 5 and z 0, 100 long on a track 64 wide; a frame of 0.05 s presses 0.4 at full
    // strength.
    const Case cases[] = {
        {{0, 0, 0}, 7 * 16 + 8, 102},        // centre, below the segment: full strength
        {{0, 5.5f, 0}, 7 * 16 + 8, 51},      // half a unit above it: half
        {{0, 6, 0}, -1, 0},                  // a unit above it: nothing
        {{20, 0, 10}, 6 * 16 + 4, 102},      // right and ahead
        {{-20, 0, -20}, 11 * 16 + 11, 102},  // left and behind
        {{100, 0, 0}, -1, 0},                // off the track's width
    };
    for (const Case& c : cases) {
        const auto snow = SpawnJson(R"({
            "components": { "ThemeEffectTextureIndent": { "segmentSize": 100, "offset": [0, 5, 0],
                "rendererSegmentA": "segmentA", "rendererSegmentB": "segmentB", "materialSegmentA": "toy", "materialSegmentB": "toy" } },
            "children": { "segmentA": { "mesh": "track_bush" }, "segmentB": { "mesh": "track_bush" }, "staticSegment": {} } })");
        const auto motor = MainCharacterMotor();
        motor->Teleport({0, 0, 0});
        motor->IsActive = true;
        const auto first = snow->Find("segmentA");
        const auto effect = snow->GetComponent<ThemeEffect>();
        effect->Initialize(&motor->GetTransform());
        motor->GetTransform().SetPosition(c.runner);
        // Set by hand with no frame before the update that could replace it, because the depth
        // depends on the frame's time: 0.4 * 255 = 102 at full strength, and half of that is 51.
        VovezurTime::deltaTime = 0.05f;
        effect->UpdateEffect();
        const auto trail = first->GetComponent<Renderer>()->SharedMaterial()->GetTexture("_IndentTex")->Bytes();
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(trail.size()); ++i) {
            if (trail[i] > 0) lit.push_back(i);
        }
        if (c.pixel < 0) {
            EXPECT_TRUE(lit.empty()) << c.runner.x << "," << c.runner.y << "," << c.runner.z;
        } else {
            // Has to stop the test on a mismatch, since the next line uses the pixel as an index
            // into the trail.
            ASSERT_EQ(lit, std::vector<int>{c.pixel}) << c.runner.x << "," << c.runner.y << "," << c.runner.z;
            EXPECT_NEAR(trail[c.pixel], c.depth, 1);
        }
        motor->IsActive = false;
        snow->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Brantel::Testing
