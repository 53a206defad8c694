/*
 * Drives a rewarded meter through a small subclass whose tiers, value and last seen state are
 * plain fields that a test sets. The fixture registers a slot template and spawns an inactive
 * meter with two bars; Start fills in the fields, activates the meter and only then initializes
 * it. Tests then move between groups, grow the value or click slots, and let time run so that the
 * animations end before they read the result. The meter records claims and seen groups, so a test
 * can also check what was reported and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rewards/widgets/rewarded_meter.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

/// A slot that explains nothing.
class TestMeterSlot final : public RewardedMeterReward {
protected:
    // Returns null because these tests do not look at tooltips.
    Shared<TooltipData> CreateTooltipData(TooltipIdentifier& /*identifier*/) const override { return nullptr; }

private:
    DESCRIBED(TestMeterSlot);
};

DESCRIBE(TestMeterSlot) {}

/// Entries of 50 coins each at the requirements that the test gives, in groups; it keeps what was seen and claimed.
class TestMeter final : public RewardedMeter<ClaimableEntry> {
public:
    // One claimable entry: the group that it belongs to and the value at which it can be claimed.
    struct Tier {
        int Group;
        float Requirement;
    };

    // Must be in ascending order of group, because HighestGroupId reads only the last element. The
    // position in this list is also the entry's global index.
    std::vector<Tier> Tiers;
    float Value = 0;
    float Seen = 0;
    int SeenGroup = 0;
    // Global indices in the order of their claims, so a claim that is made twice would show up as
    // a repeated number.
    std::vector<int> Claimed;
    std::vector<int> SeenGroups;

protected:
    DetailedRewardOrigin GetDetailedRewardOrigin(int /*globalIndex*/) const override { return {}; }
    // Adds one entry for each tier in list order, which keeps global indices in step with Tiers.
    // Each entry gets its own reward object.
    void AddEntries() override {
        for (const Tier& tier : Tiers) {
            auto entry = MakeShared<ClaimableEntry>();
            entry->GroupId = tier.Group;
            entry->Requirement = tier.Requirement;
            auto reward = MakeShared<RewardWithFallback>();
            reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, 50);
            entry->Rewards.push_back(reward);
            AddEntry(entry);
        }
    }
    float CurrentValue() const override { return Value; }
    float LastSeenValue() const override { return Seen; }
    // Counts the tiers in groups below the current one, which turns a slot's place on the bar into
    // a global index. With groups 0, 1, 1 and group 1 shown the offset is 1, so the first slot on
    // the bar is entry 1.
    int IndexOffset() const override {
        int offset = 0;
        for (const Tier& tier : Tiers)
            offset += tier.Group < CurrentGroupId() ? 1 : 0;
        return offset;
    }
    int LastSeenGroupId() const override { return SeenGroup; }
    int HighestGroupId() const override { return Tiers.empty() ? 0 : Tiers.back().Group; }
    bool ClampShownAmount() const override { return true; }
    void TryUpdateLastSeenValue(float value) override { Seen = value; }
    std::string MainTooltipText() const override { return "Fill it up"; }
    // Only lists the rewards and records nothing; an index outside the entries throws from at().
    RewardList GetClaimedRewardsFrom(int globalIndex) override {
        RewardList rewards;
        for (const Shared<RewardWithFallback>& reward : Entries().GetEntries().at(globalIndex)->Rewards) {
            rewards.push_back(reward->Reward);
        }
        return rewards;
    }
    void ClaimRewardsFrom(int globalIndex) override { Claimed.push_back(globalIndex); }
    void UpdateLastSeenGroupId(int groupId) override { SeenGroups.push_back(groupId); }

private:
    DESCRIBED(TestMeter);
};

DESCRIBE(TestMeter) {}

