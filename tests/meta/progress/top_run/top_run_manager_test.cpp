#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/requirements/requirement_type.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "platform/base/type.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

using Testing::EconomyFixture;

class TopRunManagerTest : public EconomyFixture {
protected:
    static TopRunManager& TopRun() { return AppManagers::TopRun(); }
    static bool Holds(RequirementType type, RequirementOperation operation, std::string_view value) {
        const std::string json = fmt::format(R"({{"data":[{{"type":"{}","operation":"{}","value":"{}"}}]}})",
                                             EnumName(type), EnumName(operation), value);
        return RequirementsFactory::Validate(JsonApi::Deserialize<Shared<RequirementsCollection>>(json));
    }
};

// A friend's coins reach the disk with the record of the runs that they paid for: written apart, a kill between them
// paid the same runs again.
TEST_F(TopRunManagerTest, AFriendsCoinsReachTheDiskWithTheRunsThatTheyPaidFor) {
    auto friendPlayer = MakeShared<FriendMetaPlayer>();
    friendPlayer->uid = "friend_1";
    friendPlayer->Runs = 5;
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().TopRun.Get()},
                          [&] { AppManagers::Leaderboards().CollectFriendRun(friendPlayer, nullptr); });
    EXPECT_EQ(friendPlayer->LastClaimedRuns, 5);
}

// The finished week's rewards reach the disk with its claim: booked in one write and paid when the result view
// closed, a kill with the view up kept the week claimed and lost them.
TEST_F(TopRunManagerTest, AFinishedWeeksRewardsReachTheDiskWithItsClaim) {
    const Shared<TopRunGroup> group = TopRun().ActiveTopRun();
    ASSERT_TRUE(group && group->Me);
    group->rewards.Set(group->Me->CurrentBracket, {RewardItemData::FromCurrency(CurrencyType::Coins, 500)});
    TopRun().Model()->SetHasUnclaimedReward(true);
    const int coins = Coins();
    std::optional<Task<Shared<TopRunResult>>> claim;
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().TopRun.Get()},
                          [&] { claim = TopRun().CollectTopRunReward(); });
    const Shared<TopRunResult> result = Finish(*claim);
    ASSERT_TRUE(result);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_FALSE(TopRun().Model()->HasUnclaimedReward);
    EXPECT_EQ(Names(RewardList{result->Rewards}), (std::vector<std::string>{"Coins 500"}));
    EXPECT_EQ(Names(result->Granted), (std::vector<std::string>{"Coins 500"})) << "for the result view to show";
}

TEST_F(TopRunManagerTest, TheWeeksRequirementsReadTheActiveGroupAndTheClaim) {
    using enum RequirementOperation;
    // The boot took the week's group: it ends on Monday, four and a half days from the test's Wednesday noon.
    ASSERT_TRUE(TopRun().ActiveTopRun());
    EXPECT_TRUE(Holds(RequirementType::HoursFromTopRunEnd, Greater, "100"));
    EXPECT_TRUE(Holds(RequirementType::HoursFromTopRunEnd, Lower, "110"));
    EXPECT_FALSE(Holds(RequirementType::HasTopRunRewards, Equal, "true"));
    TopRunModel& model = *TopRun().Model();
    model.SetHasUnclaimedReward(true);
    model.SetUnsubmittedScore(300, DateTime::Utc(2025, 1, 15), std::nullopt);
    EXPECT_TRUE(Holds(RequirementType::HasTopRunRewards, Equal, "true"));
    EXPECT_TRUE(Holds(RequirementType::HasTopRunRewards, Equal, "false")) << "the kind reads no value";
    // The hours keep their fraction: an hour and a half is more than one and a quarter, and less than two.
    TopRun().ActiveTopRun()->End = AppCore::Time().UTCTime().AddMinutes(90);
    EXPECT_TRUE(Holds(RequirementType::HoursFromTopRunEnd, Greater, "1.25"));
    EXPECT_FALSE(Holds(RequirementType::HoursFromTopRunEnd, Greater, "1.75"));
    TopRun().SetActiveTopRunGroup(nullptr);
    EXPECT_FALSE(Holds(RequirementType::HoursFromTopRunEnd, Greater, "0")) << "no group";
}

TEST_F(TopRunManagerTest, ARunAfterTheWeekWaitsForTheNextGroupAndACountryMustBeOffered) {
    const Shared<TopRunGroup> group = TopRun().ActiveTopRun();
    ASSERT_TRUE(group);
    group->End = DateTime::Utc(2025, 1, 15, 11);
    AppManagers::CoreRunner().RunSessionData().EndGamePoints.Current.Add(1200);
    EXPECT_FALSE(TopRun().UpdateLocalProgress(AppManagers::CoreRunner().RunSessionData()));
    EXPECT_EQ(TopRun().Model()->Unsubmitted->Score, 1200);
    EXPECT_EQ(TopRun().GetGroupStatus(group), TopRunGroupStatus::Expired);

    TopRun().SetWantedCountry("atlantis");
    EXPECT_EQ(TopRun().Model()->NextCountry, "");
    TopRun().SetWantedCountry("de");
    EXPECT_EQ(TopRun().Model()->NextCountry, "de");
}

}  // namespace
}  // namespace Brantel::Vovezur
