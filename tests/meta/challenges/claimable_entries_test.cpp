/*
 * Checks how rewards become claimable at score thresholds, alone, in groups and as tiers of a
 * challenge. A plain entry decides by the value passed in and its Claimed flag, whereas a
 * challenge entry decides by the state of the tier it was built from. Rewards are shared objects,
 * so a multiplier applied through an entry changes the amounts seen by others holding the same
 * reward.
 */
#include <gtest/gtest.h>

#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/rewards/reward_item_data.h"

namespace Brantel::Vovezur {
namespace {

Shared<ClaimableEntry> Entry(int group, float requirement) {
    auto entry = MakeShared<ClaimableEntry>();
    entry->GroupId = group;
    entry->Requirement = requirement;
    return entry;
}

TEST(ClaimableEntries, AnEntryIsClaimableFromItsRequirementUntilClaimed) {
    const Shared<ClaimableEntry> entry = Entry(0, 100);
    // The requirement is inclusive: 99.99 falls short of 100, and 100 itself is enough.
    EXPECT_FALSE(entry->Claimable(99.99f));
    EXPECT_TRUE(entry->Claimable(100));
    entry->Claimed = true;
    EXPECT_FALSE(entry->Claimable(500));
}

TEST(ClaimableEntries, AWatchedAdMultipliesTheRewardsOnce) {
    const Shared<ClaimableEntry> entry = Entry(0, 1);
    auto reward = MakeShared<RewardWithFallback>();
    reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, 40);
    reward->FallbackReward = RewardItemData::FromCurrency(CurrencyType::Keys, 2);
    entry->Rewards.push_back(reward);
    entry->HasAds = true;
    entry->AdMultiplier = 3;
    // An ad that comes with a multiplier of 3 is an offer, not a condition for claiming.
    EXPECT_TRUE(entry->HasOptionalAds());
    EXPECT_FALSE(entry->HasEnforcedAds());
    // Does nothing yet, because MultiplierApplied is not set.
    entry->TryApplyOptionalMultiplier();
    EXPECT_EQ(reward->Reward->Value, 40);
    entry->MultiplierApplied = true;
    // The first call turns 40 into 120 and the fallback's 2 into 6. The second must change
    // nothing, or the amounts would reach 360 and 18.
    entry->TryApplyOptionalMultiplier();
    entry->TryApplyOptionalMultiplier();
    EXPECT_EQ(reward->Reward->Value, 120);
    EXPECT_EQ(reward->FallbackReward->Value, 6);
}

TEST(ClaimableEntries, TheControllerAnswersForItsGroups) {
    ClaimableEntriesController<ClaimableEntry> controller;
    // The order of adding matters: it gives each entry its index and decides which entry ends a
    // group. Group 0 gets 50 and then 30, so the two readings of "highest" differ.
    for (const auto& entry : {Entry(0, 50), Entry(0, 30), Entry(1, 80), Entry(1, 120)})
        controller.AddEntry(entry);
    EXPECT_EQ(controller.GetEntries()[3]->Index, 3);
    // A group ends at its last entry, which need not be its largest.
    EXPECT_EQ(controller.GetGroupHighestRequirement(0), 30);
    EXPECT_EQ(controller.GetPrevGroupHighestRequirement(1), 30);
    // The first group has none before it, so its lower bound is 0.
    EXPECT_EQ(controller.GetPrevGroupHighestRequirement(0), 0);
    EXPECT_EQ(controller.GetHighestRequirement(), 120);
    EXPECT_EQ(controller.GetEntriesByGroup(1).size(), 2u);
    EXPECT_FALSE(controller.IsAllRewardsClaimedInGroup(0));
    // No entry has group 7, so none in it is left unclaimed and the answer is true.
    EXPECT_TRUE(controller.IsAllRewardsClaimedInGroup(7));

    // Cleaning also restarts the numbering, so the next entry added gets index 0 again.
    controller.Clean();
    EXPECT_EQ(controller.GetHighestRequirement(), 0);
    controller.AddEntry(Entry(0, 5));
    EXPECT_EQ(controller.GetEntries()[0]->Index, 0);
}

TEST(ClaimableEntries, AChallengeEntryFollowsItsTierAndSharesItsRewards) {
    auto tier = MakeShared<RewardTierData>();
    tier->RequiredScore = 500;
    tier->GroupId = 1;
    tier->AdRequired = true;
    tier->OptionalMultiplier = 2;
    auto reward = MakeShared<RewardWithFallback>();
    reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, 40);
    tier->Rewards.push_back(reward);
    const ClaimableChallengeEntry entry(tier);
    EXPECT_EQ(entry.Requirement, 500);
    EXPECT_EQ(entry.GroupId, 1);
    EXPECT_TRUE(entry.HasOptionalAds());
    EXPECT_FALSE(entry.Claimable(10000)) << "a locked tier, whatever the value";
    // The state changes after the entry was built, and the entry answers by the new one: it reads
    // the tier at each call instead of keeping a copy. The value no longer counts, so even 0 is
    // enough.
    tier->State = RewardState::Unclaimed_AdSeen;
    EXPECT_TRUE(entry.Claimable(0)) << "an unclaimed tier, whatever the value";

    ClaimableChallengeEntry watched(tier);
    watched.MultiplierApplied = true;
    // A second entry on the same tier doubles 40 to 80 in the tier's own reward, not in a copy.
    watched.TryApplyOptionalMultiplier();
    EXPECT_EQ(tier->Rewards.front()->Reward->Value, 80) << "the tier pays what the ad doubled";

    auto elite = MakeShared<EliteRewardTierData>();
    elite->Label = "ui.challenge.elite.top10";
    EXPECT_EQ(ClaimableEliteEntry(elite).Label, "ui.challenge.elite.top10");
}

}  // namespace
}  // namespace Brantel::Vovezur
