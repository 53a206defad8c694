/*
 * Opens the world tour view in a running game and checks that a time-gated stage opens by itself,
 * that the list keeps its place for a while, and that event cards take their challenge's colours.
 * Navigation is queued, so the game runs for two seconds before a test looks for widgets. Instead
 * of waiting for real dates, the tests on time edit the live challenge data and model, which the
 * view then reads.
 */
#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/events/world_tour/world_tour_event_widget.h"
#include "meta/events/world_tour/world_tour_slice.h"
#include "meta/rewards/reward_state.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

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
    // The second stage opens at StartDate plus the first offset, so the start is placed to make
    // that sum now plus five seconds. With an offset of 24 hours, the start is 23 hours, 59
    // minutes and 55 seconds ago.
    tour->StartDate = now - TimeSpan::FromHours(tour->GroupRewardUnlockOffset.at(0)) + TimeSpan::FromSeconds(5);
    for (const Ref<WorldTourEventWidget>& widget : World::FindAll<WorldTourEventWidget>(Inactive::Skip)) {
        // The fields above were written directly, so the widgets are told to evaluate their state
        // again.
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
    // Asserted, since the later count of zero would prove nothing if no event had been gated at
    // first.
    ASSERT_EQ(gated(), 1) << "the city tour waits for its second stage";
    RunSeconds(8);
    EXPECT_EQ(gated(), 0) << "the countdown's end opens the stage without any other change";
    EXPECT_EQ(tour->LastSeenGroupId, 1);
}

TEST_F(WorldTourGateTest, TheListComesBackWhereItWasLeftWithinAMinuteAndElseAtTheTop) {
    const auto open = [this] {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiWorldTourView);
        RunSeconds(2);
        const Ref<WorldTourSlice> slice = World::FindFirst<WorldTourSlice>();
        return slice ? slice->GetObject().GetComponentInChildren<ScrollListSnapping>() : nullptr;
    };
    // Sets the position before going back, so that the list is left there. Going back is queued
    // and needs the second of running; afterwards the passed list belongs to the closed view, so
    // callers take a new one from open.
    const auto leave = [this](ScrollListSnapping& list, float position) {
        list.SetScrollPos(position);
        NavigationManager::QueueGoBack();
        RunSeconds(1);
    };
    Ref<ScrollListSnapping> list = open();
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->GetNormalizedPos(), 1.0f) << "the first opening starts at the top";
    leave(*list, 0.25f);
    list = open();
    ASSERT_TRUE(list);
    EXPECT_NEAR(list->GetNormalizedPos(), 0.25f, 1e-4f);

    leave(*list, 0.25f);
    ChallengeModel& model = *AppManagers::Challenges().Model();
    // Ages the saved time by a minute instead of playing one out. The list was left at 0.25 again,
    // so it is the age that sends it to the top.
    model.WorldTourLastScrollTime = model.WorldTourLastScrollTime - TimeSpan::FromSeconds(60);
    list = open();
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->GetNormalizedPos(), 1.0f) << "a minute after leaving it, the list starts at the top again";
}

// Each event of the tour wears its challenge's header colours: its countdown and the plate of its score.
TEST_F(WorldTourGateTest, EachEventTakesItsChallengesHeaderColours) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiWorldTourView);
    RunSeconds(2);
    int painted = 0;
    for (const Ref<WorldTourEventWidget>& widget : World::FindAll<WorldTourEventWidget>(Inactive::Skip)) {
        const Shared<ChallengeUIData> ui =
            AppManagers::Challenges().GetChallengeUIData(widget->Instance()->ChallengeID);
        if (!ui || ui->HeaderColorSchema.empty()) continue;
        // An event without UI data or a schema name is passed over, but a name that finds no
        // schema fails the test.
        const Shared<ChallengeWidgetColorSchema> schema =
            UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(ui->HeaderColorSchema);
        ASSERT_TRUE(schema) << ui->HeaderColorSchema;
        SceneObject* const card = &widget->GetObject();
        EXPECT_EQ(card->FindDescendant("common")->FindDescendant("timer")->GetComponent<Image>()->GetColor(),
                  schema->TimerColorData.Background);
        EXPECT_EQ(card->FindDescendant("stats")->GetComponent<Image>()->GetColor(),
                  schema->EventListColorData.ScoreTypeBg);
        ++painted;
    }
    EXPECT_GT(painted, 0) << "a running event of the tour with header colours";
}

}  // namespace
}  // namespace Brantel::Vovezur
