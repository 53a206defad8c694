/*
 * Pins down the order in which component hooks run as objects are spawned, switched, updated and
 * destroyed, and as scenes are unloaded. A witness component writes its hooks to one global list,
 * which steps of the frame loop write to as well, so a single comparison shows how they
 * interleave. Tests can attach an action to a hook to make changes in the middle of a frame. The
 * list has to be emptied between stages, or earlier entries spoil the next comparison.
 */
#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/task.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it returns it, so the next check sees only what came after.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes each hook as "object.hook", then does what the test asked for in that hook.
class Witness : public Component {
public:
    explicit Witness(int order = 0) : _order(order) {}

    std::map<std::string, std::function<void()>> In;

    // Notes after one yield, to show where resumed tasks fall within the next frame.
    Task<> NoteLater() {
        co_await Yield();
        Note("task");
    }

private:
    // The entry is written before the action runs, so hooks that the action sets off appear after
    // it. The lookup comes first because indexing a missing key would insert an empty function,
    // and calling that throws.
    void Note(const std::string& hook) {
        calls.push_back(ObjectName() + "." + hook);
        if (In.contains(hook)) In[hook]();
    }

    int ExecutionOrder() const override { return _order; }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnApplicationFocus(bool) override { Note("focus"); }

    int _order;
};

class LifecycleTest : public SceneFixture {
protected:
    // Hooks may still have been noted after the last check of the previous test.
    LifecycleTest() { calls.clear(); }

    // Under an inactive root nothing is created yet, which leaves time to switch components off or
    // attach actions before their first hook.
    static Ref<SceneObject> InactiveRoot() {
        const Ref<SceneObject> root = SceneObject::Create("root");
        root->SetActive(false);
        return root;
    }
};

TEST_F(LifecycleTest, HooksRunInOrderAroundTheStepsOfOtherModules) {
    const FrameStep draw(FramePhase::Draw, [] { calls.push_back("draw"); });
    // Registered before the other step of its phase but with order 1, so it must run after it.
    const FrameStep second(FramePhase::Triggers, [] { calls.push_back("second"); }, 1);
    const FrameStep first(FramePhase::Triggers, [] { calls.push_back("first"); });

    const Ref<Witness> witness = Spawn<Witness>("a");
    EXPECT_THAT(TakeCalls(), ElementsAre("a.created", "a.enabled"));
    witness->NoteLater();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.task", "a.start", "a.update", "first", "second", "a.late", "draw"));

    witness->SetEnabled(false);
    witness->SetEnabled(true);
    witness->GetObject().SetActive(true);
    // Destruction waits for the frame: the witness still updates, and its last hooks come after
    // the late update and before drawing.
    witness->GetObject().Destroy();
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.disabled", "a.enabled", "a.update", "first", "second", "a.late",
                                         "a.disabled", "a.destroyed", "draw"));
    EXPECT_FALSE(witness);
}

TEST_F(LifecycleTest, ActivationWakesTheTreeByExecutionOrderAndSparesWhatIsOff) {
    const Ref<SceneObject> root = InactiveRoot();
    Spawn<Witness>("plain", root);
    Spawn<Witness>("disabled", root)->SetEnabled(false);
    Spawn<Witness>("off", root)->GetObject().SetActive(false);
    // Added last, but its order of -1 puts it first when the tree wakes.
    SceneObject::Create("early", root)->AddComponent<Witness>(-1);
    EXPECT_THAT(calls, IsEmpty());

    root->SetActive(true);
    // Each component is created and enabled before the next one's turn. A disabled component is
    // created but not enabled, and one on an inactive object is not even created.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early.created", "early.enabled", "plain.created", "plain.enabled", "disabled.created"));
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("early.start", "plain.start", "early.update", "plain.update", "early.late", "plain.late"));
    // Focus reaches the disabled component too, since it has been created, but not the one that is
    // still off.
    FrameLoop::NotifyFocus(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("early.focus", "plain.focus", "disabled.focus"));

    root->SetActive(false);
    EXPECT_TRUE(root->Find("plain")->IsActiveSelf());
    root->Destroy();
    RunFrames();
    // Disabling follows the execution order, while destruction follows the order of the children,
    // so early goes last. The object that was never woken has no hooks to report.
    EXPECT_THAT(calls, ElementsAre("early.disabled", "plain.disabled", "plain.destroyed", "disabled.destroyed",
                                   "early.destroyed"));
}

