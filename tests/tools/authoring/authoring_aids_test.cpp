#include "tools/authoring/authoring_aids.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/current_chunk_finder.h"
#include "tools/authoring/depth_sorted_gizmos.h"

namespace Brantel::Vovezur {
namespace {

using AuthoringAidsTest = Testing::SceneFixture;

TEST(Snappable, PositionsSnapToTheCellsAndHalvesGoToTheEvenCell) {
    struct Case {
        Vector3 point;
        bool halfY;
        bool halfZ;
        Vector3 snapped;
    };
    const std::vector<Case> cases = {
        {{29.9f, 21, 16.875f}, false, false, {20, 28, 22.5f}},
        {{30, 0, 0}, false, false, {40, 0, 0}},
        {{50, 0, 0}, false, false, {40, 0, 0}},
        {{0, 10.5f, 0}, true, false, {0, 14, 0}},
        {{0, 3.5f, 0}, true, false, {0, 0, 0}},
        {{0, 0, 8.4375f}, false, true, {0, 0, 11.25f}},
    };
    for (const Case& each : cases) {
        const Vector3 snapped = Snappable::Snap(each.point, true, true, true, each.halfZ, each.halfY);
        EXPECT_EQ(snapped, each.snapped) << each.point.x << " " << each.point.y << " " << each.point.z;
    }
    EXPECT_EQ(Snappable::Snap({29.9f, 21, 16.875f}, false, true, false, false, false), Vector3(29.9f, 28, 16.875f));
}

TEST_F(AuthoringAidsTest, ChildrenAreLaidOutInTheOrderOfTheirNames) {
    const Ref<SceneObject> root = SceneObject::Create("row");
    for (const char* name : {"b", "a", "c"})
        SceneObject::Create(name, root);
    root->AddComponent<AutoLayoutChildren>()->LayoutChildren();
    std::vector<std::string> names;
    std::vector<float> xs;
    for (const Ref<SceneObject>& child : root->Children()) {
        names.push_back(child->Name());
        xs.push_back(child->GetTransform().LocalPosition().x);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(xs, (std::vector<float>{0, 200, 400}));
    EXPECT_EQ(AutoLayoutChildren::GetAutoLayoutRoot(), root->GetComponent<AutoLayoutChildren>());
}

TEST(EntityGizmosSetting, EveryKindHasAnEntryAndTheFirstCustomOneWins) {
    EXPECT_EQ(EntityGizmosSetting{}.GetSettings().Count(), 14);
    EntityGizmosSetting setting;
    setting.CustomEntityGizmos = {{.EntityType = EntityGameType::Ramp, .Solid = false},
                                  {.EntityType = EntityGameType::Ramp, .Show = false}};
    const OrderedMap<EntityGameType, EntityGizmos> all = setting.GetSettings();
    EXPECT_FALSE(all.GetOrDefault(EntityGameType::Ramp).Solid);
    EXPECT_TRUE(all.GetOrDefault(EntityGameType::Ramp).Show);
    EXPECT_EQ(all.GetOrDefault(EntityGameType::Bush).EntityType, EntityGameType::Unknown);
    EXPECT_FALSE(setting.TryGetEntityGizmos(EntityGameType::Gate));
}

TEST(DepthSortedGizmos, CommandsSortByTheirDistanceAndABatchLetsThemGo) {
    DepthSortedGizmos::DrawSphere({0, 0, 30}, 1, Color::White());
    DepthSortedGizmos::DrawCube({0, 0, 10}, {1, 1, 1}, Color(0.4f, 0.4f, 0.4f, 0.8f));
    std::vector<DepthSortedGizmos::Command>& commands = DepthSortedGizmos::Commands();
    ASSERT_EQ(commands.size(), 2u);
    for (DepthSortedGizmos::Command& command : commands)
        command.Transform(Matrix4(1));
    EXPECT_EQ(DepthSortedGizmos::CompareCommands(commands[1], commands[0]), -1);
    EXPECT_EQ(DepthSortedGizmos::CompareCommands(commands[0], commands[0]), 0);
    EXPECT_FLOAT_EQ(commands[1].OutlineColor().a, 1.0f);
    DepthSortedGizmos::BatchDraw();
    EXPECT_TRUE(DepthSortedGizmos::Commands().empty());
}

TEST(CurrentChunkFinder, AChunksTemplateIsItsNameBeforeClone) {
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a(Clone)"), "chunk_trains_a");
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a (clone) 2"), "chunk_trains_a ");
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a"), "chunk_trains_a");
}

}  // namespace
}  // namespace Brantel::Vovezur
