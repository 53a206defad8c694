/*
 * Exercises the authoring helpers on live scene objects: a camera that turns around a pivot, two
 * managers that hold the quick-play section and the quick-play chunk, and three components filled
 * from a JSON template. The camera tests call Turn directly with a drag and a time step, and run
 * whole frames where the component's own update is the subject. The quick-play tests ask whether
 * something can be assigned, try to assign it and then read QuickPlayAsset. Their steps build on
 * what the earlier ones left in the manager, so their order matters.
 */
#include "tools/authoring/small_tools.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/section_kinds.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/quick_play_chunk_manager.h"

namespace Brantel::Vovezur {
namespace {

class SmallToolsTest : public Testing::SceneFixture {
protected:
    // Puts the camera ten units from its pivot along z, with x and y at 0, so a sideways turn
    // shows in x, a vertical one in y, and the distance stays 10. Every call makes a new pair, so
    // no case starts from the rotation of the one before.
    Ref<RotateAroundObject> MakeCamera() {
        const Ref<SceneObject> pivot = SceneObject::Create("pivot");
        const Ref<SceneObject> camera = SceneObject::Create("camera");
        camera->GetTransform().SetLocalPosition({0, 0, -10});
        const Ref<RotateAroundObject> rotate = camera->AddComponent<RotateAroundObject>();
        rotate->_pivot = &pivot->GetTransform();
        return rotate;
    }
};

TEST_F(SmallToolsTest, ADragTurnsTheCameraAroundThePivotAndTheFlagsReverseIt) {
    // Sideways drags go about the vertical axis: the sign of the camera's x tells the direction.
    const std::vector<std::tuple<bool, float, float>> cases = {
        {false, 5, -1}, {true, 5, 1}, {false, -5, 1}, {true, -5, -1}};
    for (const auto& [inverted, drag, side] : cases) {
        const Ref<RotateAroundObject> rotate = MakeCamera();
        rotate->_invertMouseX = inverted;
        rotate->Turn({drag, 0}, 1.0f / 60);
        const Vector3 position = rotate->GetTransform().Position();
        // A camera that had not moved would have x at 0 and count as -1; the two cases that expect
        // 1 rule that out. For example, a drag of 5 ends at negative x, and the same drag with the
        // flag set ends at positive x.
        EXPECT_EQ(position.x > 0 ? 1 : -1, side) << inverted << " " << drag;
        EXPECT_NEAR(glm::length(position), 10, 1e-4) << "the camera keeps its distance";
    }

    const Ref<RotateAroundObject> tilted = MakeCamera();
    tilted->_invertMouseY = true;
    const Ref<RotateAroundObject> plain = MakeCamera();
    tilted->Turn({0, 5}, 1.0f / 60);
    plain->Turn({0, 5}, 1.0f / 60);
    EXPECT_NEAR(tilted->GetTransform().Position().y, -plain->GetTransform().Position().y, 1e-4);
    // Two cameras that both stayed at y = 0 would also pass the mirror check above, so this shows
    // that the drag really moved them.
    EXPECT_NE(plain->GetTransform().Position().y, 0);
}

TEST_F(SmallToolsTest, NothingTurnsWithoutAPivotOrWhileTheGameIsPaused) {
    const Ref<RotateAroundObject> lonely = MakeCamera();
    lonely->_pivot = nullptr;
    lonely->_autoRotate = true;
    // Auto-rotation is on, so only the null pivot can keep this camera in place while its update
    // runs.
    RunFrames(5);
    EXPECT_EQ(lonely->GetTransform().Position(), Vector3(0, 0, -10));

    // With no button held, a drag-driven camera stays; a paused game's frames take no time from the auto-rotation.
    const Ref<RotateAroundObject> idle = MakeCamera();
    RunFrames(5);
    EXPECT_EQ(idle->GetTransform().Position(), Vector3(0, 0, -10));
    const Ref<RotateAroundObject> automatic = MakeCamera();
    automatic->_autoRotate = true;
    automatic->_invertMouseX = true;
    // A step of zero stands for a paused frame. The automatic camera must still be at its start
    // afterwards, because the comparison below turns it and the reference from the same place.
    automatic->Turn({0, 0}, 0);
    EXPECT_EQ(automatic->GetTransform().Position(), Vector3(0, 0, -10));
    // The inversion flags leave the auto-rotation alone.
    const Ref<RotateAroundObject> reference = MakeCamera();
    reference->_autoRotate = true;
    automatic->Turn({0, 0}, 1);
    reference->Turn({0, 0}, 1);
    EXPECT_NEAR(glm::distance(automatic->GetTransform().Position(), reference->GetTransform().Position()), 0, 1e-4);
    // Equal positions would also result if neither camera had turned, so the distance from the
    // start is checked too.
    EXPECT_GT(glm::distance(automatic->GetTransform().Position(), Vector3(0, 0, -10)), 0.1f);
}

TEST_F(SmallToolsTest, TheQuickPlaySectionIsAnAssetAndAssigningItAgainChangesNothing) {
    // Has to come before the first GetOrCreateAsset, which makes the asset that this call looks
    // for.
    EXPECT_FALSE(QuickPlaySectionConfigManager::HasAsset());
    const Ref<QuickPlaySectionConfigManager> manager = QuickPlaySectionConfigManager::GetOrCreateAsset();
    EXPECT_EQ(manager->GetObject().Name(), "Debug_QuickPlay_SectionConfig");
    EXPECT_EQ(QuickPlaySectionConfigManager::GetOrCreateAsset(), manager);

    const auto section = MakeShared<SectionSequentialConfig>();
    EXPECT_TRUE(manager->IsAssignaleFromObject(section));
    EXPECT_TRUE(manager->TryAssignFromObject(section));
    // The result tells whether the held section changed, not whether the argument was acceptable:
    // the same section is assignable, yet a second assignment returns false.
    EXPECT_FALSE(manager->TryAssignFromObject(section));
    EXPECT_EQ(manager->QuickPlayAsset(), Shared<SectionConfig>(section));

    // Neither a scene object nor another kind of asset holds a section.
    const Ref<SceneObject> object = SceneObject::Create("chunk");
    EXPECT_FALSE(manager->IsAssignaleFromObject(*object));
    EXPECT_FALSE(manager->TryAssignFromObject(*object));
    EXPECT_FALSE(manager->TryAssignFromObject(MakeShared<TextAsset>("text")));
    EXPECT_EQ(manager->QuickPlayAsset(), Shared<SectionConfig>(section));
    // With the asset already there, CreateInstance hands back the existing manager instead of a
    // second one.
    EXPECT_EQ(QuickPlaySectionConfigManager::CreateInstance(), manager);
    EXPECT_EQ(&QuickPlaySectionConfigManager::GetAssetType(), &TypeOf<SectionConfig>());
}

TEST_F(SmallToolsTest, TheQuickPlayChunkIsTakenFromItsObjectOrGivenItself) {
    const Ref<QuickPlayChunkManager> manager = QuickPlayChunkManager::CreateInstance();
    EXPECT_EQ(manager->GetObject().Name(), "Debug_QuickPlay_Chunk");
    // Spawns an object with a chunk and the two components listed beside it, and returns the
    // chunk. The doubled braces are how fmt writes literal ones; only the name is filled in.
    const auto chunk = [this](const char* name) {
        return SpawnJson(fmt::format(R"({{ "name": "{}", "components": {{ "VovezurChunk": {{}},
                                       "ChunkThemeAssetRenderer": {{}}, "ChunkTrackHandler": {{}} }} }})",
                                     name))
            ->GetComponent<Chunk>();
    };
    const Ref<Chunk> first = chunk("first");
    const Ref<Chunk> second = chunk("second");

    EXPECT_TRUE(manager->IsAssignaleFromObject(first->GetObject()));
    EXPECT_TRUE(manager->TryAssignFromObject(first->GetObject()));
    EXPECT_EQ(manager->QuickPlayAsset(), first);
    // A chunk handed over as itself, rather than by its object.
    EXPECT_TRUE(manager->IsAssignaleFromObject(second));
    EXPECT_TRUE(manager->TryAssignFromObject(second));
    EXPECT_FALSE(manager->TryAssignFromObject(second));
    EXPECT_EQ(manager->QuickPlayAsset(), second);

    // An object without a chunk clears it; a component or an asset that is no chunk leaves it.
    const Ref<SceneObject> bare = SceneObject::Create("bare");
    // A transform is a component, not the object that owns it, so it is turned down without a look
    // at its object, and the chunk held so far stays.
    const Ref<Transform> transform = &bare->GetTransform();
    EXPECT_FALSE(manager->IsAssignaleFromObject(transform));
    EXPECT_FALSE(manager->TryAssignFromObject(transform));
    EXPECT_FALSE(manager->TryAssignFromObject(MakeShared<TextAsset>("text")));
    EXPECT_EQ(manager->QuickPlayAsset(), second);
    EXPECT_FALSE(manager->IsAssignaleFromObject(*bare));
    // True although the object was just reported as not assignable: the held chunk goes from
    // second to null, and that counts as a change. Callers can't read a true result as "a chunk is
    // now set".
    EXPECT_TRUE(manager->TryAssignFromObject(*bare));
    EXPECT_EQ(manager->QuickPlayAsset(), nullptr);
}

