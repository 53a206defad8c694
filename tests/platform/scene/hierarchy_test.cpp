/*
 * Checks how transforms carry poses through a hierarchy, how a change above reaches the objects
 * below, and how component searches walk the tree. Objects are linked through parents, and the
 * tests then read world poses, version numbers, hook counts or search results. Most pose changes
 * are read back at once, without running a frame.
 */
#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/scene/transform.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;
using HierarchyTest = SceneFixture;

// Not a component itself, so finding it takes a search that looks at the interfaces of the
// components.
struct IMarked {
    virtual ~IMarked() = default;
};
struct Mark : Component, IMarked {};
struct FancyTransform : Transform {};

// Counts the changes it is told of. It has to ask for them with WatchTransform when it is created.
struct PoseWatcher : Component {
    int Changes = 0;

    void OnCreated() override { WatchTransform(); }
    void OnTransformChanged() override { ++Changes; }
};

// Turned and scaled poses pick up rounding errors, so they are compared by distance and not for
// equality.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetLocalPose({10, 0, 0}, Math::FromEuler(0, 90, 0), {2, 2, 2});
    Transform& child = SceneObject::Create("child")->GetTransform();
    child.SetPosition({0, 0, 1});

    // Keeping the local pose, (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0)
    // and moved to (12, 0, 0).
    child.SetParent(parent, Keep::LocalPose);
    EXPECT_THAT(child.Position(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(Math::kRight));
    EXPECT_THAT(Math::TransformPoint(child.WorldToLocal(), child.TransformPoint({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

    // Without a Keep argument the world pose stays, so the parent's scale of 2 moves into the
    // child's local scale.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2, 2, 2)));
    EXPECT_THAT(child.Forward(), IsNear(Math::kRight));

    // A scale of zero has no inverse, so no local pose can reproduce the world one. The local
    // position must come out as zero and not as infinity or NaN.
    parent.SetLocalScale(Math::kZero);
    child.SetParent(parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(Math::kZero));
    EXPECT_THROW(parent.SetParent(child), InvalidOperationException);
}

TEST_F(HierarchyTest, ChangesAboveReachPollersAndWatchersAlsoAfterTheTransformIsReplaced) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<PoseWatcher> child = Spawn<PoseWatcher>("child", parent);
    const uint64_t version = child->GetTransform().WorldVersion();

    // Writing the value already there must not raise the version, or pollers would redo their work
    // for nothing.
    parent->GetTransform().SetLocalPosition(Math::kZero);
    EXPECT_EQ(child->GetTransform().WorldVersion(), version);
    parent->GetTransform().SetLocalPosition(Math::kUp);
    // Two moves with no read of the child between them reach the watcher as one call.
    parent->GetTransform().Translate(Math::kUp);
    EXPECT_EQ(child->Changes, 1);
    EXPECT_NE(child->GetTransform().WorldVersion(), version);

    const Ref<Transform> plain = &parent->GetTransform();
    // A second Transform replaces the first and takes over its pose: the parent stood at y = 2,
    // and one more step up puts the child at 3. References to the old transform turn false at
    // once.
    const Ref<FancyTransform> fancy = parent->AddComponent<FancyTransform>();
    EXPECT_FALSE(plain);
    fancy->Translate(Math::kUp);
    RunFrames();
    EXPECT_EQ(child->GetTransform().Position(), Vector3(0, 3, 0));
    EXPECT_EQ(parent->GetComponents<Transform>().size(), 1u);
}

TEST_F(HierarchyTest, SearchesFindInterfacesParentsFirstInSiblingOrder) {
    const Ref<Mark> root = Spawn<Mark>("root");
    const Ref<Mark> a = Spawn<Mark>("a", root);
    const Ref<Mark> b = Spawn<Mark>("b", root);
    const Ref<Mark> inner = Spawn<Mark>("inner", b);
    EXPECT_THAT(root->GetComponentsInChildren<IMarked>(), ElementsAre(root, a, b, inner));

    // Index -1 moves a to the end. The full search then gives b, inner, a, so a child's subtree
    // comes before its next sibling.
    a->GetObject().SetSiblingIndex(-1);
    b->GetObject().SetActive(false);
    EXPECT_THAT(root->GetComponentsInChildren<IMarked>(), ElementsAre(root, a));
    EXPECT_THAT(root->GetComponentsInChildren<IMarked>(Inactive::Include), ElementsAre(root, b, inner, a));
    EXPECT_EQ(root->GetObject().Find("b/inner"), &inner->GetObject());
    // The search upwards finds inner even though b, above it, is switched off.
    EXPECT_EQ(SceneObject::Create("leaf", inner)->GetComponentInParent<IMarked>(), inner);
    EXPECT_THROW(root->GetObject().Child(2), IndexOutOfRangeException);
}

}  // namespace
}  // namespace Brantel::Testing