TEST_F(LifecycleTest, AComponentMayHideItsObjectWhileItIsCreated) {
    const Ref<SceneObject> root = InactiveRoot();
    const Ref<Witness> shy = Spawn<Witness>("shy", root);
    Spawn<Witness>("child", shy);
    // Hiding the object here stops its own enabling and the creation of its child. Showing it
    // later resumes there, without a second created.
    shy->In["created"] = [&] { shy->GetObject().SetActive(false); };

    root->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("shy.created"));
    shy->GetObject().SetActive(true);
    EXPECT_THAT(calls, ElementsAre("shy.enabled", "child.created", "child.enabled"));
}

TEST_F(LifecycleTest, TheFrameSurvivesHooksThatThrowDisableSpawnAndDestroy) {
    const Ref<Witness> a = Spawn<Witness>("a");
    const Ref<Witness> b = Spawn<Witness>("b");
    const Ref<Witness> c = Spawn<Witness>("c");
    RunFrames();
    calls.clear();
    // The throw comes last so that the requests before it stand. The error is logged, and the
    // frame goes on to the next component.
    a->In["update"] = [&] {
        b->SetEnabled(false);
        Spawn<Witness>("new");
        a->NoteLater();
        a->DestroyComponent();
        a->GetObject().Destroy();
        throw InvalidOperationException("slip");
    };
    a->In["destroyed"] = [&] { c->GetObject().Destroy(); };

    const ExpectError error("slip");
    RunFrames(2);
    // b is switched off before its turn and misses its update. The spawned object starts and gets
    // its late update in this frame, but its first update in the next. a still gets its late
    // update, is destroyed once although asked twice, and takes c with it in the same frame. Its
    // task does not resume, as a is gone by then.
    EXPECT_THAT(calls, ElementsAre("a.update", "b.disabled", "new.created", "new.enabled", "c.update", "new.start",
                                   "a.late", "c.late", "new.late", "a.disabled", "a.destroyed", "c.disabled",
                                   "c.destroyed", "new.update", "new.late"));
}

TEST_F(LifecycleTest, ADyingParentMayRescueAChildAndTakesThoseItSpawns) {
    const Ref<Witness> parent = Spawn<Witness>("parent");
    const Ref<Witness> rescued = Spawn<Witness>("rescued", parent);
    Ref<Witness> latecomer;
    // Children are still alive while the parent's hook runs, so one can be moved out in time. A
    // child added at this point goes down with the parent.
    parent->In["destroyed"] = [&] {
        rescued->GetObject().SetParent(nullptr);
        latecomer = Spawn<Witness>("latecomer", parent);
    };
    parent->GetObject().Destroy();
    RunFrames(2);

    EXPECT_TRUE(rescued && rescued->IsActiveAndEnabled());
    EXPECT_FALSE(latecomer);
    EXPECT_THAT(calls, ::testing::Not(::testing::Contains("rescued.destroyed")));
}

TEST_F(LifecycleTest, UnloadingASceneSparesWhatIsKeptAcrossScenes) {
    const Ref<WorldScene> first = World::CreateScene("first");
    const Ref<WorldScene> second = World::CreateScene("second");
    World::SetActiveScene(second);
    const Ref<SceneObject> lost = SceneObject::Create("lost");
    const Ref<SceneObject> kept = SceneObject::Create("kept", SceneObject::Create("keptParent"));
    // Keeping a child keeps its whole chain of parents, as the path below shows.
    kept->KeepAcrossScenes();

    World::UnloadScene(second);
    // Created before the next frame, so the active scene must already have fallen back to the
    // first one within the unload call.
    const Ref<SceneObject> later = SceneObject::Create("later");
    RunFrames();

    EXPECT_FALSE(second || lost);
    EXPECT_EQ(kept->Path(), "keptParent/kept");
    EXPECT_EQ(first, &later->GetScene());
}

TEST_F(LifecycleTest, ScaledTimeIsCappedAndUnscaledTimeIsNot) {
    FrameTime::SetScale(0.5f);
    RunFrames(1, 10.0);
    // The cap comes before the scale: 10 seconds are cut to the maximum and then halved. The
    // unscaled delta keeps the full 10.
    EXPECT_FLOAT_EQ(FrameTime::Delta(), FrameTime::kMaximumDelta / 2);
    EXPECT_FLOAT_EQ(FrameTime::UnscaledDelta(), 10.0f);
}

}  // namespace
}  // namespace Brantel::Testing