namespace {

class RewardedMeterTest : public Testing::EconomyFixture {
protected:
    // The base fixture goes first. The slot template has to be registered before the meter is
    // spawned, because the meter's content refers to it by name.
    void SetUp() override {
        EconomyFixture::SetUp();
        Catalog::AddInline("test_meter_slot", "template", R"({"size": 80, "hits": true,
            "components": {"SimpleButton": {}, "TestMeterSlot": {"button": ".", "unclaimedImage": "closed", "claimedImage": "open", "checkmark": "tick"}},
            "children": {"closed": {"icon": "icon_gift", "size": 60}, "open": {"icon": "icon_coin", "size": 60},
                         "tick": {"icon": "icon_star", "size": 30}}})");
        const std::string bar = R"({"size": [600, 100], "components": {"RewardedMeterBar": {
            "progressBar": "bar", "mainTransform": "slots", "fillImage": "bar/fillImage"}},
            "children": {"bar": {"extends": "kit/bar"}, "slots": {"size": [600, 100]}}})";
        // The meter is spawned inactive so that Start can set its fields before it wakes. The same
        // bar text is inserted twice, for barA and barB, and the doubled braces are fmt's way of
        // writing literal ones.
        _root = SpawnJson(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {{ "meter": {{
            "size": [700, 400], "active": false,
            "components": {{"TestMeter": {{}}, "RewardedMeterWidgets": {{
              "currentValueText": "value", "progressBar_A": "barA", "progressBar_B": "barB", "currentGroupText": "group",
              "upButton": "up", "downButton": "down", "tooltipButton": "info", "rewardWidget": "@test_meter_slot",
              "finalRewardWidget": "@test_meter_slot", "infoTooltipAnchor": "info", "tooltipContainer": "."}}}},
            "children": {{"barA": {0}, "barB": {0},
              "value": {{"extends": "kit/label", "literal": "", "components": {{"NumberLocalized": {{}}}}}},
              "group": {{"extends": "kit/label", "literal": "", "anchor": "top", "height": 60}},
              "up": {{"extends": "kit/round_button", "icon": "icon_info", "anchor": "topRight"}},
              "down": {{"extends": "kit/round_button", "icon": "icon_info", "anchor": "bottomRight"}},
              "info": {{"extends": "kit/round_button", "icon": "icon_info", "anchor": "topLeft"}}}}}}}}}})",
                                      bar));
    }

    // Sets the fields, activates the meter, runs a frame and then calls Initialize, which needs
    // the tiers in place to build its entries. The last frame lets the slots settle before the
    // test reads them.
    TestMeter& Start(std::vector<TestMeter::Tier> tiers, float value, float seen = 0, int group = 0) {
        SceneObject& object = *_root->FindDescendant("meter");
        TestMeter& meter = *object.GetComponent<TestMeter>();
        meter.Tiers = std::move(tiers);
        meter.Value = value;
        meter.Seen = seen;
        meter.SeenGroup = group;
        object.SetActive(true);
        RunFrames(1);
        meter.Initialize();
        RunFrames(1);
        return meter;
    }
    static float Fill(const TestMeter& meter) { return meter.ShownBar()->ProgressBar->Value(); }
    // Reads the object's own flag only, so a hidden parent does not change the answer.
    bool Shown(std::string_view name) const { return _root->FindDescendant(name)->IsActiveSelf(); }

    Ref<SceneObject> _root;
};