TEST_F(SmallToolsTest, TheAuthoringOnlyComponentsLoadTheirFieldsFromATemplate) {
    const Ref<SceneObject> object = SpawnJson(R"({ "name": "baker", "components": {
        "RotatingSpriteSheetGenerator": {},
        "FlyingCurrencyModelBaker": { "RemakeAtlas": true, "SpriteName": "coin", "AmountOfSprites": 12,
                                      "SpriteSideSize": 64 },
        "MaterialPermutationTester": { "_shader": "unlit" } } })");
    EXPECT_NE(object->GetComponent<Scenes::FlyingScene::RotatingSpriteSheetGenerator>(), nullptr);
    const Ref<Scenes::FlyingScene::FlyingCurrencyModelBaker> baker =
        object->GetComponent<Scenes::FlyingScene::FlyingCurrencyModelBaker>();
    // Stops the test here if the component is missing, since the checks below dereference it.
    ASSERT_NE(baker, nullptr);
    EXPECT_TRUE(baker->RemakeAtlas);
    EXPECT_EQ(baker->SpriteName, "coin");
    EXPECT_EQ(baker->AmountOfSprites, 12);
    EXPECT_EQ(baker->SpriteSideSize, 64);
    EXPECT_NE(object->GetComponent<Common::MaterialTest::MaterialPermutationTester>(), nullptr);
}

}  // namespace
}  // namespace Brantel::Vovezur
