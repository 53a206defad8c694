/*
 * Takes challenges through a started game: their place in the calendar, scores from runs,
 * unlocking and claiming of tiers, the elite part, staged challenges, sunset rewards and the start
 * popup. Runs enter through PlayRun and the progress tracker, which changes the instances held in
 * the profile, and ClaimTier turns an unlocked tier into coins or keys. Tests that need another
 * day move the clock, then call CheckProfileChallenges and HandleGameData in that order and fetch
 * the challenge again. Slot times and other game data are shared, so the tests that change them
 * put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/key_reference.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "meta/challenges/screens/popups/challenge_started_popup.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/hold.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/analytics_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

class ChallengeManagerTest : public Testing::EconomyFixture {
protected:
    /// A run that scored `points` and collected `coins`, ended and handed to the progress tracker as the run's end
    /// does.
    void PlayRun(int points, int coins = 0) {
        RunSessionData& run = AppManagers::CoreRunner().RunSessionData();
        // The session data is the runner manager's own and is used again by the next run. Without
        // the reset, Points.Add and Coins.Add would add to what the run before left there.
        run.Reset();
        run.Points.Add(points);
        run.Coins.Add(coins);
        run.SetEndGameScore(1);
        Finish(ProgressTracker::SubmitProgress(std::string(ChallengeManager::ProgressProviderKey), &run));
    }

    /// Today's daily challenge, made to add up its runs' scores, whatever the day's entry measures.
    static Shared<ChallengeInstanceData> SummedDaily() {
        const Shared<ChallengeInstanceData> daily = Daily();
        // This changes the live instance, not the game data. The tests read later scores straight
        // from the returned object, until a day change or a restart puts another in its place.
        daily->SuccessParameter = ChallengeSuccessParameter::Score;
        daily->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
        return daily;
    }

    static std::vector<RewardState> States(const ChallengeInstanceData& instance) {
        // A copy of the states at this moment, one per tier and in tier order; it does not follow
        // later changes.
        std::vector<RewardState> states;
        for (const auto& tier : instance.RewardTiers)
            states.push_back(tier->State);
        return states;
    }

    /// Claims a tier as the tier widget does, and gives what it returns.
    int ClaimTier(const Shared<ChallengeInstanceData>& instance, int index) {
        // Coins and keys are counted as one sum, so the result is what the tier paid in either of
        // them.
        const int before = Coins() + Keys();
        // Marking comes first and hands back the rewards to give. A tier claimed before pays
        // nothing more, so a second call returns 0. The false stands for the main tiers; the elite
        // test passes true.
        const RewardList rewards =
            Challenges().MarkTierAsClaimed(instance, instance->RewardTiers.at(index), index, false, -1);
        Rewards()
            .GiveAndCalculateDerivedRewardsFrom(rewards, ChallengeManager::GetDetailedOrigin(*instance, index))
            .Dismiss();
        return Coins() + Keys() - before;
    }

    static ChallengeManager& Challenges() { return AppManagers::Challenges(); }
    static ChallengeModel& Model() { return *Profile().Challenge; }
    static Shared<ChallengeInstanceData> Daily() {
        return Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    }
    // The events take an owner along with each handler, and this member serves as that owner.
    Object _listener;

    // Shared game data, meant for reading. A change made through it would outlast the test, so the
    // one test that casts the const away also restores what it changed.
    static const ChallengeData& DailyData() {
        return *GameDataManager::Instance().Challenges()->GetById(ChallengeManager::DailyChallengeId);
    }
};

TEST_F(ChallengeManagerTest, TheDailyChallengeRunsInTodaysSlotAndTheFallbacksTakeTurnsByDay) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    const DateTime now = AppCore::Time().UTCTime();
    // The daily slot runs from midnight to midnight in UTC, whatever the hour at which the test
    // runs.
    EXPECT_EQ(daily->StartDate, now.Date());
    EXPECT_EQ(daily->EndDate, now.Date() + TimeSpan::FromDays(1));
    EXPECT_TRUE(Challenges().IsRunning(*daily));
    EXPECT_TRUE(daily->Default);
    EXPECT_EQ(daily->RelatedChallenge, "coinMeter");
    EXPECT_TRUE(daily->CurrentSetEntryTimeSlot.empty()) << "a fallback entry belongs to no set";
    // Which fallback runs depends on the date, so no fixed id can be expected. The test looks up
    // today's place in the list and reckons tomorrow's from it.
    const std::vector<std::string>& fallbacks = DailyData().FallbackChallengesIds;
    const auto today = std::ranges::find(fallbacks, daily->CurrentSetEntryID);
    ASSERT_NE(today, fallbacks.end());
    EXPECT_TRUE(Challenges().GetChallenge("coinMeter"));
    EXPECT_TRUE(Challenges().GetChallenge("city_tour"));

    // The next day, once nothing is left to claim, the next fallback starts at midnight with a score of 0.
    Challenges().UpdateChallengeInstance(*daily, 1);
    GoTo(now.Date() + TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1));
    Challenges().CheckProfileChallenges();
    Challenges().HandleGameData();
    // The day change makes a new object. The old pointer stays valid but is no longer today's
    // challenge, so it serves only for the comparison.
    const Shared<ChallengeInstanceData> next = Daily();
    ASSERT_TRUE(next);
    EXPECT_NE(next, daily);
    EXPECT_EQ(next->StartDate, now.Date() + TimeSpan::FromDays(1));
    EXPECT_EQ(next->CurrentScore, 0);
    const size_t index = static_cast<size_t>(today - fallbacks.begin());
    // The modulo leads from the last fallback back to the first: with three entries and today at
    // index 2, tomorrow's is (2 + 1) % 3 = 0.
    EXPECT_EQ(next->CurrentSetEntryID, fallbacks[(index + 1) % fallbacks.size()]);
}

TEST_F(ChallengeManagerTest, ASetCoversItsSlotAndTheFallbacksThenTakeOneWholeDayEach) {
    const Shared<TimeSlotData> slot = KeyReference<TimeSlotData>::Get("challenge_launch");
    ASSERT_TRUE(slot);
    // The old times are captured by value and put back however the test ends. A failed ASSERT
    // returns from the function, and the destructor still runs.
    const ScopeExit restore([slot, start = slot->StartTime, end = slot->EndTime] {
        slot->StartTime = start;
        slot->EndTime = end;
    });
    const DateTime now = AppCore::Time().UTCTime();
    // The slot began an hour ago and lasts a day, so now lies inside it.
    slot->StartTime = now - TimeSpan::FromHours(1);
    slot->EndTime = slot->StartTime + TimeSpan::FromDays(1);
    const ChallengeData& data = DailyData();
    const Shared<ChallengeSet> set = data.SeasonChallengeSets.front();
    EXPECT_EQ(data.GetChallengeSetForDate(slot->StartTime), set) << "the slot's very start belongs to its set";
    EXPECT_EQ(data.GetChallengeSetForDate(slot->EndTime), set) << "and so does its very end";
    EXPECT_FALSE(data.GetChallengeSetForDate(slot->EndTime.AddTicks(1)));

    // Both are filled in by the lookups below and used again from one call to the next.
    DateTime start;
    Shared<ChallengeSet> found;
    const Shared<ChallengeSetEntry> entry = data.GetChallengeEntryForDate(now, start, found);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->ID, "daily_launch");
    EXPECT_EQ(found, set);
    EXPECT_EQ(start, slot->StartTime);
    // A minute before the slot's end the same entry still runs, and it still counts from the
    // slot's start.
    EXPECT_EQ(set->GetChallengeEntry(slot->EndTime - TimeSpan::FromMinutes(1), start), entry);
    EXPECT_EQ(start, slot->StartTime);

    // A day and a half after the last set has ended: the second fallback, started one whole day after that end.
    const DateTime end = data.GetLatestChallengeSetEndDate();
    // The fallbacks are counted from this moment, which is the slot's start plus the entry's
    // duration.
    EXPECT_EQ(end, slot->StartTime + entry->Duration());
    // 36 hours hold one whole day of 24, so the first fallback's day is over and index 1 is
    // running. Its start is the beginning of its day, not the moment asked about.
    const Shared<ChallengeSetEntry> fallback =
        data.GetChallengeEntryForDate(end + TimeSpan::FromHours(36), start, found);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->ID, data.FallbackChallengesIds.at(1));
    EXPECT_EQ(start, end + TimeSpan::FromDays(1));
    // The earlier lookup left the set in found, so this also shows that the call clears it.
    EXPECT_FALSE(found) << "a fallback belongs to no set";
}

TEST_F(ChallengeManagerTest, ARevealIsKeptUnderTheChallengeAndItsSetsTimeSlot) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    // A fallback entry has an empty slot name, so one is set by hand. The slot is part of the
    // stored key, which gives the same challenge a key of its own under each slot.
    daily->CurrentSetEntryTimeSlot = "challenge_launch";
    EXPECT_FALSE(Challenges().HasBeenRevealed(*daily));
    Challenges().MarkAsRevealed(*daily).Dismiss();
    EXPECT_TRUE(Challenges().HasBeenRevealed(*daily));
    EXPECT_TRUE(Profile().UISeen->RevealedChallenges.Contains("dailyChallenge:challenge_launch"))
        << "the stored key that earlier saves hold";
}

TEST_F(ChallengeManagerTest, AChallengeIsUpcomingOnlyWithinItsHoursBeforeItsSetStartsAndNotWhileItRuns) {
    const Shared<TimeSlotData> slot = KeyReference<TimeSlotData>::Get("challenge_launch");
    ASSERT_TRUE(slot);
    // The hours are game data that all tests share, so they are saved and restored together with
    // the slot's times.
    auto& data = const_cast<ChallengeData&>(DailyData());
    const ScopeExit restore(
        [slot, &data, start = slot->StartTime, end = slot->EndTime, hours = data.HoursDisplayedAsUpcoming] {
            slot->StartTime = start;
            slot->EndTime = end;
            data.HoursDisplayedAsUpcoming = hours;
        });
    data.HoursDisplayedAsUpcoming = 2;
    const DateTime now = AppCore::Time().UTCTime();
    const ChallengeSet& set = *DailyData().SeasonChallengeSets.front();
    // Moves the set's slot rather than the clock, which would outlive the test's sign-in.
    const auto startIn = [&](TimeSpan wait) {
        slot->StartTime = now + wait;
        slot->EndTime = slot->StartTime + TimeSpan::FromDays(1);
        Challenges().SetupUpcomingChallenges();
        return Challenges().UpcomingChallenges().Find(std::string(ChallengeManager::DailyChallengeId));
    };
    // It begins as true so that the first check for false proves that the call wrote it.
    bool happening = true;

    EXPECT_FALSE(startIn(TimeSpan::FromHours(3))) << "3 hours before a start shown 2 hours ahead";
    // The next start is known even while it is too far off to be shown; the display hours only
    // decide about the upcoming list.
    EXPECT_EQ(ChallengeManager::GetNextStartDate(set, happening), now + TimeSpan::FromHours(3));
    EXPECT_FALSE(happening);

    const UpcomingChallengeInfo* soon = startIn(TimeSpan::FromHours(1));
    ASSERT_TRUE(soon) << "an hour before the start";
    EXPECT_EQ(soon->NextStartTime, now + TimeSpan::FromHours(1));
    EXPECT_EQ(Challenges().GetNextTimeSlot(DailyData()), slot);

    EXPECT_FALSE(startIn(-TimeSpan::FromMinutes(30))) << "a set that runs makes its challenge no longer upcoming";
    // A running set has no next start to give. The answer is then the greatest date with happening
    // set to true, so a caller has to look at the flag before using the date.
    EXPECT_EQ(ChallengeManager::GetNextStartDate(set, happening), VovezurTime::MaxValueUTC);
    EXPECT_TRUE(happening);
    EXPECT_FALSE(Challenges().GetNextTimeSlot(DailyData()));
}

TEST_F(ChallengeManagerTest, TiersAreScaledByTheMultiplierAndRoundedDown) {
    // 1000 times 1.37 is 1370, and the multiple of 50 at or below it is 1350. A step of 0 means no
    // rounding. 999 with a step of 100 goes down to 900, although 1000 is nearer.
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(1000, 1.37f, 50), 1350);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(1000, 1.37f, 0), 1370);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(999, 1.0f, 100), 900);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(999, 1.0f, 0), 999);
    // Neither starting value is an expected result, so the checks below show that both were
    // written.
    float multiplier = 0;
    int rounding = -1;
    // For 0 the factor is 1 and there is no step, which leaves the authored scores as they are.
    // For 12 a tier of 1000 would ask for 1500, already a multiple of 50.
    DailyData().GetRequirementsMultiplier(0, multiplier, rounding);
    EXPECT_EQ(multiplier, 1.0f);
    EXPECT_EQ(rounding, 0);
    DailyData().GetRequirementsMultiplier(12, multiplier, rounding);
    EXPECT_EQ(multiplier, 1.5f);
    EXPECT_EQ(rounding, 50);
}

TEST_F(ChallengeManagerTest, RunsAddTheirScoresAndTiersUnlockInOrderAndPayOnce) {
    const Shared<ChallengeInstanceData> daily = SummedDaily();
    const int first = daily->RewardTiers.at(0)->RequiredScore;
    const int second = daily->RewardTiers.at(1)->RequiredScore;
    std::vector<ChallengeUpdateData> updates;
    Challenges().OnChallengeUpdated.Add(&_listener,
                                        [&](const ChallengeUpdateData& update) { updates.push_back(update); });

    // One point short of the first tier. The next run brings the sum to exactly the required
    // score, which is enough to unlock it.
    PlayRun(first - 1);
    EXPECT_EQ(daily->CurrentScore, first - 1);
    EXPECT_EQ(States(*daily)[0], RewardState::Locked);
    PlayRun(1);
    EXPECT_EQ(daily->CurrentScore, first);
    EXPECT_EQ(daily->HighScore, first);
    EXPECT_EQ(States(*daily)[0], RewardState::Unclaimed);
    EXPECT_EQ(States(*daily)[1], RewardState::Locked);
    // The runs now add up to exactly the second requirement: (first - 1) + 1 + (second - first) =
    // second.
    PlayRun(second - first);
    EXPECT_EQ(States(*daily)[1], RewardState::Unclaimed);
    // Three runs, but two updates: the first run unlocked nothing and sent none.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].TierIndex, 0);
    EXPECT_EQ(updates[1].TierIndex, 1);

    // Each tier pays what it shows, once; a claimed tier stays claimed whatever the score does.
    EXPECT_GT(ClaimTier(daily, 0), 0);
    EXPECT_EQ(ClaimTier(daily, 0), 0);
    EXPECT_EQ(States(*daily)[0], RewardState::Claimed);
    // A score far past the requirement must not turn a claimed tier back into an unclaimed one, or
    // it could be paid again.
    PlayRun(100000);
    EXPECT_EQ(States(*daily)[0], RewardState::Claimed);

    // All of it is saved.
    const int64_t score = daily->CurrentScore;
    Restart();
    // The restart loads the profile anew, so the instance has to be fetched again; the old pointer
    // would only show the state from before it.
    const Shared<ChallengeInstanceData> restored = Daily();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->CurrentScore, score);
    EXPECT_EQ(States(*restored)[0], RewardState::Claimed);
    // The second tier was unlocked but not claimed, and the restart must not lose that either.
    EXPECT_EQ(States(*restored)[1], RewardState::Unclaimed);
}

TEST_F(ChallengeManagerTest, TheCoinMeterFillsFromTheSameRuns) {
    const Shared<ChallengeInstanceData> meter = Challenges().GetChallenge("coinMeter");
    ASSERT_TRUE(meter);
    SummedDaily();
    PlayRun(10, 120);
    PlayRun(10, 100);
    // The meter adds up coins, 120 + 100 = 220. The 10 points of each run count for the daily
    // challenge beside it and do not enter here.
    EXPECT_EQ(meter->CurrentScore, 220);
    EXPECT_EQ(States(*meter)[0], RewardState::Unclaimed);
}

TEST_F(ChallengeManagerTest, AnUnclaimedRewardBecomesASunsetRewardAndIsPaidOnce) {
    const Shared<ChallengeInstanceData> daily = SummedDaily();
    PlayRun(daily->RewardTiers.at(0)->RequiredScore);
    ASSERT_EQ(States(*daily)[0], RewardState::Unclaimed);
    // Read before the day changes, while the instance with its tier is still the current one.
    const int reward = daily->RewardTiers.at(0)->Rewards.at(0)->Reward->Value;

    // The day is over with its first tier still unclaimed. The two calls after this move what is
    // owed into a sunset and start the new day's challenge.
    GoTo(daily->EndDate + TimeSpan::FromHours(1));
    Challenges().CheckProfileChallenges();
    Challenges().HandleGameData();
    ASSERT_TRUE(Challenges().IsAnyEventInSunset());
    EXPECT_NE(Daily(), daily) << "the next day's challenge took its place";
    EXPECT_EQ(Challenges().GetSunsetsByEndDate().size(), 1u);

    // What is owed must also outlive a restart, so the sunset is looked for again in the loaded
    // profile.
    Restart();
    ASSERT_TRUE(Challenges().IsAnyEventInSunset());
    const int before = Coins();
    // The sunsets' end reaches the disk with their rewards: written apart, a kill between them lost the rewards.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Challenge.Get()},
                          [&] { Challenges().ClaimAllMissedRewards(nullptr); });
    // The claim is given no callback to wait on, so some frames are run before the coins are
    // counted.
    RunFrames(30);
    EXPECT_EQ(Coins() - before, reward);
    EXPECT_FALSE(Challenges().IsAnyEventInSunset());
    // With the sunsets gone there is nothing left to pay. The difference is still taken from the
    // same starting amount, so a second payment would show.
    Challenges().ClaimAllMissedRewards(nullptr);
    EXPECT_EQ(Coins() - before, reward);
}

TEST_F(ChallengeManagerTest, TheElitePartUnlocksAndItsClaimLeavesTheGameDataAsItWas) {
    Shared<ChallengeInstanceData> daily = Daily();
    // Whether today's entry has an elite part depends on the date, so a day without one is played
    // out and the next one taken.
    if (!daily->EliteChallenge) {
        // Every other day of the week has an elite part.
        Challenges().UpdateChallengeInstance(*daily, 1);
        GoTo(daily->EndDate + TimeSpan::FromMinutes(1));
        Challenges().CheckProfileChallenges();
        Challenges().HandleGameData();
        daily = Daily();
    }
    ASSERT_TRUE(daily && daily->EliteChallenge);
    // Set only after a possible day change, because a new instance comes with the rules of its own
    // entry.
    daily->SuccessParameter = ChallengeSuccessParameter::Score;
    daily->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
    // A reference into the daily instance; the shared pointer above keeps it alive to the end of
    // the test.
    EliteChallengeInstanceData& elite = *daily->EliteChallenge;
    EXPECT_EQ(elite.UnlockingValue, daily->RewardTiers.back()->RequiredScore) << "unlocked by the last main tier";
    EXPECT_EQ(Challenges().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Ineligible);

    // Reaching the value unlocks the elite part but does not join it. The status goes from
    // Ineligible to Eligible with the score, and to Joined only through the call below.
    PlayRun(elite.UnlockingValue);
    EXPECT_TRUE(elite.Unlocked);
    EXPECT_EQ(Challenges().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Eligible);
    Challenges().JoinEliteChallenges(daily);
    EXPECT_EQ(Challenges().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Joined);
    PlayRun(elite.RewardTiers.at(1)->RequiredScore);
    EXPECT_EQ(elite.GetUnlockedTierIndex(), 1) << "the highest tier reached is open, the lower one taken back";
    // Main tiers stay open side by side, while here a higher tier closes the lower one, so a
    // single elite tier is open to claim.
    EXPECT_EQ(elite.RewardTiers.at(0)->State, RewardState::Locked);

    const Shared<EliteRewardTierData> tier = elite.RewardTiers.at(1);
    // The factor has to be on the tier before it is claimed, since the rewards that come back from
    // the claim are already multiplied.
    tier->ClaimedWithOptionalMultiplier = true;
    tier->OptionalMultiplier = 3;
    Challenges().TestForOptionalMultiplier(*tier);
    const RewardList rewards = Challenges().MarkTierAsClaimed(daily, tier, 1, true, -1);
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(tier->State, RewardState::Claimed);
    const EliteChallenge& data = *GameDataManager::Instance().Challenges()->EliteChallenges.At("elite_daily");
    // This is the shared game data from which later instances take their rewards. Were the claim
    // to work on it instead of on a copy, they would start out claimed and tripled.
    const RewardItemData& authored = *data.Tiers.at(1)->Rewards.at(0)->Reward;
    EXPECT_FALSE(authored.Claimed);
    EXPECT_EQ(authored.Value * 3, rewards.front()->Value) << "the copy is multiplied, the game data is not";

    // A later, higher score opens no second elite tier once one was claimed.
    PlayRun(elite.RewardTiers.back()->RequiredScore);
    // -1 says that no elite tier is open, although the score has now reached the last one.
    EXPECT_EQ(elite.GetUnlockedTierIndex(), -1);
    EXPECT_EQ(tier->State, RewardState::Claimed);
}

TEST_F(ChallengeManagerTest, TheCityTourHoldsARunInsideItsStageAndOpensTheNextOnceClaimedAndDue) {
    const Shared<ChallengeInstanceData> tour = Challenges().GetChallenge("city_tour");
    ASSERT_TRUE(tour);
    ASSERT_TRUE(tour->IsStagedChallenge());
    EXPECT_EQ(tour->Kind, ChallengeKind::City);
    EXPECT_EQ(tour->LastSeenGroupId, 0);
    const int stageTop = tour->GetCurrentStageScore();
    ASSERT_GT(stageTop, 0);

    // Stage 0 takes no more than its top; stage 1 stays locked whatever the score.
    const int64_t counted = ChallengeManager::ClampStageChallenge(*tour, stageTop + 5000);
    EXPECT_EQ(counted, stageTop);
    EXPECT_TRUE(Challenges().UpdateChallengeInstance(*tour, counted));
    EXPECT_EQ(tour->CurrentScore, stageTop);
    for (const auto& tier : tour->RewardTiers)
        EXPECT_EQ(tier->State, tier->GroupId == 0 ? RewardState::Unclaimed : RewardState::Locked);
    EXPECT_EQ(Challenges().GetAccessState(tour.Get()), AccessState::Disabled) << "a stage waits to be claimed";

    // Claimed, the stage still waits for its day.
    for (int index = 0; index < static_cast<int>(tour->RewardTiers.size()); ++index) {
        if (tour->RewardTiers[index]->GroupId == 0) ClaimTier(tour, index);
    }
    EXPECT_EQ(tour->LastSeenGroupId, 0);
    // With the tiers claimed, access goes from Disabled to Gated: the stage no longer waits for
    // the player but for its time.
    EXPECT_EQ(Challenges().GetAccessState(tour.Get()), AccessState::Gated);
    // The offset counts in hours from the tour's start. An offset of 24, for example, puts the
    // clock a day and a minute after it, just past the moment the next stage is due.
    GoTo(tour->StartDate + TimeSpan::FromHours(tour->GroupRewardUnlockOffset.at(0)) + TimeSpan::FromMinutes(1));
    std::vector<Shared<ChallengeInstanceData>> opened;
    // Added right before the call, so the list holds just the stage change made by it.
    Challenges().OnChallengeGroupUpdated.Add(
        &_listener, [&](const Shared<ChallengeInstanceData>& instance) { opened.push_back(instance); });
    Challenges().TryIncreaseChallengeGroupOnStagedChallenges(tour);
    EXPECT_EQ(tour->LastSeenGroupId, 1);
    ASSERT_EQ(opened.size(), 1u);
    // Again the room left and not the total: a stage that ends at 300 with a score of 100 would
    // give 200.
    EXPECT_EQ(ChallengeManager::ClampStageChallenge(*tour, 1000000), tour->GetCurrentStageScore() - tour->CurrentScore);
}

// The popup of a started challenge tells analytics which challenge it shows.
TEST_F(ChallengeManagerTest, TheStartPopupOpensForTheNextChallengeAndTracksItsId) {
    // Marking the others as seen leaves the tour as the one challenge to advertise. The default
    // one may stay as it is, since it is never shown.
    for (const Shared<ChallengeInstanceData>& other : Challenges().GetActiveMainChallenges()) {
        if (!other->Default && other->ChallengeID != "city_tour") Challenges().MarkChallengeFTUEAsSeen(*other);
    }
    const Shared<ChallengeInstanceData> tour = Challenges().GetChallenge("city_tour");
    // Exactly the pause after the start; the next test shows that a minute less is too early.
    GoTo(tour->StartDate +
         TimeSpan::FromHours(GameDataManager::Instance().Challenges()->Common->MinHoursBetweenChallengesPopups));
    ASSERT_TRUE(Challenges().GetNextChallengeToShow());
    Shared<NavigationContext> opened;
    // The handler writes to a local variable, so it must be gone before this function returns.
    NavigationManager::Instance().OnNavigationDone.Add(
        &NavigationManager::Instance(), [&opened](Shared<NavigationContext> context) { opened = context; });
    PopupEntry entry;
    entry.ViewConfig = ViewConfigIds::UiChallengeStartedPopupView;
    PopupOpeningChallengeStarted opening;
    opening.Open(entry);
    // The popup does not open within the call, so the game runs on until the navigation has
    // reported it.
    RunSeconds(2);
    // Removed before the checks that follow: a failed ASSERT leaves the test at once and would
    // leave a handler that points at a dead local.
    NavigationManager::Instance().OnNavigationDone.RemoveAll(&NavigationManager::Instance());
    ASSERT_TRUE(opened);
    const Shared<ChallengePopupStateInfo> challenge = opened->TryGet<ChallengePopupStateInfo>();
    const Shared<AnalyticsStateInfo> tracking = opened->TryGet<AnalyticsStateInfo>();
    ASSERT_TRUE(challenge && tracking);
    EXPECT_EQ(tracking->TrackingData, challenge->ChallengeId);
    EXPECT_EQ(challenge->ChallengeId, "city_tour");
}

TEST_F(ChallengeManagerTest, TheStartPopupTakesTurnsAfterTheOneShownLastAndWaitsItsHours) {
    // Three challenges of their own beside the daily one, started at the same moment; the game's others are seen.
    for (const Shared<ChallengeInstanceData>& other : Challenges().GetActiveMainChallenges()) {
        if (!other->Default && other->ChallengeID != "city_tour") Challenges().MarkChallengeFTUEAsSeen(*other);
    }
    const Shared<ChallengeInstanceData> tour = Challenges().GetChallenge("city_tour");
    std::vector<std::string> ids{"city_tour"};
    for (const char* id : {"tour_b", "tour_c"}) {
        // The copies keep the tour's start date, so all three become due at the same moment and
        // just the order decides between them.
        auto copy = MakeShared<ChallengeInstanceData>(*tour);
        copy->ChallengeID = id;
        Model().ChallengeInstances.Set(id, copy);
        ids.emplace_back(id);
    }
    // A name for the null result lets every step below compare plain text.
    const auto next = [] {
        const Shared<ChallengeInstanceData> shown = Challenges().GetNextChallengeToShow();
        return shown ? shown->ChallengeID : std::string("none");
    };
    const int hours = GameDataManager::Instance().Challenges()->Common->MinHoursBetweenChallengesPopups;
    GoTo(tour->StartDate + TimeSpan::FromHours(hours) - TimeSpan::FromMinutes(1));
    EXPECT_EQ(next(), "none") << "too soon after the start";
    GoTo(tour->StartDate + TimeSpan::FromHours(hours));
    // By the UI order: the two without UI data count as order 0, ahead of the tour; the daily one never shows.
    EXPECT_EQ(next(), "tour_b");

    UISeenModel& seen = *Profile().UISeen;
    // A popup marked as seen is not ruled out for good; the mark only moves the turn on to the
    // next in order.
    seen.MarkChallengePopupAsSeen("tour_b");
    EXPECT_EQ(next(), "tour_c") << "the one after the one shown last";
    seen.MarkChallengePopupAsSeen("tour_c");
    EXPECT_EQ(next(), "city_tour");
    // The last popup marked was that of "tour_c". With the tour out, the turn goes past the end of
    // the order and starts again at "tour_b".
    Challenges().MarkChallengeFTUEAsSeen(*tour);
    EXPECT_EQ(next(), "tour_b") << "an instance whose first-time view was seen is not advertised";
    EXPECT_FALSE(Challenges().ShouldShowChallengeFTUE(*tour));
    EXPECT_FALSE(Challenges().ShouldShowChallengeFTUE(*Daily())) << "the default challenge has none";

    // The unknown id is passed over without leaving a null behind, so three ids give two
    // challenges, in the order asked for.
    const std::vector<Shared<ChallengeInstanceData>> visible =
        Challenges().GetVisibleChallenges({"dailyChallenge", "unknown", "tour_c"});
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[1]->ChallengeID, "tour_c");
}

}  // namespace
}  // namespace Brantel::Vovezur
