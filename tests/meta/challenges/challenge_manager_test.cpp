#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/rewards/reward_item_data.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class ChallengeManagerTest : public Testing::EconomyFixture {
protected:
    static ChallengeManager& Challenges() { return AppManagers::Challenges(); }
    static ChallengeModel& Model() { return *Profile().Challenge; }
    static Shared<ChallengeInstanceData> Daily() {
        return Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    }
    static const ChallengeData& DailyData() {
        return *GameDataManager::Instance().Challenges()->GetById(ChallengeManager::DailyChallengeId);
    }
};

TEST_F(ChallengeManagerTest, TheDailyChallengeRunsInTodaysSlotAndTheFallbacksTakeTurnsByDay) {
    const Shared<ChallengeInstanceData> daily = Daily();
    ASSERT_TRUE(daily);
    const DateTime now = AppCore::Time().UTCTime();
    EXPECT_EQ(daily->StartDate, now.Date());
    EXPECT_EQ(daily->EndDate, now.Date() + TimeSpan::FromDays(1));
    EXPECT_TRUE(Challenges().IsRunning(*daily));
    EXPECT_TRUE(daily->Default);
    EXPECT_EQ(daily->RelatedChallenge, "coinMeter");
    EXPECT_TRUE(daily->CurrentSetEntryTimeSlot.empty()) << "a fallback entry belongs to no set";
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
    const Shared<ChallengeInstanceData> next = Daily();
    ASSERT_TRUE(next);
    EXPECT_NE(next, daily);
    EXPECT_EQ(next->StartDate, now.Date() + TimeSpan::FromDays(1));
    EXPECT_EQ(next->CurrentScore, 0);
    const size_t index = static_cast<size_t>(today - fallbacks.begin());
    EXPECT_EQ(next->CurrentSetEntryID, fallbacks[(index + 1) % fallbacks.size()]);
}

TEST_F(ChallengeManagerTest, TiersAreScaledByTheMultiplierAndRoundedDown) {
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(1000, 1.37f, 50), 1350);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(1000, 1.37f, 0), 1370);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(999, 1.0f, 100), 900);
    EXPECT_EQ(ChallengeManager::GetRoundedScoreRequirement(999, 1.0f, 0), 999);
    float multiplier = 0;
    int rounding = -1;
    DailyData().GetRequirementsMultiplier(0, multiplier, rounding);
    EXPECT_EQ(multiplier, 1.0f);
    EXPECT_EQ(rounding, 0);
    DailyData().GetRequirementsMultiplier(12, multiplier, rounding);
    EXPECT_EQ(multiplier, 1.5f);
    EXPECT_EQ(rounding, 50);
}

}  // namespace
}  // namespace Brantel::Vovezur
