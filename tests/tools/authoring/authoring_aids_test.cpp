/*
 * Checks the authoring aids through their public calls and their visible results. Tests that need
 * scene objects use the scene fixture, which gives them an empty world; the others work on plain
 * values. Gizmos are drawn through a recording drawer, so that order, colour and matrix can be
 * compared as lists.
 */
#include "tools/authoring/authoring_aids.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/current_chunk_finder.h"
#include "tools/authoring/depth_sorted_gizmos.h"

namespace Brantel::Vovezur {
namespace {

using AuthoringAidsTest = Testing::SceneFixture;

// Along x a cell is 20 wide. 29.9 is just under one and a half cells and goes to 20, while 30 is
// exactly 1.5 and goes to cell 2, at 40. 50 is 2.5 cells and also goes to cell 2, so a half does
// not simply round up.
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
        // `Snap` takes the half flag of z before that of y, the reverse of their order in `Case`.
        const Vector3 snapped = Snappable::Snap(each.point, true, true, true, each.halfZ, each.halfY);
        EXPECT_EQ(snapped, each.snapped) << each.point.x << " " << each.point.y << " " << each.point.z;
    }
    // Only y is switched on, so x and z must come back untouched.
    EXPECT_EQ(Snappable::Snap({29.9f, 21, 16.875f}, false, true, false, false, false), Vector3(29.9f, 28, 16.875f));
}

TEST_F(AuthoringAidsTest, ChildrenAreLaidOutInTheOrderOfTheirNames) {
    const Ref<SceneObject> root = SceneObject::Create("row");
    // Created out of order, so that the order of creation cannot pass for the order of names.
    for (const char* name : {"b", "a", "c"})
        SceneObject::Create(name, root);
    root->AddComponent<AutoLayoutChildren>()->LayoutChildren();
    std::vector<std::string> names;
    std::vector<float> xs;
    // Walks the children in their stored order: the layout must have sorted the list itself,
    // besides placing them 200 apart.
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
    // Both entries are for the same kind, and each changes a different flag. `Solid` false with
    // `Show` still true proves that the first is taken whole and nothing is merged in from the
    // second.
    setting.CustomEntityGizmos = {{.EntityType = EntityGameType::Ramp, .Solid = false},
                                  {.EntityType = EntityGameType::Ramp, .Show = false}};
    const OrderedMap<EntityGameType, EntityGizmos> all = setting.GetSettings();
    EXPECT_FALSE(all.GetOrDefault(EntityGameType::Ramp).Solid);
    EXPECT_TRUE(all.GetOrDefault(EntityGameType::Ramp).Show);
    // A kind without a custom entry reads back with the type `Unknown`, not its own.
    EXPECT_EQ(all.GetOrDefault(EntityGameType::Bush).EntityType, EntityGameType::Unknown);
    EXPECT_FALSE(setting.TryGetEntityGizmos(EntityGameType::Gate));
}

/// Writes down what a scene view would be asked to draw.
class RecordingDrawer final : public IGizmosDrawer {
public:
    void SetColor(Color color) override { _color = color; }
    Matrix4 Matrix() const override { return _matrix; }
    void SetMatrix(const Matrix4& matrix) override { _matrix = matrix; }
    void DrawSphere(Vector3 center, float /*radius*/) override { Note("sphere", center); }
    void DrawWireSphere(Vector3 center, float /*radius*/) override { Note("wireSphere", center); }
    void DrawCube(Vector3 center, Vector3 /*size*/) override { Note("cube", center); }
    void DrawWireCube(Vector3 center, Vector3 /*size*/) override { Note("wireCube", center); }

    std::vector<std::string> drawn;
    std::vector<float> alphas;
    std::vector<bool> underMatrix;

private:
    void Note(const char* shape, Vector3 center) {
        // Only the centre's z is written, as it was passed and without the matrix applied: a cube
        // at (0, 0, 30) becomes "cube@30".
        drawn.push_back(fmt::format("{}@{}", shape, center.z));
        alphas.push_back(_color.a);
        // True when anything but the identity matrix is set at the moment of drawing.
        underMatrix.push_back(_matrix != Matrix4(1));
    }

    Color _color;
    Matrix4 _matrix{1};
};

// The draw calls only queue commands in a list shared by the whole program; nothing reaches a
// drawer before `BatchDraw`, which must also empty the list.
TEST_F(AuthoringAidsTest, ABatchOfGizmosDrawsBackToFrontOutliningSolidBoxesAndLetsTheShapesGo) {
    const Ref<SceneObject> turned = SceneObject::Create("turned");
    // The scale makes this transform's matrix differ from the identity, so that the recorder can
    // notice it.
    turned->GetTransform().SetLocalScale({2, 2, 2});
    DepthSortedGizmos::DrawSphere({0, 0, 10}, 1, Color(1, 1, 1, 0.8f));
    DepthSortedGizmos::DrawCube({0, 0, 30}, {1, 1, 1}, Color(0.4f, 0.4f, 0.4f, 0.8f));
    DepthSortedGizmos::DrawWireCube({0, 0, 20}, {1, 1, 1}, Color(0, 0, 1, 0.5f), &turned->GetTransform());
    ASSERT_EQ(DepthSortedGizmos::Commands().size(), 3u);
    // A command compared with itself must be equal, as sorting requires.
    EXPECT_EQ(DepthSortedGizmos::CompareCommands(DepthSortedGizmos::AsCommand(DepthSortedGizmos::Commands()[0]),
                                                 DepthSortedGizmos::AsCommand(DepthSortedGizmos::Commands()[0])),
              0);

    // A camera looking down -z: the farthest shape, of the smallest z in camera space, comes first.
    RecordingDrawer drawer;
    // The scale of -1 flips z, so the depths 10, 30 and 20 become -10, -30 and -20, drawn from the
    // smallest up. The wire box takes its turn by the 20 it was given, although it is recorded at
    // 0.
    DepthSortedGizmos::BatchDraw(drawer, Math::Compose({0, 0, 0}, Quaternion(1, 0, 0, 0), {1, 1, -1}));
    EXPECT_EQ(drawer.drawn, (std::vector<std::string>{"cube@30", "wireCube@30", "wireCube@0", "sphere@10"}));
    // The solid box's outline is a quarter brighter; the wire box is drawn at the origin under its transform's matrix,
    // which is put back afterwards.
    EXPECT_FLOAT_EQ(drawer.alphas[1], 1.0f);
    // Four shapes come from three commands, since the solid box adds its outline. Only the third,
    // the wire box, has a matrix.
    EXPECT_EQ(drawer.underMatrix, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(drawer.Matrix(), Matrix4(1));
    EXPECT_TRUE(DepthSortedGizmos::Commands().empty());

    DepthSortedGizmos::DrawWireSphere({0, 0, 5}, 1, Color::White());
    // The form without a drawer must empty the list as well.
    DepthSortedGizmos::BatchDraw();
    EXPECT_TRUE(DepthSortedGizmos::Commands().empty());
}

// The name is cut at "(clone)" in upper or lower case, and what follows is dropped. A space before
// it stays, as the second case shows, and a name without it is returned whole.
TEST(CurrentChunkFinder, AChunksTemplateIsItsNameBeforeClone) {
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a(Clone)"), "chunk_trains_a");
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a (clone) 2"), "chunk_trains_a ");
    EXPECT_EQ(CurrentChunkFinderBehaviour::TemplateName("chunk_trains_a"), "chunk_trains_a");
}

}  // namespace
}  // namespace Brantel::Vovezur