TEST_F(RewardedMeterTest, SlotsStandAtTheirRequirementsWithinTheGroup) {
    TestMeter& meter = Start({{0, 100}, {1, 200}, {1, 300}}, 200);
    ASSERT_EQ(meter.CurrentGroupId(), 0);
    meter.MoveTier(1);
    RunSeconds(2);
    // MoveTier slides to the next group, so the group is checked after the slide has had time to
    // end.
    ASSERT_EQ(meter.CurrentGroupId(), 1);
    // The group runs from the last requirement of the one before, 100, to its own last, 300.
    EXPECT_FLOAT_EQ(Fill(meter), 0.5f);
    const auto& slots = meter.ShownBar()->Slots();
    ASSERT_EQ(slots.size(), 2u);
    // The slots' area is 600 wide and measured from its centre. Requirement 200 lies at (200 -
    // 100) / 200 = 0.5, which is x = 0, and 300 lies at the right end, x = 300.
    EXPECT_FLOAT_EQ(slots[0]->GetComponent<RectTransform>()->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(slots[1]->GetComponent<RectTransform>()->AnchoredPosition().x, 300);
    // A value equal to the requirement is enough: 200 reaches the first slot's 200 but not the
    // second one's 300.
    EXPECT_TRUE(slots[0]->Claimable());
    EXPECT_FALSE(slots[1]->Claimable());
    EXPECT_EQ(_root->FindDescendant("group")->GetComponent<TextLabel>()->Text(), "2/2");
    // The last group has nothing above it, so only the way down is offered.
    EXPECT_FALSE(Shown("up"));
    EXPECT_TRUE(Shown("down"));
}

TEST_F(RewardedMeterTest, OnlyTheShownBarIsOnScreenUntilATierSlidesIn) {
    // Both bars rest at one place, so the empty one must not cover the one that is filled.
    TestMeter& meter = Start({{0, 10}, {1, 20}}, 15);
    EXPECT_TRUE(Shown("barA"));
    EXPECT_FALSE(Shown("barB"));
    meter.MoveTier(1);
    // Checked before any time runs, so the second bar has to appear as the slide starts and not
    // when it ends.
    EXPECT_TRUE(Shown("barB"));
    RunSeconds(3);
    EXPECT_EQ(meter.ShownBar()->GetObject().Name(), "barB");
    // The second group runs from 10 to 20, so a value of 15 fills half of it.
    EXPECT_FLOAT_EQ(Fill(meter), 0.5f);
    EXPECT_EQ(meter.ShownBar()->Slots().size(), 1u);
}

TEST_F(RewardedMeterTest, BelowTheGroupTheBarIsEmptyAndAFullOneTakesTheFullColour) {
    // The second group runs from 100 to 300.
    TestMeter& below = Start({{0, 100}, {1, 300}}, 50, 20, 1);
    // The plain fraction would be (50 - 100) / 200 = -0.25; below the group's start the bar stops
    // at 0.
    EXPECT_FLOAT_EQ(Fill(below), 0);
    below.Value = 300;
    // Setting the field alone moves nothing, so the meter has to be told to animate to the new
    // value.
    below.AnimateBarToValue(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Fill(below), 1);
    EXPECT_EQ(below.ShownBar()->FillImage->GetColor(), (Color{1, 0.9215686f, 0.0156863f, 1}));
}

TEST_F(RewardedMeterTest, TheNumberFollowsAValueThatGrowsWhileTheMeterIsOpen) {
    // This meter holds its number at the highest requirement, 300.
    TestMeter& meter = Start({{0, 100}, {1, 300}}, 40);
    const auto shown = [this] { return _root->FindDescendant("value")->GetComponent<TextLabel>()->Text(); };
    EXPECT_EQ(shown(), "40");
    // The steps cover a value inside the first group, one past its end at 100 and one past the
    // highest requirement, where 420 is shown as 300.
    for (const auto& [value, text] : {std::pair{90.0f, "90"}, {250.0f, "250"}, {420.0f, "300"}}) {
        meter.Value = value;
        meter.AnimateBarToValue(false);
        RunSeconds(1);
        EXPECT_EQ(shown(), text) << "at " << value;
    }
    EXPECT_FLOAT_EQ(Fill(meter), 1);
}

TEST_F(RewardedMeterTest, MovesAskedForDuringASlideWaitAndTheLastOneWins) {
    TestMeter& meter = Start({{0, 10}, {1, 20}, {2, 30}, {3, 40}}, 0);
    meter.MoveTier(1);
    // The first slide is still running, so this move waits: the current group stays 1 here and
    // becomes 2 only after the time below.
    meter.MoveTier(1);
    EXPECT_EQ(meter.CurrentGroupId(), 1);
    RunSeconds(3);
    EXPECT_EQ(meter.CurrentGroupId(), 2);
    EXPECT_FALSE(meter.IsAnimating());

    // From group 2 the first move slides to 3. Of the two that wait, the later one, -1, replaces
    // the +1, so the meter ends at 3 - 1 = 2.
    meter.MoveTier(1);
    meter.MoveTier(1);
    meter.MoveTier(-1);
    RunSeconds(3);
    EXPECT_EQ(meter.CurrentGroupId(), 2);
}

// Two tiers share one group here, so the controls depend on the number of groups and not on the
// number of entries.
TEST_F(RewardedMeterTest, ASingleGroupHasNoTierControls) {
    Start({{0, 10}, {0, 20}}, 5);
    EXPECT_FALSE(Shown("up"));
    EXPECT_FALSE(Shown("down"));
    EXPECT_FALSE(Shown("group"));
}

TEST_F(RewardedMeterTest, ClaimingGivesTheRewardsAndAFinishedGroupMovesOn) {
    TestMeter& meter = Start({{0, 10}, {1, 20}}, 25);
    const int coins = Coins();
    // This is the only slot of group 0, so claiming it pays 50 coins and finishes the group, and
    // the meter moves on to group 1 by itself.
    meter.ShownBar()->Slots()[0]->OnRewardClicked();
    RunSeconds(3);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(meter.Claimed, std::vector{0});
    EXPECT_EQ(meter.CurrentGroupId(), 1);
    EXPECT_EQ(meter.SeenGroups, std::vector{1});

    // The last group stays, and still reports; a claimed slot gives nothing again.
    meter.ShownBar()->Slots()[0]->OnRewardClicked();
    // The second click on the same slot must pay nothing, so the total rises by 100 over the whole
    // test and not by 150.
    meter.ShownBar()->Slots()[0]->OnRewardClicked();
    RunSeconds(3);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(meter.Claimed, (std::vector{0, 1}));
    EXPECT_EQ(meter.CurrentGroupId(), 1);
    EXPECT_EQ(meter.SeenGroups, (std::vector{1, 1}));
    // The slot template wires "open" as its claimed image, so it being active shows that the slot
    // changed its look.
    EXPECT_TRUE(meter.ShownBar()->Slots()[0]->GetObject().FindDescendant("open")->IsActiveSelf());
}

}  // namespace
}  // namespace Brantel::Vovezur
