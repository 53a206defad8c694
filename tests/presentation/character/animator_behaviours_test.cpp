/*
 * Runs the animator's helper behaviours against a small two-layer controller written as JSON, and
 * checks a plain constraint list without any scene. Parameters are set from the test, then frames
 * run so that state entries, exits and weight easing happen as they would in play. The Go trigger
 * leads from any state to Chosen, whose behaviours write Pick and Big, and the state falls back to
 * Rest when its one-second clip ends. The second layer starts at weight 0 and serves the tests of
 * smooth weights and layer overrides.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/animation/animator.h"
#include "presentation/character/animator_behaviours.h"
#include "presentation/character/animator_randomizer.h"
#include "presentation/character/constrained_animation_selector.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// An animator of two layers with the behaviours on its states, written out here.
class Behaviours : public SceneFixture {
protected:
    void SetUp() override {
        _animator = SpawnJson(R"({ "components": {
            "SmoothLayerWeightSetter": { "smoothTime": 0.1, "snappingThreshold": 0.1 },
            "Animator": { "controller": {
              "parameters": { "Go": "trigger", "Count": "int", "Pace": "float", "Flag": "bool", "Big": "bool", "Pick": "float" },
              "layers": {
                "Base": { "any": [{ "to": "Chosen", "when": "Go", "fade": 0 }], "states": {
                  "Rest": { "clip": { "length": 1, "tracks": {} } },
                  "Chosen": { "clip": { "length": 1, "tracks": {} },
                    "behaviours": {
                      "AnimatorRandomizer": { "selectionParameter": "Pick", "options": 3, "mode": "OnStateEnter" },
                      "ConditionalParameterModifier": { "condition": { "parameterName": "Count", "condition": "Greater", "value": 0.5 },
                                                        "targetParameter": "Big", "mode": "OnStateEnter" } },
                    "transitions": [{ "to": "Rest", "exitTime": 1, "fade": 0 }] } } },
                "Top": { "weight": 0, "states": { "Idle": { "clip": { "length": 1, "tracks": {} } } } } } } } } })")
                        ->GetComponent<Animator>();
    }

    // Builds a condition for one question and asks it of the fixture's animator at once, so the
    // answer reflects the parameters as they stand at the call.
    bool Condition(const char* parameter, AnimatorParameterCondition::AnimatorConditionMode mode, float value) {
        return AnimatorParameterCondition{.ParameterName = parameter, .Condition = mode, .Value = value}.IsTrue(
            *_animator);
    }

    Ref<Animator> _animator;
};

TEST_F(Behaviours, ConditionsReadEachKindOfParameter) {
    using Mode = AnimatorParameterCondition::AnimatorConditionMode;
    _animator->SetInteger("Count", 1);
    // The nearest float to this lies just above 1, so Equals and NotEqual must compare with a
    // tolerance for the two checks below to hold.
    _animator->SetFloat("Pace", 1.0000001f);
    _animator->SetBool("Flag", true);
    EXPECT_TRUE(Condition("Count", Mode::Greater, 0.5f));
    EXPECT_TRUE(Condition("Pace", Mode::Equals, 1));
    EXPECT_FALSE(Condition("Pace", Mode::NotEqual, 1));
    EXPECT_TRUE(Condition("Flag", Mode::If, 0));
    // A bool answers If but not the numeric comparisons: Flag is true, and still does not count as
    // greater than 0.
    EXPECT_FALSE(Condition("Flag", Mode::Greater, 0));
    EXPECT_FALSE(Condition("Go", Mode::If, 0));
    // An unknown parameter makes the condition false instead of reading as 0, which would have
    // satisfied Less than 5.
    EXPECT_FALSE(Condition("Missing", Mode::Less, 5));
}

TEST_F(Behaviours, EnteringAStatePicksAVariantAndDerivesAFlag) {
    // Count is above the 0.5 that Chosen's condition asks for, so entering the state must turn Big
    // on.
    _animator->SetInteger("Count", 2);
    std::set<float> picks;
    // Forty entries make a missed variant very unlikely: with even, independent picks among three,
    // the chance of not seeing all of them is about 3 * (2/3)^40, below one in a million.
    for (int entry = 0; entry < 40; ++entry) {
        _animator->SetTrigger("Go");
        RunFrames(2);
        picks.insert(_animator->GetFloat("Pick"));
        // Longer than the one-second clip, so Chosen has exited to Rest and the next trigger is a
        // fresh entry.
        RunSeconds(1.1);
    }
    // A float parameter receives the index as a float, and the choice stays below the number of options.
    EXPECT_EQ(picks, (std::set<float>{0, 1, 2}));
    EXPECT_TRUE(_animator->GetBool("Big"));
}

TEST_F(Behaviours, ASmoothWeightEasesAndSnapsNearItsTarget) {
    const Ref<SmoothLayerWeightSetter> setter = _animator->GetComponent<SmoothLayerWeightSetter>();
    setter->SetWeight(1, 1.0f, 0.2f);
    // Asking for a weight changes nothing by itself; the layer moves only as frames run.
    EXPECT_EQ(_animator->LayerWeight(1), 0.0f);
    RunFrames(3);
    const float partway = _animator->LayerWeight(1);
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !setter->IsMoving(1); }, 120));
    // The exact comparison works because the setter ends on the target itself instead of creeping
    // towards it.
    EXPECT_EQ(_animator->LayerWeight(1), 1.0f);

    // The gap of 0.05 is inside the snapping threshold of 0.1, so a single frame is enough to land
    // on 1.
    _animator->SetLayerWeight(1, 0.95f);
    setter->SetWeight(1, 1.0f);
    RunFrames(1);
    EXPECT_EQ(_animator->LayerWeight(1), 1.0f);
}

TEST_F(Behaviours, ALayerOverrideSetGoesThroughTheSmoothSetter) {
    AnimationOverrideSet set;
    set.OverrideMode = AnimationOverrideMode::SetLayerWeight;
    set.LayerIndex = 1;
    set.ApplyOverride(*_animator, _animator->Controller());
    // The override has only been requested here. IsApplied looks at what the layer has reached, so
    // code that applies a set must allow time before relying on it.
    EXPECT_FALSE(set.IsApplied(*_animator));
    RunSeconds(1);
    EXPECT_TRUE(set.IsApplied(*_animator));
    // Removal eases as well, hence the second of running before the check.
    set.RemoveOverride(*_animator, _animator->Controller());
    RunSeconds(1);
    EXPECT_FALSE(set.IsApplied(*_animator));
}

TEST(Constraints, NamesWithoutWeightsCountAlike) {
    AnimatorStateConstraints constraints;
    constraints.State = "Ride";
    constraints.AnimationNames = {"a", "b"};
    // The list is worked out from the current fields: with names alone, each gets weight 1 in the
    // order given.
    ASSERT_EQ(constraints.Constraints().size(), 2u);
    EXPECT_EQ(constraints.Constraints()[1].Clip, "b");
    EXPECT_EQ(constraints.Constraints()[1].Weight, 1);
    // Stored constraints take the place of the names instead of adding to them: a and b are still
    // set, but the result is the single b with weight 3.
    constraints.StoredConstraints = {{.Clip = "b", .Weight = 3}};
    ASSERT_EQ(constraints.Constraints().size(), 1u);
    EXPECT_EQ(constraints.Constraints()[0].Weight, 3);
}

}  // namespace
}  // namespace Brantel::Testing
