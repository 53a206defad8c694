#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/events/world_tour/world_tour_event_widget.h"
#include "meta/rewards/reward_state.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

class WorldTourGateTest : public Testing::EconomyFixture {};

TEST_F(WorldTourGateTest, AStageThatWaitsForItsTimeOpensWhenItsCountdownRunsOut) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiWorldTourView);
    RunSeconds(2);
    const Shared<ChallengeInstanceData> tour = AppManagers::Challenges().GetChallenge("city_tour");
    ASSERT_TRUE(tour);
    // The first stage done and claimed, and the second one due in five seconds.
    for (const Shared<RewardTierData>& tier : tour->GetRewardTiersByGroup(0)) {
        tier->State = RewardState::Claimed;
    }
    tour->LastSeenGroupId = 0;
    const DateTime now = AppCore::Time().UTCTime();
    tour->StartDate = now - TimeSpan::FromHours(tour->GroupRewardUnlockOffset.at(0)) + TimeSpan::FromSeconds(5);
    for (const Ref<WorldTourEventWidget>& widget : World::FindAll<WorldTourEventWidget>(Inactive::Skip)) {
        widget->DoFullRefresh();
    }
    RunFrames(2);
    const auto gated = [] {
        int count = 0;
        for (const Ref<WorldTourEventWidget>& widget : World::FindAll<WorldTourEventWidget>(Inactive::Skip)) {
            count += widget->State() == EventState::TimeGated;
        }
        return count;
    };
    ASSERT_EQ(gated(), 1) << "the city tour waits for its second stage";
    RunSeconds(8);
    EXPECT_EQ(gated(), 0) << "the countdown's end opens the stage without any other change";
    EXPECT_EQ(tour->LastSeenGroupId, 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
